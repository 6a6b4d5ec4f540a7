#include "rules/TargetHistory.h"

#include "base/FileDirPath.h"
#include "base/Text.h"

namespace {

std::wstring WithoutTrailingBackslash(std::wstring_view text) {
  if (text.ends_with(L'\\')) text.remove_suffix(1);
  return std::wstring(text);
}

}  // namespace

std::vector<std::wstring> ListedHistory(const HistorySlots& stored) {
  std::vector<std::wstring> listed;
  for (auto slot = stored.rbegin(); slot != stored.rend(); ++slot)
    if (!slot->empty()) listed.push_back(*slot);
  return listed;
}

HistorySlots RecordedHistory(const HistorySlots& stored, std::wstring_view target) {
  std::vector<std::wstring> kept;
  for (const std::wstring& value : stored)
    if (!value.empty()) kept.push_back(WithoutTrailingBackslash(value));
  const std::wstring newest = WithoutTrailingBackslash(target);

  // Fifteen stored folders make room for the new one by losing the oldest,
  // whether or not the new one is among them.
  constexpr std::size_t kMostKept = 15;
  const bool dropOldest = kept.size() >= kMostKept;

  std::vector<std::wstring> recorded;
  for (std::wstring& value : kept)
    if (!value.empty() && value != newest) recorded.push_back(std::move(value));
  // Only a survivor falls out: a history made only of the target keeps it.
  if (dropOldest && !recorded.empty()) recorded.erase(recorded.begin());
  // A file that held more (written by hand, or by an older version) comes
  // down to fifteen with the target, the oldest going first.
  if (recorded.size() >= kMostKept) recorded.erase(recorded.begin(), recorded.end() - (kMostKept - 1));
  recorded.push_back(newest);

  HistorySlots slots;
  for (std::size_t i = 0; i < recorded.size(); ++i) slots[i] = std::move(recorded[i]);
  return slots;
}

std::wstring FirstUseTarget(std::wstring_view desktopFolder, bool desktopExists, std::wstring_view windowsFolder) {
  if (desktopExists && !desktopFolder.empty()) return ProperCasePath(desktopFolder);
  return WithBackslash(windowsFolder) + L"Desktop";
}
