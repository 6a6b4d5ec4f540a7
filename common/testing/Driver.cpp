/*
 * Drives the user interface of another process for tests: it starts programs, waits for their
 * windows, finds controls by name, posts mouse and key messages, and reads the contents of lists,
 * trees and check lists. Windows are found by enumerating top-level windows and keeping those of
 * one process id. Searches that must wait are repeated through WaitUntil. For messages whose
 * pointers the system does not carry between processes, RemoteMemory places the data inside the
 * target process and copies results back. Posted input runs later, in the target's own message
 * loop, so callers wait for its effect rather than assume it.
 */
#include "testing/Driver.h"

#include <commctrl.h>
#include <shlobj.h>

#include "base/FileDirPath.h"
#include "base/OwnProgram.h"
#include "base/Text.h"
#include "base/TextCase.h"
#include "ui/ControlName.h"
#include "ui/ListControls.h"

namespace driver {

namespace {

// Title matches any visible top-level window by its exact text. DialogTitle also requires the
// system dialog class. FormName compares ControlName ignoring case and does not look at the text.
enum class Match { Title, DialogTitle, FormName };

// Carries the query into the enumeration callback through LPARAM and receives the first hit in
// found. text points at the caller's string.
struct WindowSearch {
  DWORD processId;
  const std::wstring* text;
  Match match;
  HWND found;
};

// A class name longer than the 64-character buffer is cut, so it cannot equal a longer name.
bool HasClass(HWND hwnd, const wchar_t* name) {
  wchar_t className[64] = L"";
  GetClassNameW(hwnd, className, 64);
  return lstrcmpiW(className, name) == 0;
}

bool IsSystemDialog(HWND hwnd) { return HasClass(hwnd, L"#32770"); }

// Returning FALSE stops the enumeration, so found holds the first matching window. Hidden windows
// and other processes' windows are passed over.
BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != search->processId || !IsWindowVisible(hwnd)) return TRUE;
  bool matches = search->match == Match::FormName
                     ? EqualsIgnoringCase(ControlName(hwnd), *search->text)
                     : Text(hwnd) == *search->text && (search->match == Match::Title || IsSystemDialog(hwnd));
  if (!matches) return TRUE;
  search->found = hwnd;
  return FALSE;
}

