// The bare window as a program of the suite (manifest, icon, version) with a
// few standard controls made directly, without the window layer: the least
// that a dialog with these controls costs on the platform.
//   floor_window              the window alone
//   floor_window controls     a list box, four labels and five buttons
//   floor_window check-combo  a list with check boxes and a combo box
//   floor_window copier       labels (one right-aligned), a sorted list with
//                             tab stops, a combo box, option buttons, buttons
//                             and a tooltip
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
  } else if (controls == L"copier") {
    for (int i = 0; i < 4; ++i) Child(hwnd, 0, L"STATIC", i % 2 ? SS_RIGHT : SS_LEFT, 10, 10 + 25 * i, 150, 20);
    Child(hwnd, WS_EX_CLIENTEDGE, L"LISTBOX", WS_VSCROLL | LBS_SORT | LBS_NOTIFY | LBS_USETABSTOPS, 10, 110, 200, 130);
    HWND combo = Child(hwnd, 0, L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 10, 250, 200, 200);
    for (int i = 0; i < 2; ++i) Child(hwnd, 0, L"BUTTON", BS_AUTORADIOBUTTON, 220, 110 + 20 * i, 80, 18);
    for (int i = 0; i < 4; ++i) Child(hwnd, 0, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 220, 10 + 25 * i, 80, 24);
    INITCOMMONCONTROLSEX bar{sizeof bar, ICC_BAR_CLASSES};
    InitCommonControlsEx(&bar);
    HWND tip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr, instance, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(combo);
    tool.lpszText = const_cast<wchar_t*>(L"Text");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  return RunBareWindow(hwnd, show);
}
