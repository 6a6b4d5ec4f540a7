#pragma once
// What a control reports to its handlers.
#include "ui/WindowLayer.h"

#include <functional>
#include <string>
#include <vector>

enum class EventKind {
  Click,        // buttons, check and option boxes, labels; a list's selection changed
  DoubleClick,  // list lines, labels
  Change,       // text edited; a line of a check list ticked or unticked
  KeyPress,     // a character typed; set `key` to 0 to swallow it
  GotFocus,
  LostFocus,
  MouseUp,  // `button`: 1 left, 2 right, 4 middle
  Timer,
  DropFiles,  // `files`: the dropped paths
  Close,      // title-bar close of the form; set `cancel` to keep it open
};

struct Event {
  EventKind kind;
  int item = -1;  // the list line, or a menu entry's number in its array
  int button = 0;
  wchar_t key = 0;
  std::vector<std::wstring> files = {};
  bool cancel = false;
};

using Handler = std::function<void(Event&)>;

// "Click", "Change", ...: the event as reports name it.
const wchar_t* EventName(EventKind kind);
