/*
 * Derives the copy target from the target field's text, the folders to create below a drive or
 * share root, and the shell's destination list; RootLength measures the root that FolderChain
 * skips.
 */
#include "rules/CopyTarget.h"

#include "base/Text.h"
#include "base/TextCase.h"

namespace {

// How much of a path names the drive or share that holds it.
std::size_t RootLength(std::wstring_view path) {
  // A share path ends at its share: "\\srv\share\a" gives 11, so the share itself is never
  // created.
  if (path.starts_with(L"\\\\")) {
    const std::size_t server = path.find(L'\\', 2);
    if (server == std::wstring_view::npos) return path.size();
    const std::size_t share = path.find(L'\\', server + 1);
    return share == std::wstring_view::npos ? path.size() : share;
  }
  // "C:\Daten" gives 3, "C:Daten" gives 2, and a lone leading backslash gives 1.
  if (path.size() >= 2 && path[1] == L':') return path.size() >= 3 && path[2] == L'\\' ? 3 : 2;
  return path.starts_with(L'\\') ? 1 : 0;
}

}  // namespace

std::optional<TidiedTarget> TidyTarget(std::wstring_view text, int selectedIndex,
                                       const std::vector<std::wstring>& listEntries) {
  if (!text.ends_with(L'\\')) return std::nullopt;
  int remove = selectedIndex;
  // Searched only when nothing is selected (index below 0), and stops at the first match.
  for (std::size_t i = 0; i < listEntries.size() && remove < 0; ++i)
    if (EqualsIgnoringCase(listEntries[i], text)) remove = static_cast<int>(i);
  return TidiedTarget{remove, WithoutBackslash(text)};
}

std::wstring DriveOfTarget(std::wstring_view target) { return std::wstring(target.substr(0, 3)); }

std::vector<std::wstring> FolderChain(std::wstring_view target) {
  while (target.ends_with(L'\\') && target.size() > RootLength(target)) target.remove_suffix(1);
  const std::size_t root = RootLength(target);
  std::vector<std::wstring> chain;
  for (std::size_t end = root + 1; end <= target.size(); ++end)
    if ((end == target.size() || target[end] == L'\\') && target[end - 1] != L'\\')
      chain.emplace_back(target.substr(0, end));
  return chain;
}

std::wstring TargetPathList(std::wstring_view target) { return ShellPathList({std::wstring(target) + L'\\'}); }
