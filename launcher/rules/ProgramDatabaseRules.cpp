/*
 * Rules for reading program names out of Open-With commands and the stored Link values.
 */
#include "rules/ProgramDatabaseRules.h"

#include "base/TextCase.h"

bool IsNeverTakenFromOpenWith(std::wstring_view fileName) { return UpperCase(fileName) == L"SALOPEN.EXE"; }

std::wstring CommandPath(std::wstring_view command) {
  if (!command.starts_with(L'"')) return std::wstring(command);
  command.remove_prefix(1);
  // With a quoted command such as "C:\p\x.exe" followed by "%1", the path C:\p\x.exe is returned
  // without quotes or arguments.
  return std::wstring(command.substr(0, command.find(L'"')));
}

std::vector<std::wstring> LinkedFileNames(std::wstring_view linkValue) {
  std::vector<std::wstring> names;
  while (!linkValue.empty()) {
    const auto bar = linkValue.find(L'|');
    // A bar at the front yields an empty piece, which is skipped: "|A||B|" gives A and B.
    if (bar != 0) names.emplace_back(linkValue.substr(0, bar));
    linkValue = bar == std::wstring_view::npos ? std::wstring_view() : linkValue.substr(bar + 1);
  }
  return names;
}
