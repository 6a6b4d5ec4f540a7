#include "CommandLine.h"

#include <algorithm>

#include "TextCase.h"

std::wstring ArgumentText(std::wstring_view fullCommandLine) {
  std::size_t end = 0;
  if (fullCommandLine.starts_with(L'"')) {
    end = fullCommandLine.find(L'"', 1);
    end = end == std::wstring_view::npos ? fullCommandLine.size() : end + 1;
  } else {
    end = std::min(fullCommandLine.find_first_of(L" \t"), fullCommandLine.size());
  }
  end = std::min(fullCommandLine.find_first_not_of(L" \t", end), fullCommandLine.size());
  return std::wstring(fullCommandLine.substr(end));
}

std::wstring FileTypeOfCommandLine(std::wstring_view commandLine) {
  if (commandLine.ends_with(L'"')) commandLine.remove_suffix(1);
  const auto length = std::min<std::size_t>(3, commandLine.size());
  return std::wstring(commandLine.substr(commandLine.size() - length));
}

bool IsSystemFileType(std::wstring_view type) {
  const std::wstring upper = UpperCase(type);
  return upper == L"EXE" || upper == L"COM" || upper == L"DLL" || upper == L"BIN";
}
