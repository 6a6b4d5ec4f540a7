#pragma once
// The paths Explorer sends on the command line, split the way the folder
// copier has always split them: quoted paths, blank-separated lists, and a
// quoted text that names nothing taken apart at its blanks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Whether something exists at a path (the store passes FileExists).
using PathTest = std::function<bool(const std::wstring&)>;

// The paths in the order they are found; the list sorts them itself.
// - A quoted path is taken whether it exists or not, unless it names
//   nothing and holds a blank: then the part before its first blank is one
//   path and the rest is read again as the next quoted path.
// - Unquoted text after the last quote: one path without blanks is taken
//   only when it exists; text with blanks is cut at every blank, unchecked.
// Empty pieces (doubled or trailing blanks, "") are never taken: an empty
// entry could never be copied and would stop every run.
std::vector<std::wstring> SentPaths(std::wstring_view commandLine, const PathTest& exists);

// Shown before the program ends when the command line yields no path: two
// lines and the command line as it came.
std::wstring NoSentPathsMessage(std::wstring_view commandLine);
