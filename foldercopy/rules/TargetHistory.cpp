#include "rules/TargetHistory.h"

#include "base/FileDirPath.h"
#include "base/Text.h"

std::vector<std::wstring> ListedHistory(const HistorySlots& stored) {
  std::vector<std::wstring> listed;
  for (auto slot = stored.rbegin(); slot != stored.rend(); ++slot)
    if (!slot->empty()) listed.push_back(*slot);
  return listed;
}

HistorySlots RecordedHistory(const HistorySlots& stored, std::wstring_view target) {
  const std::wstring newest = WithoutBackslash(target);
  std::vector<std::wstring> recorded;
  for (const std::wstring& value : stored) {
    std::wstring folder = WithoutBackslash(value);
    if (!folder.empty() && folder != newest) recorded.push_back(std::move(folder));
  }
  recorded.push_back(newest);
  // At most fifteen: the oldest go first. Recording a folder that is stored
  // already only moves it, so it never costs another one its place.
  constexpr std::size_t kMostKept = 15;
  if (recorded.size() > kMostKept) recorded.erase(recorded.begin(), recorded.end() - kMostKept);

  HistorySlots slots;
  for (std::size_t i = 0; i < recorded.size(); ++i) slots[i] = std::move(recorded[i]);
  return slots;
}

std::wstring FirstUseTarget(std::wstring_view desktopFolder, bool desktopExists, std::wstring_view windowsFolder) {
  if (desktopExists && !desktopFolder.empty()) return ProperCasePath(desktopFolder);
  return WithBackslash(windowsFolder) + L"Desktop";
}
