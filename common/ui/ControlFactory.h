#pragma once
// Which window a row of a control table becomes: its class and styles.
#include "ui/WindowLayer.h"

#include <windows.h>

#include "ui/ControlTable.h"

struct ControlClass {
  const wchar_t* windowClass;  // nullptr: no window (timers and menus)
  DWORD style;                 // with WS_CHILD, WS_VISIBLE, WS_TABSTOP and WS_GROUP where they apply
  DWORD exStyle;
};

// `continuesOptions`: an option button right after another one, in the same
// group; every other control starts a group of its own.
ControlClass ClassOf(const ControlDef& def, bool continuesOptions);
