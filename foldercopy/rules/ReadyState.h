#pragma once
// What the main window's timer keeps up to date: whether "&Ok" can start a
// copy, and the count of listed items under the list.
#include <cstddef>
#include <string>
#include <string_view>

struct ReadyState {
  bool readyEnabled;       // items to copy and a target to copy them to
  bool countVisible;       // only while the list holds items
  std::wstring countText;  // "3 Datei(en)"
};

ReadyState TimerRefresh(std::size_t entryCount, std::wstring_view targetText);
