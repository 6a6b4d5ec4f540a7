// Pop-up menus built from the menu rows of a form's table.
#include "ui/Form.h"

#include "ui/Layout.h"

HMENU Form::BuildMenu(size_t index) const {
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < controls_.size(); ++i) {
    const ControlDef& entry = controls_[i].def;
    // A row belongs to this menu when its container names it. Hidden rows are left out and
    // disabled ones are grayed.
    if (!entry.container || Require(entry.container) != index || (entry.style & Style::Hidden)) continue;
    const UINT grayed = entry.style & Style::Disabled ? MF_GRAYED : 0;
    if (entry.kind == Kind::Menu)
      AppendMenuW(menu, MF_POPUP | MF_STRING | grayed, reinterpret_cast<UINT_PTR>(BuildMenu(i)), entry.caption);
    else if (entry.kind == Kind::MenuItem)
      AppendMenuW(menu, MF_STRING | grayed, kFirstId + i, entry.caption);
  }
  return menu;
}

void Form::PopupMenu(const std::wstring& name, int leftTwips, int topTwips) {
  const size_t index = Require(name);
  if (index >= controls_.size() || controls_[index].def.kind != Kind::Menu || !hwnd_) return;
  HMENU menu = BuildMenu(index);
  POINT at{TwipsToPixels(leftTwips, dpi_), TwipsToPixels(topTwips, dpi_)};
  ClientToScreen(hwnd_, &at);
  // The menu closes on a click elsewhere only while its window is in front.
  SetForegroundWindow(hwnd_);
  // TPM_RETURNCMD makes the chosen id the return value instead of a WM_COMMAND; it is 0 when the
  // menu is dismissed.
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr));
  PostMessageW(hwnd_, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (chosen < kFirstId) return;
  const size_t row = chosen - kFirstId;
  const std::wstring itemName = controls_[row].def.name;
  Event event{EventKind::Click};
  // Rows that share a name form an array numbered from 1. If rows 4, 9 and 12 share a name,
  // choosing row 12 gives item 3. The event goes to Require(itemName), the first such row, so one
  // handler serves the whole array.
  event.item = 1;
  for (size_t i = 0; i < row; ++i)
    if (itemName == controls_[i].def.name) ++event.item;
  Fire(Require(itemName), event);
}
