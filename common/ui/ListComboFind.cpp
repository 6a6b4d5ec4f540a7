/*
 * Runs list boxes and combo boxes through one search routine by handing it a table of that
 * control's messages; the two sets take the same parameters.
 */
#include "ui/ListComboFind.h"

namespace {

// The four messages a search needs, taken from one control kind's own set.
struct SearchMessages {
  UINT findExact;
  UINT selectPrefix;
  UINT findPrefix;
  UINT setSelection;
};

constexpr SearchMessages kList{LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_FINDSTRING, LB_SETCURSEL};
constexpr SearchMessages kCombo{CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_FINDSTRING, CB_SETCURSEL};

int Find(const SearchMessages& messages, HWND control, const std::wstring& text, int start, bool select, bool exact) {
  auto send = [&](UINT message, WPARAM w, LPARAM l) { return static_cast<int>(SendMessageW(control, message, w, l)); };
  const auto textParam = reinterpret_cast<LPARAM>(text.c_str());
  if (exact) {
    int found = send(messages.findExact, static_cast<WPARAM>(start), textParam);
    // There is no message that finds an exact text and selects it, so the found index is set as
    // the selection afterwards; a miss passes -1, which clears it.
    if (select) send(messages.setSelection, static_cast<WPARAM>(found), 0);
    return found;
  }
  // The prefix select message searches and selects in one step and returns the index, or -1.
  return send(select ? messages.selectPrefix : messages.findPrefix, static_cast<WPARAM>(start), textParam);
}

}  // namespace

int FindListEntry(HWND list, const std::wstring& text, int start, bool select, bool exact) {
  return Find(kList, list, text, start, select, exact);
}

int FindComboEntry(HWND combo, const std::wstring& text, int start, bool select, bool exact) {
  return Find(kCombo, combo, text, start, select, exact);
}
