/*
 * Wraps list boxes, combo boxes and list-view check lists in small classes that hold only a window
 * handle and work by sending the controls' own messages. Shared helpers read an item's text in two
 * steps (length, then copy) and gather all items through Count and Item. Each CheckList change
 * runs under a Quiet, which raises a counter the form passes in for as long as that change lasts.
 */
#include "ui/ListControls.h"

#include <commctrl.h>

namespace {

// An index the control rejects makes the length message return a negative value, which gives the
// empty text. The buffer has one extra slot for the terminator and is then cut to the count the
// copy message reports.
std::wstring TextOf(HWND hwnd, UINT lengthMessage, UINT textMessage, int index) {
  LRESULT length = SendMessageW(hwnd, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = SendMessageW(hwnd, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
  return text;
}

template <typename List>
std::vector<std::wstring> AllItems(const List& list) {
  std::vector<std::wstring> items;
  for (int i = 0, n = list.Count(); i < n; ++i) items.push_back(list.Item(i));
  return items;
}

LRESULT Send(HWND hwnd, UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(hwnd, message, w, l); }

// Keeps the form from reporting the list's own changes as the user's.
class Quiet {
 public:
  // Nested changes stack: each Quiet adds one and takes it off when it goes out of scope. The
  // counter is back at its starting value once the outermost one ends, even after an early return.
  explicit Quiet(int& counter) : counter_(counter) { ++counter_; }
  ~Quiet() { --counter_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  int& counter_;
};

}  // namespace

int ListBox::Count() const { return static_cast<int>(Send(hwnd_, LB_GETCOUNT)); }
std::wstring ListBox::Item(int index) const { return TextOf(hwnd_, LB_GETTEXTLEN, LB_GETTEXT, index); }
std::vector<std::wstring> ListBox::Items() const { return AllItems(*this); }
int ListBox::Add(const std::wstring& text) {
  return static_cast<int>(Send(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
void ListBox::AddAll(const std::vector<std::wstring>& texts) {
  Send(hwnd_, WM_SETREDRAW, FALSE);
  // Reserves room before adding: one slot per line, and string memory at 64 wide characters per
  // line. For example, 10 lines reserve 1280 bytes.
  Send(hwnd_, LB_INITSTORAGE, texts.size(), texts.size() * 64 * sizeof(wchar_t));
  for (const std::wstring& text : texts) Add(text);
  Send(hwnd_, WM_SETREDRAW, TRUE);
}
void ListBox::Remove(int index) { Send(hwnd_, LB_DELETESTRING, static_cast<WPARAM>(index)); }
void ListBox::Clear() { Send(hwnd_, LB_RESETCONTENT); }
int ListBox::Selected() const {
  // In lists with several selection, LB_GETCURSEL does not name the selection, so the caret line
  // counts instead. It counts only when it is itself selected; otherwise the result is -1.
  if (GetWindowLongW(hwnd_, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
    int caret = static_cast<int>(Send(hwnd_, LB_GETCARETINDEX));
    return caret >= 0 && IsSelected(caret) ? caret : -1;
  }
  return static_cast<int>(Send(hwnd_, LB_GETCURSEL));
}
void ListBox::Select(int index) {
  if (GetWindowLongW(hwnd_, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
    // An index of -1 stands for every line, so all lines are cleared first. The result is a single
    // selected line, or none for a negative index.
    Send(hwnd_, LB_SETSEL, FALSE, -1);
    if (index >= 0) {
      Send(hwnd_, LB_SETSEL, TRUE, index);
      Send(hwnd_, LB_SETCARETINDEX, static_cast<WPARAM>(index));
    }
    return;
  }
  Send(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(index));
}
bool ListBox::IsSelected(int index) const { return Send(hwnd_, LB_GETSEL, static_cast<WPARAM>(index)) > 0; }
void ListBox::SetSelected(int index, bool selected) { Send(hwnd_, LB_SETSEL, selected, index); }
void ListBox::SetTabStops(const std::vector<int>& dialogUnits) {
  Send(hwnd_, LB_SETTABSTOPS, dialogUnits.size(), reinterpret_cast<LPARAM>(dialogUnits.data()));
}

int ComboBox::Count() const { return static_cast<int>(Send(hwnd_, CB_GETCOUNT)); }
std::wstring ComboBox::Item(int index) const { return TextOf(hwnd_, CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }
std::vector<std::wstring> ComboBox::Items() const { return AllItems(*this); }
int ComboBox::Add(const std::wstring& text) {
  return static_cast<int>(Send(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
void ComboBox::Remove(int index) { Send(hwnd_, CB_DELETESTRING, static_cast<WPARAM>(index)); }
void ComboBox::Clear() { Send(hwnd_, CB_RESETCONTENT); }
int ComboBox::Selected() const { return static_cast<int>(Send(hwnd_, CB_GETCURSEL)); }
void ComboBox::Select(int index) { Send(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index)); }

int CheckList::Count() const { return static_cast<int>(Send(hwnd_, LVM_GETITEMCOUNT)); }
std::wstring CheckList::Item(int index) const {
  wchar_t buffer[1024] = L"";
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = buffer;
  item.cchTextMax = 1024;
  // Reads the first column into a fixed buffer; the message returns the number of characters
  // copied, which sets the length of the result.
  LRESULT length = Send(hwnd_, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return std::wstring(buffer, static_cast<size_t>(length));
}
std::vector<std::wstring> CheckList::Items() const { return AllItems(*this); }
int CheckList::Add(const std::wstring& text, bool checked) {
  Quiet quiet(quiet_);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  // Inserting at the current count appends the line, unless the list sorts its lines itself.
  item.iItem = Count();
  item.pszText = const_cast<wchar_t*>(text.c_str());
  int index = static_cast<int>(Send(hwnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // A failed insert returns -1, and the tick is then left alone.
  if (index >= 0) ListView_SetCheckState(hwnd_, index, checked);
  return index;
}
void CheckList::Fill(const std::vector<CheckLine>& lines) {
  Quiet quiet(quiet_);
  Send(hwnd_, WM_SETREDRAW, FALSE);
  Send(hwnd_, LVM_DELETEALLITEMS);
  // Tells the list how many lines to expect before the inserts.
  Send(hwnd_, LVM_SETITEMCOUNT, lines.size());
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  for (const CheckLine& line : lines) {
    item.pszText = const_cast<wchar_t*>(line.text.c_str());
    // A new line comes unticked; some lists take no tick with the line itself.
    const int index = static_cast<int>(Send(hwnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    if (index >= 0 && line.checked) ListView_SetCheckState(hwnd_, index, TRUE);
    // iItem starts at 0 and grows by one per line, so the lines go in in the given order (a
    // sorting list places them itself).
    ++item.iItem;
  }
  Send(hwnd_, WM_SETREDRAW, TRUE);
  // Asks for one repaint of the whole list now that drawing is back on.
  InvalidateRect(hwnd_, nullptr, TRUE);
}
void CheckList::Clear() {
  Quiet quiet(quiet_);
  Send(hwnd_, LVM_DELETEALLITEMS);
}
bool CheckList::IsChecked(int index) const { return ListView_GetCheckState(hwnd_, index) != 0; }
void CheckList::SetChecked(int index, bool checked) {
  Quiet quiet(quiet_);
  ListView_SetCheckState(hwnd_, index, checked);
}
int CheckList::Selected() const {
  // Searches from before the first line (-1) for the first selected line; the result is -1 when
  // none is selected.
  return static_cast<int>(Send(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}
void CheckList::Select(int index) {
  Quiet quiet(quiet_);
  // Index -1 clears selection and focus on every line before the new line gets both and is
  // scrolled into view.
  ListView_SetItemState(hwnd_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (index >= 0) {
    ListView_SetItemState(hwnd_, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(hwnd_, index, FALSE);
  }
}
