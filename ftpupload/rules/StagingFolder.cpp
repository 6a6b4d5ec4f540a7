/*
 * Builds the two staging folder paths under the application-data folder, outer one first.
 */
#include "rules/StagingFolder.h"

#include "base/Text.h"

std::vector<std::wstring> StagingFolderLevels(std::wstring_view appDataFolder) {
  if (appDataFolder.empty()) return {};
  const std::wstring outer = WithBackslash(appDataFolder) + L"Brisquel";
  return {outer, outer + L"\\Peltrix"};
}
