// Clicks a control, found by its table name, in a window found by its title:
//   press_control "WINDOW TITLE" CONTROL-NAME
// Used by scripts that bring a dialog up for a screenshot.
#include <windows.h>

#include <string>

#include "testing/Driver.h"

namespace {

struct Search {
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK MatchTitle(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (!IsWindowVisible(hwnd) || driver::Text(hwnd) != search->title) return TRUE;
  search->found = hwnd;
  return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  HWND control = driver::WaitUntil(
      [&]() -> HWND {
        Search search{argv[1], nullptr};
        EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
        return search.found ? driver::FindControl(search.found, argv[2]) : nullptr;
      },
      15000);
  if (!control) return 1;
  driver::Click(control);
  return 0;
}
