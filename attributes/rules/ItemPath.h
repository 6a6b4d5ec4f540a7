#pragma once
// The item's path as the file calls take it.
#include <string>
#include <string_view>

// A full path with the prefix that lifts the platform's limit of 260
// characters: "C:\a" becomes "\\?\C:\a" and "\\server\share\a" becomes
// "\\?\UNC\server\share\a". The prefix turns off the platform's tidying of
// the path, so a path that still needs it (a relative one, one with "/" or
// with "." and ".." parts) and one that has a prefix already stay as they are.
std::wstring ExtendedLengthPath(std::wstring_view fullPath);
