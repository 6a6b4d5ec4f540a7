// The bare window as a program of the suite (manifest, icon, version) with
// the standard controls of a dialog made directly, without the window layer:
// the least that a dialog with these controls costs on the platform.
//   floor_window [KIND=COUNT...] [font=FACE]
// KIND is label, rlabel (right-aligned), button, checkbox, option, frame,
// text, list, checklist, combo, combolist, picture, animation or tooltip (a
// tooltip over the window); e.g. floor_window list=1 button=4.
// A face gives every control that font, as a dialog with its own font has.
// ask=TITLE (with _ for a blank) shows the window, then a box with that title
// holding a label, an edit field and two buttons: a question asked at start.
#include <windows.h>
#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "BareWindow.h"

namespace {

struct ControlKind {
  const wchar_t* name;
  const wchar_t* windowClass;
  DWORD style;
  DWORD exStyle;
};

constexpr ControlKind kKinds[] = {
    {L"label", L"STATIC", SS_LEFT | SS_NOTIFY, 0},
    {L"rlabel", L"STATIC", SS_RIGHT | SS_NOTIFY, 0},
    {L"button", L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {L"checkbox", L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {L"option", L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, 0},
    {L"frame", L"BUTTON", BS_GROUPBOX, 0},
    {L"text", L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {L"list", L"LISTBOX", WS_VSCROLL | LBS_SORT | LBS_NOTIFY | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {L"checklist", WC_LISTVIEWW, LVS_REPORT | LVS_NOCOLUMNHEADER | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {L"combo", L"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0},
    {L"combolist", L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0},
    {L"picture", L"STATIC", SS_ICON, 0},
    {L"animation", ANIMATE_CLASSW, ACS_TRANSPARENT | ACS_CENTER, 0},
};

// A tooltip window with one tool: the window's client area.
void AddToolTip(HWND owner, HINSTANCE instance) {
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = owner;
  GetClientRect(owner, &tool.rect);
  tool.lpszText = const_cast<wchar_t*>(L"Text");
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The window drawn first, then a question box over it.
void Ask(HWND owner, HINSTANCE instance, int show, const std::wstring& title) {
  ShowWindow(owner, show);
  UpdateWindow(owner);
  HWND box = CreateWindowW(L"FloorWindow", title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 420, 150,
                           owner, nullptr, instance, nullptr);
  CreateWindowW(L"STATIC", L"Text", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 300, 80, box, nullptr, instance, nullptr);
  CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_TABSTOP, 10, 100, 400, 20,
                  box, nullptr, instance, nullptr);
  for (int i = 0; i < 2; ++i)
    CreateWindowW(L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 320, 10 + 30 * i, 90, 24, box,
                  nullptr, instance, nullptr);
  ShowWindow(box, SW_SHOW);
}

const ControlKind* KindNamed(const std::wstring& name) {
  for (const ControlKind& kind : kKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

}  // namespace

// The words of the argument text (split at blanks; the shell's own splitting
// would load shell32, which the floor must not pay for).
std::vector<std::wstring> Words(const wchar_t* text) {
  std::vector<std::wstring> words;
  std::wstring word;
  for (const wchar_t* c = text;; ++c) {
    if (*c && *c != L' ') {
      word += *c;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
    if (!*c) return words;
  }
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
  INITCOMMONCONTROLSEX common{sizeof common,
                              ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_ANIMATE_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&common);
  HWND hwnd = CreateBareWindow(instance, L"FloorWindow");
  int y = 10;
  std::vector<HWND> made;
  HFONT font = nullptr;
  std::wstring question;
  for (const std::wstring& arg : Words(commandLine ? commandLine : L"")) {
    const size_t equals = arg.find(L'=');
    if (arg.substr(0, equals) == L"tooltip") {
      AddToolTip(hwnd, instance);
      continue;
    }
    if (arg.substr(0, equals) == L"ask") {
      question = arg.substr(equals + 1);
      for (wchar_t& c : question)
        if (c == L'_') c = L' ';
      continue;
    }
    if (arg.substr(0, equals) == L"font") {
      font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, arg.c_str() + equals + 1);
      continue;
    }
    const ControlKind* kind = KindNamed(arg.substr(0, equals));
    const int count = equals == std::wstring::npos ? 1 : _wtoi(arg.c_str() + equals + 1);
    if (!kind) return 2;
    for (int n = 0; n < count; ++n, y += 4) {
      HWND child = CreateWindowExW(kind->exStyle, kind->windowClass, L"Text", WS_CHILD | WS_VISIBLE | kind->style,
                                   10 + 4 * n, y, 150, 40, hwnd, nullptr, instance, nullptr);
      if (kind->windowClass == std::wstring(WC_LISTVIEWW))
        ListView_SetExtendedListViewStyle(child, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
      made.push_back(child);
    }
  }
  if (font)
    for (HWND child : made) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (!question.empty()) Ask(hwnd, instance, show, question);
  return RunBareWindow(hwnd, show);
}
