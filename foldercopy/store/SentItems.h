#pragma once
// The items the copier is given, as the file system knows them.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/SizeDisplay.h"

struct SentItems {
  std::vector<std::wstring> paths;  // in the order the command line names them
  std::uint64_t totalBytes = 0;
};

// The paths of the command line that Explorer started the copier with, and
// their length in bytes together.
SentItems ReadSentItems(const std::wstring& commandLine);

// The length of a file in bytes; 0 for a folder and for what cannot be read.
std::uint64_t ItemBytes(const std::wstring& path);

// The user's separators of thousands and decimals.
NumberSeparators UserNumberSeparators();
