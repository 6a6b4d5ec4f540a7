/*
 * Takes the file type from the command-line text and tells whether it is one of the system's own
 * file types.
 */
#include "rules/CommandLine.h"

#include <algorithm>

#include "base/TextCase.h"

std::wstring FileTypeOfCommandLine(std::wstring_view commandLine) {
  // Only one closing quote is dropped: "C:\a b\x.txt" in quotes gives "txt", and a two-character
  // text such as "ab" gives "ab".
  if (commandLine.ends_with(L'"')) commandLine.remove_suffix(1);
  const auto length = std::min<std::size_t>(3, commandLine.size());
  return std::wstring(commandLine.substr(commandLine.size() - length));
}

bool IsSystemFileType(std::wstring_view type) {
  const std::wstring upper = UpperCase(type);
  return upper == L"EXE" || upper == L"COM" || upper == L"DLL" || upper == L"BIN";
}
