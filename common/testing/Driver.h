#pragma once
// Drives the real programs of the suite from a test, the way a user does:
// start, find windows and controls by their table names, click, type, read.
#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// A started program; ended when the test lets go of it.
class Program {
 public:
  Program(const std::wstring& exePath, const std::wstring& arguments);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return process_ != nullptr; }
  DWORD id() const { return id_; }
  // The exit code, or -1 when it is still running after the timeout.
  long WaitForExit(DWORD timeoutMs = 10000);

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

// The folder of the running test program, with a trailing backslash.
std::wstring ProgramFolder();

// Asks `check` every 20 ms until its answer counts as found (true, or a
// window) or the time is up, and gives the last answer. Every wait of the
// driver and its tests is this one: the driven program works on posted input
// at its own pace.
template <typename Check>
auto WaitUntil(Check check, DWORD timeoutMs = 5000) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    auto answer = check();
    if (answer || GetTickCount64() >= end) return answer;
    Sleep(20);
  }
}

// A visible top-level window of the process with exactly this title.
HWND WaitForWindow(DWORD processId, const std::wstring& title, DWORD timeoutMs = 15000);
// The same, only message boxes (and other system dialogs).
HWND WaitForMessageBox(DWORD processId, const std::wstring& title, DWORD timeoutMs = 10000);
// True when no visible window with this title is left.
bool WaitUntilGone(DWORD processId, const std::wstring& title, DWORD timeoutMs = 10000);

// A control by the name its dialog table gives it, in any letter case (the
// names are global atoms, which keep the spelling of the program that added
// one first: "BReady" of one tool is "bReady" of another); nullptr if none.
HWND FindControl(HWND window, const std::wstring& name);

std::wstring Text(HWND hwnd);
bool IsChecked(HWND checkBox);
bool IsEnabled(HWND hwnd);
bool IsVisible(HWND hwnd);
HWND FocusOf(HWND window);
// The control with the focus once it is `expected`, or whatever has it after
// two seconds.
HWND WaitForFocus(HWND window, HWND expected);
// True once the control shows the text.
bool WaitForText(HWND control, const std::wstring& expected, DWORD timeoutMs = 5000);

// Actions. Clicks are posted, so a click that opens a modal dialog returns.
// Click takes labels and pictures that report clicks too, ClickLine check lists.
void Click(HWND control);
void ClickLine(HWND list, int index, int button = 1);  // 1 left, 2 right, 4 middle
void DoubleClickLine(HWND list, int index);
// The mouse in the middle of a control: for labels that take clicks.
void MouseClick(HWND control);
void MouseDoubleClick(HWND control);
void SetText(HWND control, const std::wstring& text);
void Type(HWND control, const std::wstring& text);  // one character message each
void PressKey(HWND control, UINT virtualKey);
void PressMnemonic(HWND control, wchar_t letter);  // Alt + letter
void Focus(HWND control);
void SetChecked(HWND checkList, int index, bool checked);
// Picks an entry of the pop-up menu the process shows: its position on each
// level, 0 for the first, through sub-menus. False when no menu opens.
bool ChooseMenuItem(DWORD processId, const std::vector<int>& path, DWORD timeoutMs = 10000);
// The folder picker the process shows: a system dialog with a folder tree.
HWND WaitForFolderPicker(DWORD processId, DWORD timeoutMs = 10000);
// Selects a folder in the picker's tree by its path (as the picker's own
// BFFM_SETSELECTION does); false when the tree does not show it then.
bool SelectFolder(HWND picker, const std::wstring& path);
// Files dropped on a control, as Explorer drops them.
void DropFiles(HWND control, const std::vector<std::wstring>& paths);

// List, combo and check-list contents and state.
std::vector<std::wstring> ListItems(HWND list);
int ListSelection(HWND list);
std::vector<int> ListSelections(HWND list);  // lists with several selection
std::vector<std::wstring> ComboItems(HWND combo);
int ComboSelection(HWND combo);
std::vector<std::wstring> CheckListItems(HWND checkList);
std::vector<bool> CheckListStates(HWND checkList);
int CheckListSelection(HWND checkList);  // -1 when no line is selected

// Message boxes: the text (line feeds kept), the icon as MB_ICON* bits, and
// a press of one of its buttons (IDOK, IDYES, IDNO, IDCANCEL).
std::wstring MessageBoxText(HWND box);
UINT MessageBoxIcon(HWND box);
void PressButton(HWND dialog, int id);

// A visible top-level window of the process whose form carries this name.
HWND WaitForForm(DWORD processId, const std::wstring& formName, DWORD timeoutMs = 10000);

// The input box of the suite (form "InputBox"): its prompt, and the answer
// typed into it with OK (or Cancel) pressed.
std::wstring InputBoxPrompt(HWND box);
void AnswerInputBox(HWND box, const std::wstring& answer, bool ok = true);

// The system's open-file dialog (find it with WaitForMessageBox by its
// title): the file name typed into it with Open (or Cancel) pressed.
void AnswerFileDialog(HWND dialog, const std::wstring& fileName, bool open = true);

}  // namespace driver
