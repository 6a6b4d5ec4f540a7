/*
 * Keeps one tooltip control per top-level window, stored as a window property and made on first
 * use, and registers controls as its tools by window handle. SetToolTip adds or updates the tool
 * for a control and, for a combo box, for its edit field as well. ToolTipText only reads and never
 * creates the tooltip window.
 */
#include "ui/ToolTip.h"

#include <commctrl.h>

#include <vector>

namespace {

// Where a top-level window keeps its tooltip window.
constexpr wchar_t kToolTipProperty[] = L"SuiteToolTip";

HWND ToolTipOf(HWND control, bool create) {
  HWND top = GetAncestor(control, GA_ROOT);
  if (!top) return nullptr;
  auto tip = static_cast<HWND>(GetPropW(top, kToolTipProperty));
  if (tip || !create) return tip;
  INITCOMMONCONTROLSEX common{sizeof common, ICC_BAR_CLASSES};
  InitCommonControlsEx(&common);
  // Owned by the top-level window, so it goes with it. TTS_NOPREFIX keeps '&' as typed, and
  // TTS_ALWAYSTIP shows tips even while the window is inactive.
  tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (tip) SetPropW(top, kToolTipProperty, tip);
  return tip;
}

TTTOOLINFOW ToolOf(HWND window) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tool is named by its own window handle with its parent as owner. TTF_SUBCLASS lets the
  // tooltip watch the window's mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(window);
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  return tool;
}

// The windows the mouse can rest on: a combo box is mostly its edit field.
std::vector<HWND> ToolWindows(HWND control) {
  std::vector<HWND> windows{control};
  COMBOBOXINFO combo{};
  combo.cbSize = sizeof combo;
  // GetComboBoxInfo fails for other controls, so they get only themselves.
  if (GetComboBoxInfo(control, &combo) && combo.hwndItem) windows.push_back(combo.hwndItem);
  return windows;
}

}  // namespace

void SetToolTip(HWND control, const std::wstring& text) {
  HWND tip = ToolTipOf(control, true);
  if (!tip) return;
  for (HWND window : ToolWindows(control)) {
    TTTOOLINFOW tool = ToolOf(window);
    const bool known = SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    // Built again because the query may overwrite fields of the structure.
    tool = ToolOf(window);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tip, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

std::wstring ToolTipText(HWND control) {
  HWND tip = ToolTipOf(control, false);
  if (!tip) return {};
  // Tooltip texts are cut at this length by the control itself.
  std::vector<wchar_t> text(1024, L'\0');
  TTTOOLINFOW tool = ToolOf(control);
  tool.lpszText = text.data();
  // Reads the control's own tool only, not a combo box's edit field.
  SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  return text.data();
}
