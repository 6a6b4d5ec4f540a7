/*
 * Gives each event kind the name that reports use.
 */
#include "ui/Events.h"

const wchar_t* EventName(EventKind kind) {
  switch (kind) {
    case EventKind::Click:
      return L"Click";
    case EventKind::DoubleClick:
      return L"DoubleClick";
    case EventKind::Change:
      return L"Change";
    case EventKind::KeyPress:
      return L"KeyPress";
    case EventKind::GotFocus:
      return L"GotFocus";
    case EventKind::LostFocus:
      return L"LostFocus";
    case EventKind::MouseUp:
      return L"MouseUp";
    case EventKind::Timer:
      return L"Timer";
    case EventKind::DropFiles:
      return L"DropFiles";
    case EventKind::Close:
      return L"Close";
  }
  // Reached only for a value outside the listed kinds, such as one cast from an integer.
  return L"?";
}
