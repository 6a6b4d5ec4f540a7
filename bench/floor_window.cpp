// The bare window as a program of the suite (manifest, icon, version) with a
// few standard controls made directly, without the window layer: the least
// that a dialog with these controls costs on the platform.
//   floor_window              the window alone
//   floor_window controls     a list box, four labels and five buttons
//   floor_window check-combo  a list with check boxes and a combo box
//   floor_window check-labels a list with check boxes, six labels, five
//                             pictures, a frame and five buttons
#include <windows.h>
#include <commctrl.h>

#include <string>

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
  } else if (controls == L"check-labels") {
    HWND list = Child(hwnd, WS_EX_CLIENTEDGE, WC_LISTVIEWW, LVS_REPORT | LVS_NOCOLUMNHEADER, 210, 40, 200, 150);
    ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < 6; ++i) Child(hwnd, 0, L"STATIC", SS_LEFT | SS_NOTIFY, 10, 10 + 25 * i, 150, 20);
    for (int i = 0; i < 5; ++i) Child(hwnd, 0, L"STATIC", SS_ICON | SS_NOTIFY, 170, 10 + 30 * i, 32, 32);
    Child(hwnd, 0, L"BUTTON", BS_GROUPBOX, 0, 195, 400, 5);
    for (int i = 0; i < 5; ++i) Child(hwnd, 0, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 10 + 75 * i, 210, 70, 25);
  }
  return RunBareWindow(hwnd, show);
}
