// The bare window as a program of the suite (manifest, icon, version) with a
// few standard controls made directly, without the window layer: the least
// that a dialog with these controls costs on the platform.
//   floor_window              the window alone
//   floor_window controls     a list box, four labels and five buttons
//   floor_window check-combo  a list with check boxes and a combo box
//   floor_window peltrix      the uploader's kinds and numbers of controls,
//                             then an input box titled " Ftp-Client"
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
  } else if (controls == L"peltrix") {
    for (int i = 0; i < 15; ++i) Child(hwnd, 0, L"STATIC", SS_LEFT | (i % 2 ? SS_SUNKEN : 0), 10, 10 + 18 * i, 150, 16);
    for (int i = 0; i < 10; ++i) Child(hwnd, 0, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 170, 10 + 25 * i, 60, 22);
    for (int i = 0; i < 3; ++i) Child(hwnd, 0, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 240, 10 + 22 * i, 140, 20);
    for (int i = 0; i < 2; ++i) Child(hwnd, 0, L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, 240, 80 + 22 * i, 140, 20);
    Child(hwnd, WS_EX_CLIENTEDGE, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, 240, 130, 60, 20);
    Child(hwnd, WS_EX_CLIENTEDGE, L"LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL, 240, 160, 140, 120);
    Child(hwnd, 0, L"BUTTON", BS_GROUPBOX, 390, 10, 100, 100);
    // The window is drawn before it asks, as the uploader's is.
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    HWND box = CreateWindowW(L"FloorWindow", L" Ftp-Client", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 420, 150,
                             hwnd, nullptr, instance, nullptr);
    Child(box, 0, L"STATIC", SS_LEFT, 10, 10, 300, 80);
    Child(box, WS_EX_CLIENTEDGE, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, 10, 100, 400, 20);
    for (int i = 0; i < 2; ++i) Child(box, 0, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 320, 10 + 30 * i, 90, 24);
    ShowWindow(box, SW_SHOW);
  }
  return RunBareWindow(hwnd, show);
}
