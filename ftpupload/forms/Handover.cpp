/*
 * Finds a visible top-level window of another process whose title equals the given one exactly. It
 * restores that window if it is minimised and brings it to the foreground; with no match nothing
 * happens.
 */
#include "forms/Handover.h"

#include <windows.h>

namespace {

struct Search {
  const std::wstring* title;
  HWND found;
};

BOOL CALLBACK Match(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  // This process's own windows never count, even when they carry the same title.
  if (process == GetCurrentProcessId() || !IsWindowVisible(hwnd)) return TRUE;
  const int length = GetWindowTextLengthW(hwnd);
  // Windows with a different title length are dropped before their text is read.
  if (length != static_cast<int>(search->title->size())) return TRUE;
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  // Shrinks to the count GetWindowTextW actually copied, since the title can change between the
  // two calls.
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  if (text != *search->title) return TRUE;
  search->found = hwnd;
  // Returning FALSE stops EnumWindows at the first match.
  return FALSE;
}

}  // namespace

void BringToFront(const std::wstring& title) {
  Search search{&title, nullptr};
  EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return;
  if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
  SetForegroundWindow(search.found);
}
