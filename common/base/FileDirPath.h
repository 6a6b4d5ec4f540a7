#pragma once
#include <string>
#include <string_view>

// The text after the last backslash; the whole text if there is none.
std::wstring FileNameOfPath(std::wstring_view path);

// The text up to and including the last backslash; empty if there is none.
std::wstring FolderOfPath(std::wstring_view path);

// The path with its file name's type (from the last point on) replaced by
// `type`; a name without a point just gains it.
std::wstring WithFileType(std::wstring_view path, std::wstring_view type);

// Every component with its first character in upper case and the rest in
// lower case; a trailing backslash stays exactly as given.
std::wstring ProperCasePath(std::wstring_view path);
