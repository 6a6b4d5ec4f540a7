// The bare window as a program of the suite (manifest, icon, version) with a
// few standard controls made directly, without the window layer: the least
// that a dialog with these controls costs on the platform.
//   floor_window              the window alone
//   floor_window controls     a list box, four labels and five buttons
//   floor_window check-combo  a list with check boxes and a combo box
//   floor_window fields       a frame with three labelled edit fields and six
//                             check boxes beside three buttons, in Tahoma
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "BareWindow.h"

static HWND Child(HWND parent, DWORD exStyle, const wchar_t* windowClass, DWORD style, int x, int y, int w, int h) {
  return CreateWindowExW(exStyle, windowClass, L"Text", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
  const std::wstring controls = commandLine ? commandLine : L"";
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&common);
  HWND hwnd = CreateBareWindow(instance, L"FloorWindow");
  if (controls == L"controls") {
    Child(hwnd, WS_EX_CLIENTEDGE, L"LISTBOX", WS_VSCROLL | LBS_SORT | LBS_NOTIFY, 10, 10, 200, 150);
    for (int i = 0; i < 4; ++i) Child(hwnd, 0, L"STATIC", SS_LEFT, 220, 10 + 25 * i, 150, 20);
    for (int i = 0; i < 5; ++i) Child(hwnd, 0, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 10 + 75 * i, 200, 70, 25);
  } else if (controls == L"check-combo") {
    HWND list = Child(hwnd, WS_EX_CLIENTEDGE, WC_LISTVIEWW, LVS_REPORT | LVS_NOCOLUMNHEADER, 10, 10, 200, 150);
    ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    Child(hwnd, 0, L"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, 220, 10, 150, 200);
  } else if (controls == L"fields") {
    std::vector<HWND> made{Child(hwnd, 0, L"BUTTON", BS_GROUPBOX, 15, 9, 298, 262)};
    for (int i = 0; i < 3; ++i) {
      made.push_back(Child(hwnd, 0, L"STATIC", SS_LEFT | SS_NOTIFY, 24, 40 + 30 * i, 51, 14));
      made.push_back(Child(hwnd, WS_EX_CLIENTEDGE, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, 100, 39 + 30 * i, 190, 21));
    }
    for (int i = 0; i < 6; ++i)
      made.push_back(Child(hwnd, 0, L"BUTTON", BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP | (i >= 4 ? WS_DISABLED : 0),
                           100, 129 + 18 * i, 133, 19));
    for (int i = 0; i < 3; ++i)
      made.push_back(Child(hwnd, 0, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 324, 15 + 30 * i, 79, 26));
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    for (HWND control : made) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return RunBareWindow(hwnd, show);
}
