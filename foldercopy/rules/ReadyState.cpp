/*
 * Derives the timer's enabled, visible and count-caption state.
 */
#include "rules/ReadyState.h"

ReadyState TimerRefresh(std::size_t entryCount, std::wstring_view targetText) {
  return {entryCount > 0 && !targetText.empty(), entryCount > 0, std::to_wstring(entryCount) + L" Datei(en)"};
}
