#pragma once
// A dialog declared as data: the form and a table of its controls, in tab
// order, with positions in twips relative to their container (the form or a
// frame), as the layout tables of the dialogs read.
#include "ui/WindowLayer.h"

enum class Kind {
  Label,   // static text; '&' marks the mnemonic of the next control
  Button,  // push button
  CheckBox,
  OptionButton,
  TextBox,    // one-line edit field
  ListBox,    // list box (see Sorted, TabStops, MultiSelect)
  CheckList,  // list with a check box per line
  ComboBox,   // edit field with a drop-down list
  ComboList,  // drop-down list only
  Frame,      // group box; holds the controls that name it as container
  Picture,    // an icon: caption "#<id>" for a system icon, else a resource name
  Timer,      // no window; ticks while started
  Menu,       // a pop-up menu, or the sub-menu of the menu it names as container
  MenuItem,   // an entry of the menu it names as container; rows of one name
              // form an array, numbered from 1 in table order
  Animation,  // plays a silent AVI clip, centred, on the form's background
};

// Initial state and behaviour, combined with |.
namespace Style {
enum : unsigned {
  None = 0,
  Hidden = 1u << 0,
  Disabled = 1u << 1,
  Default = 1u << 2,  // Enter presses it
  Cancel = 1u << 3,   // Esc presses it
  Sorted = 1u << 4,
  TabStops = 1u << 5,  // a TAB in a list line moves to the next tab stop
  MultiSelect = 1u << 6,
  Checked = 1u << 7,
  Bold = 1u << 8,
  AcceptFiles = 1u << 9,  // files dropped from Explorer raise DropFiles
  NoTabStop = 1u << 10,
  Password = 1u << 11,
  Border = 1u << 12,  // a label or picture with a sunken border
  // A text box whose KeyPress gets Enter as '\r' instead of the form.
  EnterKey = 1u << 13,
  // a label whose text ends at its right edge
  RightAligned = 1u << 14,
  // A picture's image sized to the control's smaller side.
  Stretch = 1u << 15,
  // The mouse shows a hand over it, as over a link.
  HandCursor = 1u << 16,
  // A label that shows '&' as it is, for texts from files.
  NoPrefix = 1u << 17,
};
}  // namespace Style

struct ControlDef {
  const wchar_t* name;
  Kind kind;
  const wchar_t* caption;
  int left, top, width, height;  // twips
  unsigned style = Style::None;
  const wchar_t* container = nullptr;  // name of the frame (or menu) it sits in
  const wchar_t* font = nullptr;       // a face that replaces the form's font
};

struct FormDef {
  const wchar_t* name;
  const wchar_t* caption;
  int width, height;              // client area, twips
  const wchar_t* font = nullptr;  // face name; none: the system's message font
  int fontPoints = 8;
  bool minimizeBox = false;
};