HWND FindWindowOf(DWORD processId, const std::wstring& text, Match match) {
  WindowSearch search{processId, &text, match, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The whole enumeration is repeated until a window matches, so a window that opens within
// timeoutMs is still found.
HWND Poll(DWORD processId, const std::wstring& text, Match match, DWORD timeoutMs) {
  return WaitUntil([&] { return FindWindowOf(processId, text, match); }, timeoutMs);
}

struct ControlSearch {
  const std::wstring* name;
  HWND found;
};

// EnumChildWindows also visits the children of children, so a control is found at any depth. The
// first match in enumeration order wins.
BOOL CALLBACK MatchControl(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<ControlSearch*>(param);
  if (!EqualsIgnoringCase(ControlName(hwnd), *search->name)) return TRUE;
  search->found = hwnd;
  return FALSE;
}

// Memory inside the driven process, for the messages whose pointers the
// system does not carry across.
class RemoteMemory {
 public:
  // If the process cannot be opened or the memory cannot be allocated, address_ stays null and the
  // destructor frees nothing.
  RemoteMemory(HWND owner, size_t size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(owner, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  // The whole block is released (size 0 with MEM_RELEASE) before the process handle is closed,
  // because VirtualFreeEx needs that handle.
  ~RemoteMemory() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  // Leaves the memory to the target.
  void Release() { address_ = nullptr; }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  // The address is valid only inside the target. Here it is only passed in messages or used by
  // Write and Read, never read directly.
  char* at(size_t offset) const { return static_cast<char*>(address_) + offset; }
  void Write(size_t offset, const void* data, size_t size) {
    WriteProcessMemory(process_, at(offset), data, size, nullptr);
  }
  void Read(size_t offset, void* data, size_t size) const {
    ReadProcessMemory(process_, at(offset), data, size, nullptr);
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

// A move comes first so the control sees the pointer at the point, then the down message with the
// button flag and the up message with none. All three are posted, so they run after this returns.
void PostMouse(HWND hwnd, UINT down, UINT up, WPARAM keys, POINT at) {
  LPARAM position = MAKELPARAM(at.x, at.y);
  PostMessageW(hwnd, WM_MOUSEMOVE, 0, position);
  PostMessageW(hwnd, down, keys, position);
  PostMessageW(hwnd, up, 0, position);
}

bool IsCheckList(HWND hwnd) { return HasClass(hwnd, WC_LISTVIEWW); }

// The middle of a list line, in the list's client coordinates.
POINT LinePoint(HWND list, int index) {
  RECT rect{};
  // A list view's LVM_GETITEMRECT takes the kind of rectangle in left on input. So LVIR_LABEL is
  // written into target memory first, and the rectangle is read back from there. A list box's
  // LB_GETITEMRECT works with a local RECT.
  if (IsCheckList(list)) {
    // The line's text, clear of its check box.
    RemoteMemory memory(list, sizeof rect);
    rect.left = LVIR_LABEL;
    memory.Write(0, &rect, sizeof rect);
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(memory.at(0)));
    memory.Read(0, &rect, sizeof rect);
  } else {
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  }
  // For a line from (0,16) to (100,32) this gives (50,24).
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A client rectangle starts at (0,0), so halving right and bottom gives the centre.
POINT Middle(HWND control) {
  RECT rect{};
  GetClientRect(control, &rect);
  return POINT{rect.right / 2, rect.bottom / 2};
}

}  // namespace

// The program path is quoted so that blanks in it survive, and the arguments follow after one
// blank only when there are any. CreateProcessW gets line.data() because it may write into the
// command-line buffer. On failure no handle is kept.
Program::Program(const std::wstring& exePath, const std::wstring& arguments) {
  std::wstring line = L"\"" + exePath + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(exePath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return;
  // Only the process handle is kept; the thread handle is closed at once.
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  id_ = info.dwProcessId;
}

// A process still running (a zero wait times out) is ended with exit code 99. It gets up to five
// seconds to go before the handle is closed.
Program::~Program() {
  if (!process_) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 99);
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
}

// Returns -1 when there is no process or the wait ends without an exit, otherwise the exit code.
long Program::WaitForExit(DWORD timeoutMs) {
  if (!process_ || WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return static_cast<long>(code);
}

// FolderOfPath keeps the trailing backslash, so callers append a bare file name.
std::wstring ProgramFolder() { return FolderOfPath(OwnProgramPath()); }

HWND WaitForWindow(DWORD processId, const std::wstring& title, DWORD timeoutMs) {
  return Poll(processId, title, Match::Title, timeoutMs);
}

HWND WaitForMessageBox(DWORD processId, const std::wstring& title, DWORD timeoutMs) {
  return Poll(processId, title, Match::DialogTitle, timeoutMs);
}

HWND WaitForForm(DWORD processId, const std::wstring& formName, DWORD timeoutMs) {
  return Poll(processId, formName, Match::FormName, timeoutMs);
}

// Succeeds once no visible top-level window of the process has the title.
bool WaitUntilGone(DWORD processId, const std::wstring& title, DWORD timeoutMs) {
  return WaitUntil([&] { return FindWindowOf(processId, title, Match::Title) == nullptr; }, timeoutMs);
}

HWND FindControl(HWND window, const std::wstring& name) {
  ControlSearch search{&name, nullptr};
  EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// WM_GETTEXT returns the number of characters copied without the NUL, and the buffer is cut to
// that. Text longer than the 65536-character buffer is cut short.
std::wstring Text(HWND hwnd) {
  std::wstring text(65536, L'\0');
  LRESULT length = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

bool IsChecked(HWND checkBox) { return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool IsEnabled(HWND hwnd) { return hwnd && IsWindowEnabled(hwnd); }
bool IsVisible(HWND hwnd) { return hwnd && IsWindowVisible(hwnd); }

// Focus is kept per thread, so the GUI information of the window's thread is read. If that fails,
// the zeroed structure gives a null focus.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// After at most two seconds the actual focus is returned either way, so the caller's comparison
// shows what is really focused.
HWND WaitForFocus(HWND window, HWND expected) {
  WaitUntil([&] { return FocusOf(window) == expected; }, 2000);
  return FocusOf(window);
}

bool WaitForText(HWND control, const std::wstring& expected, DWORD timeoutMs) {
  return WaitUntil([&] { return Text(control) == expected; }, timeoutMs);
}

void Click(HWND control) {
  // A label or picture knows no button click, only the mouse.
  if (HasClass(control, L"Static"))
    MouseClick(control);
  else
    PostMessageW(control, BM_CLICK, 0, 0);
}

// Button 2 is right, 4 is middle, and any other value is left.
void ClickLine(HWND list, int index, int button) {
  POINT at = LinePoint(list, index);
  if (button == 2)
    PostMouse(list, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, at);
  else if (button == 4)
    PostMouse(list, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, at);
  else
    PostMouse(list, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, at);
}

// A double click arrives as down and up, then WM_LBUTTONDBLCLK in place of the second down, then
// up.
void DoubleClickLine(HWND list, int index) {
  POINT at = LinePoint(list, index);
  PostMouse(list, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, at);
  PostMouse(list, WM_LBUTTONDBLCLK, WM_LBUTTONUP, MK_LBUTTON, at);
}

void MouseClick(HWND control) { PostMouse(control, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, Middle(control)); }

void MouseDoubleClick(HWND control) {
  const POINT at = Middle(control);
  PostMouse(control, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, at);
  PostMouse(control, WM_LBUTTONDBLCLK, WM_LBUTTONUP, MK_LBUTTON, at);
}

void SetText(HWND control, const std::wstring& text) {
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// One WM_CHAR per UTF-16 unit with a repeat count of 1, so a character beyond 16 bits is sent as
// its two surrogate units.
void Type(HWND control, const std::wstring& text) {
  for (wchar_t ch : text) PostMessageW(control, WM_CHAR, ch, 1);
}

// The lParam of the key up sets the previous-state and transition bits, with a repeat count of 1.
void PressKey(HWND control, UINT virtualKey) {
  PostMessageW(control, WM_KEYDOWN, virtualKey, 1);
  PostMessageW(control, WM_KEYUP, virtualKey, 0xC0000001);
}

void PressMnemonic(HWND control, wchar_t letter) {
  PostMessageW(control, WM_SYSCHAR, letter, 0x20000001);  // bit 29: Alt is down
}

namespace {

struct MenuSearch {
  DWORD processId;
  std::vector<HWND> found;
};

// Always returns TRUE, so every visible window of the process with the class #32768 is collected.
BOOL CALLBACK CollectMenu(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<MenuSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->processId && IsWindowVisible(hwnd) && HasClass(hwnd, L"#32768"))
    search->found.push_back(hwnd);
  return TRUE;
}

// One of the process's open menu windows once `count` of them are open.
HWND WaitForMenus(DWORD processId, size_t count, DWORD timeoutMs) {
  return WaitUntil(
      [&]() -> HWND {
        MenuSearch search{processId, {}};
        EnumWindows(CollectMenu, reinterpret_cast<LPARAM>(&search));
        // With fewer than count menus open, nullptr keeps the wait going. Otherwise the first one
        // enumerated is taken.
        return search.found.size() >= count ? search.found.front() : nullptr;
      },
      timeoutMs);
}

struct PickerSearch {
  DWORD processId;
  HWND found;
};

// A visible system dialog of the process that holds a tree view is taken as the folder picker.
BOOL CALLBACK MatchPicker(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<PickerSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != search->processId || !IsWindowVisible(hwnd) || !IsSystemDialog(hwnd) ||
      !FindWindowExW(hwnd, nullptr, WC_TREEVIEWW, nullptr))
    return TRUE;
  search->found = hwnd;
  return FALSE;
}

// The TVITEMW and the text buffer share one block in the target, with pszText pointing just behind
// the structure. A failed TVM_GETITEMW gives empty text. The whole buffer is read back, and
// c_str() cuts it at the first NUL.
std::wstring TreeItemText(HWND tree, HTREEITEM handle) {
  constexpr size_t kChars = 1024;
  RemoteMemory memory(tree, sizeof(TVITEMW) + kChars * sizeof(wchar_t));
  TVITEMW item{};
  item.mask = TVIF_TEXT;
  item.hItem = handle;
  item.cchTextMax = kChars;
  item.pszText = reinterpret_cast<wchar_t*>(memory.at(sizeof(TVITEMW)));
  memory.Write(0, &item, sizeof item);
  if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(memory.at(0)))) return {};
  std::wstring text(kChars, L'\0');
  memory.Read(sizeof(TVITEMW), text.data(), text.size() * sizeof(wchar_t));
  return text.c_str();
}

}  // namespace

HWND WaitForFolderPicker(DWORD processId, DWORD timeoutMs) {
  return WaitUntil(
      [&] {
        PickerSearch search{processId, nullptr};
        EnumWindows(MatchPicker, reinterpret_cast<LPARAM>(&search));
        return search.found;
      },
      timeoutMs);
}

// The path is copied with its NUL into the target, where BFFM_SETSELECTIONW with TRUE expects a
// path. name is the part after the last backslash, for example "Neu" for C:\Ziel\Neu, or the whole
// path when there is no backslash, since npos + 1 wraps to 0.
bool SelectFolder(HWND picker, const std::wstring& path) {
  const size_t bytes = (path.size() + 1) * sizeof(wchar_t);
  RemoteMemory memory(picker, bytes);
  memory.Write(0, path.c_str(), bytes);
  HWND tree = FindWindowExW(picker, nullptr, WC_TREEVIEWW, nullptr);
  const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
  // A picker that has just opened may still be filling its tree.
  return WaitUntil([&] {
    // The selection is sent again on every try, until the caret item of the tree shows name.
    SendMessageW(picker, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(memory.at(0)));
    auto selected = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    return selected && TreeItemText(tree, selected) == name;
  });
}

// path holds a zero-based index for each menu level. The top menu, opened by the mouse, has
// nothing selected, so index 0 needs one down key. A sub-menu opened by a key already has its
// first entry selected, so index 2 there needs two. VK_RIGHT opens the next level, and the loop
// then waits for one more menu. An empty path presses nothing and returns false.
bool ChooseMenuItem(DWORD processId, const std::vector<int>& path, DWORD timeoutMs) {
  HWND menu = nullptr;
  for (size_t level = 0; level < path.size(); ++level) {
    menu = WaitForMenus(processId, level + 1, timeoutMs);
    if (!menu) return false;
    // The menu loop takes keys from its thread's queue. A menu opened by the
    // mouse has no entry selected; a sub-menu opened by a key has its first.
    const int downs = path[level] + (level == 0 ? 1 : 0);
    for (int i = 0; i < downs; ++i) PressKey(menu, VK_DOWN);
    if (level + 1 < path.size()) PressKey(menu, VK_RIGHT);
  }
  if (menu) PressKey(menu, VK_RETURN);
  return menu != nullptr;
}

// SetFocus works only on windows whose thread shares the caller's input, so the input of the two
// threads is joined just for this call.
void Focus(HWND control) {
  DWORD target = GetWindowThreadProcessId(control, nullptr);
  DWORD self = GetCurrentThreadId();
  AttachThreadInput(self, target, TRUE);
  SetFocus(control);
  AttachThreadInput(self, target, FALSE);
}

// State image 2 means checked and 1 unchecked, shifted into the state bits by
// INDEXTOSTATEIMAGEMASK. The LVITEMW must lie in the target, because LVM_SETITEMSTATE reads it
// there.
void SetChecked(HWND checkList, int index, bool checked) {
  RemoteMemory memory(checkList, sizeof(LVITEMW));
  LVITEMW item{};
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  memory.Write(0, &item, sizeof item);
  SendMessageW(checkList, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(memory.at(0)));
}

void DropFiles(HWND control, const std::vector<std::wstring>& paths) {
  // A DROPFILES block followed by the wide paths and an empty one, written
  // into the target: a handle of ours would mean nothing there.
  const std::wstring names = ShellPathList(paths);
  DROPFILES header{};
  // pFiles is the offset of the name list from the start of the block, right after the header.
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  size_t size = sizeof header + names.size() * sizeof(wchar_t);
  auto* memory = new RemoteMemory(control, size);  // freed by the target's DragFinish
  memory->Write(0, &header, sizeof header);
  memory->Write(sizeof header, names.data(), names.size() * sizeof(wchar_t));
  PostMessageW(control, WM_DROPFILES, reinterpret_cast<WPARAM>(memory->at(0)), 0);
  // Clearing the address before delete means only the process handle is closed, and the block is
  // left in place for the target.
  memory->Release();
  delete memory;
}

// List and combo boxes carry their texts across processes by themselves.
std::vector<std::wstring> ListItems(HWND list) { return ListBox(list).Items(); }

// LB_ERR (-1) when nothing is selected.
int ListSelection(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); }

// Every line is asked in turn. Only a positive LB_GETSEL counts, so an error answer is not taken
// as selected.
std::vector<int> ListSelections(HWND list) {
  std::vector<int> selected;
  int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    if (SendMessageW(list, LB_GETSEL, i, 0) > 0) selected.push_back(i);
  return selected;
}

std::vector<std::wstring> ComboItems(HWND combo) { return ComboBox(combo).Items(); }

int ComboSelection(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); }

// One block in the target is used for every line, and the structure is written anew before each
// request. The answer is the text length without the NUL, and exactly that many characters are
// read back.
std::vector<std::wstring> CheckListItems(HWND checkList) {
  constexpr size_t kChars = 1024;
  RemoteMemory memory(checkList, sizeof(LVITEMW) + kChars * sizeof(wchar_t));
  std::vector<std::wstring> items;
  int count = static_cast<int>(SendMessageW(checkList, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    LVITEMW item{};
    item.iSubItem = 0;
    item.cchTextMax = kChars;
    item.pszText = reinterpret_cast<wchar_t*>(memory.at(sizeof(LVITEMW)));
    memory.Write(0, &item, sizeof item);
    LRESULT length = SendMessageW(checkList, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(memory.at(0)));
    std::wstring text(static_cast<size_t>(length), L'\0');
    memory.Read(sizeof(LVITEMW), text.data(), text.size() * sizeof(wchar_t));
    items.push_back(text);
  }
  return items;
}

// Shifting right by 12 gives the state image index, and 2 counts as checked, as in SetChecked.
std::vector<bool> CheckListStates(HWND checkList) {
  std::vector<bool> states;
  int count = static_cast<int>(SendMessageW(checkList, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    auto state = static_cast<UINT>(SendMessageW(checkList, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK));
    states.push_back((state >> 12) == 2);
  }
  return states;
}

// A start of -1 searches from the first line. The answer is -1 when no line is selected.
int CheckListSelection(HWND checkList) {
  return static_cast<int>(SendMessageW(checkList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::wstring MessageBoxText(HWND box) { return Text(GetDlgItem(box, 0xFFFF)); }

namespace {

// The pixels of a rectangle of the screen, or of an icon drawn on the given
// background, as 32-bit values.
class Pixels {
 public:
  // The negative height makes the bitmap top-down, so pixel (x, y) is bits_[y * width + x]. bits_
  // points straight into the section's memory.
  Pixels(int width, int height) : width_(width), height_(height) {
    screen_ = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen_);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    bitmap_ = CreateDIBSection(dc_, &format, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Pixels() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    ReleaseDC(nullptr, screen_);
  }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  void CopyScreen(int x, int y) { BitBlt(dc_, 0, 0, width_, height_, screen_, x, y, SRCCOPY); }
  // The whole square is filled with the background, and then the icon is drawn over it at the full
  // size.
  void DrawIconOn(HICON icon, DWORD background) {
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = background;
    DrawIconEx(dc_, 0, 0, icon, width_, height_, 0, nullptr, DI_NORMAL);
  }
  // The top byte is masked off, so only the colour is compared.
  DWORD at(int i) const { return bits_[i] & 0xFFFFFF; }
  int Differences(const Pixels& other) const {
    int count = 0;
    for (int i = 0; i < width_ * height_; ++i) count += at(i) != other.at(i);
    return count;
  }

 private:
  int width_, height_;
  HDC screen_, dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  DWORD* bits_ = nullptr;
};

}  // namespace

// The first child that answers STM_GETICON is taken as the icon. Without one, the answer is 0.
UINT MessageBoxIcon(HWND box) {
  struct Known {
    LPCWSTR id;
    UINT style;
  } known[] = {{IDI_HAND, MB_ICONERROR},
               {IDI_QUESTION, MB_ICONQUESTION},
               {IDI_EXCLAMATION, MB_ICONEXCLAMATION},
               {IDI_ASTERISK, MB_ICONINFORMATION}};
  // Icon handles mean nothing in another process, so the icon static is
  // compared, as shown on the screen, with each system icon. The box is
  // lifted above other windows, and looked at until it has been drawn.
  SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  HWND iconControl = nullptr;
  for (HWND child = GetWindow(box, GW_CHILD); child && !iconControl; child = GetWindow(child, GW_HWNDNEXT))
    if (SendMessageW(child, STM_GETICON, 0, 0)) iconControl = child;
  if (!iconControl) return 0;
  const int size = GetSystemMetrics(SM_CXICON);
  const UINT style = WaitUntil(
      [&]() -> UINT {
        RECT rect;
        GetWindowRect(iconControl, &rect);
        Pixels shown(size, size);
        shown.CopyScreen(rect.left, rect.top);
        for (const auto& k : known) {
          Pixels candidate(size, size);
          // The background comes from the top-left pixel shown on screen, so the icon's
          // transparent parts match.
          candidate.DrawIconOn(LoadIconW(nullptr, k.id), shown.at(0));
          // Fewer than 5% of the pixels may differ: for a 32-pixel icon, 1024 / 20 = 51 pixels.
          if (candidate.Differences(shown) < size * size / 20) return k.style;
        }
        return 0;
      },
      2000);
  // An icon seen but not matched within two seconds is reported as MB_USERICON.
  return style ? style : MB_USERICON;
}

void PressButton(HWND dialog, int id) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

std::wstring InputBoxPrompt(HWND box) { return Text(FindControl(box, L"RPrompt")); }

// The answer is set directly as the edit's text, then the OK or cancel button is clicked by its
// control name.
void AnswerInputBox(HWND box, const std::wstring& answer, bool ok) {
  SetText(FindControl(box, L"tAntwort"), answer);
  Click(FindControl(box, ok ? L"BOk" : L"BAbbrechen"));
}

void AnswerFileDialog(HWND dialog, const std::wstring& fileName, bool open) {
  // The file name box (0x47C) is an edit, or a combo box with an edit inside.
  HWND box = GetDlgItem(dialog, 0x47C);
  HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr);
  if (!edit) {
    HWND combo = FindWindowExW(box, nullptr, L"ComboBox", nullptr);
    // With neither an edit nor a combo box inside, the box itself gets the text.
    edit = combo ? FindWindowExW(combo, nullptr, L"Edit", nullptr) : box;
  }
  SetText(edit, fileName);
  // The dialog gets the command of its OK or cancel button, as a click on that button would send.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(open ? IDOK : IDCANCEL, BN_CLICKED), 0);
}

}  // namespace driver
