#pragma once
#include <string>

// True if a directory search for exactly this path finds a file or folder
// (with wildcards: any match). A trailing backslash finds nothing.
bool FileExists(const std::wstring& path);

// True if the attributes of the path can be read.
bool PathExists(const std::wstring& path);

// True if the path is a folder.
bool FolderExists(const std::wstring& path);
