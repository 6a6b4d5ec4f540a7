/*
 * Maps a row of a control table to the window class and styles its window is created with. The
 * base styles come from Hidden and Disabled, and each kind adds its class and flags. Three rules
 * run last: AcceptFiles, the tab stop, and WS_GROUP. Every control gets WS_GROUP except an option
 * button that continues the one before it, so the arrow keys move only within a run of option
 * buttons.
 */
#include "ui/ControlFactory.h"

#include <commctrl.h>

ControlClass ClassOf(const ControlDef& def, bool continuesOptions) {
  const unsigned s = def.style;
  DWORD style = WS_CHILD | (s & Style::Hidden ? 0 : WS_VISIBLE) | (s & Style::Disabled ? WS_DISABLED : 0);
  DWORD exStyle = 0;
  const wchar_t* windowClass = L"STATIC";
  // Every kind takes a tab stop unless it is marked NoTabStop; labels, pictures, frames and
  // animations turn it off below.
  bool tabStop = !(s & Style::NoTabStop);
  switch (def.kind) {
    case Kind::Label:
      // SS_NOTIFY lets a static control send the clicks that labels raise as Click and
      // DoubleClick.
      style |= (s & Style::RightAligned ? SS_RIGHT : SS_LEFT) | SS_NOTIFY | (s & Style::Border ? SS_SUNKEN : 0);
      tabStop = false;
      if (s & Style::NoPrefix) style |= SS_NOPREFIX;
      break;
    case Kind::Picture:
      style |= SS_ICON | SS_CENTERIMAGE | SS_NOTIFY | (s & Style::Border ? SS_SUNKEN : 0);
      tabStop = false;
      break;
    case Kind::Button:
      windowClass = L"BUTTON";
      style |= s & Style::Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      break;
    case Kind::CheckBox:
      windowClass = L"BUTTON";
      // BS_MULTILINE wraps a long caption instead of cutting it off.
      style |= BS_AUTOCHECKBOX | BS_MULTILINE;
      break;
    case Kind::OptionButton:
      windowClass = L"BUTTON";
      style |= BS_AUTORADIOBUTTON | BS_MULTILINE;
      break;
    case Kind::Frame:
      windowClass = L"BUTTON";
      style |= BS_GROUPBOX;
      tabStop = false;
      break;
    case Kind::TextBox:
      windowClass = L"EDIT";
      style |= ES_AUTOHSCROLL | (s & Style::Password ? ES_PASSWORD : 0);
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::ListBox:
      windowClass = L"LISTBOX";
      // LBS_NOINTEGRALHEIGHT keeps the height from the table instead of shrinking it to whole
      // lines.
      style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | (s & Style::Sorted ? LBS_SORT : 0) |
               (s & Style::TabStops ? LBS_USETABSTOPS : 0) | (s & Style::MultiSelect ? LBS_EXTENDEDSEL : 0);
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::CheckList:
      windowClass = WC_LISTVIEWW;
      // Report view without a header shows one column, one line per entry, with at most one line
      // selected.
      style |= LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL |
               (s & Style::Sorted ? LVS_SORTASCENDING : 0);
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::ComboBox:
    case Kind::ComboList:
      windowClass = L"COMBOBOX";
      // ComboBox gets an editable field; ComboList gets only the list.
      style |= (def.kind == Kind::ComboBox ? CBS_DROPDOWN : CBS_DROPDOWNLIST) | CBS_AUTOHSCROLL | WS_VSCROLL |
               (s & Style::Sorted ? CBS_SORT : 0);
      break;
    case Kind::Animation:
      windowClass = ANIMATE_CLASSW;
      style |= ACS_CENTER | ACS_TRANSPARENT;
      tabStop = false;
      break;
    case Kind::Timer:
    case Kind::Menu:
    case Kind::MenuItem:
      // A null class tells the caller to make no window for this row.
      return {nullptr, 0, 0};
  }
  // Set at creation rather than by the shell's DragAcceptFiles, which would
  // load the shell's library before the first drop needs it.
  if (s & Style::AcceptFiles) exStyle |= WS_EX_ACCEPTFILES;
  if (tabStop) style |= WS_TABSTOP;
  // For option buttons A, B and C in table order, A starts a group and B and C continue it; the
  // next control after C starts a new group.
  if (!(continuesOptions && def.kind == Kind::OptionButton)) style |= WS_GROUP;
  return {windowClass, style, exStyle};
}
