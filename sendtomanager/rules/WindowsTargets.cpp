/*
 * Maps a menu number, counted from 1, onto the target table; item 1 reads index 0.
 */
#include "rules/WindowsTargets.h"

std::optional<std::wstring> WindowsTargetFileName(int menuItem) {
  if (menuItem < 1 || static_cast<std::size_t>(menuItem) > kWindowsTargets.size()) return std::nullopt;
  return kWindowsTargets[static_cast<std::size_t>(menuItem) - 1].fileName;
}
