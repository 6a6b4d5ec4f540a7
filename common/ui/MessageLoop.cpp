#include "ui/MessageLoop.h"

#include <windows.h>

namespace {

std::optional<int> exitCode;

bool IsFormWindow(HWND hwnd) {
  wchar_t name[32];
  return GetClassNameW(hwnd, name, 32) && lstrcmpW(name, L"SuiteForm") == 0;
}

void Dispatch(MSG& msg) {
  HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  if (root && IsFormWindow(root) && IsDialogMessageW(root, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

// A quit message that someone else posted ends the program as well.
void TakeQuit(const MSG& msg) {
  if (!exitCode) exitCode = static_cast<int>(msg.wParam);
}

}  // namespace

void RunMessagesUntil(const bool& done) {
  MSG msg;
  while (!done && !exitCode) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      TakeQuit(msg);
      return;
    }
    if (got < 0) return;
    Dispatch(msg);
  }
}

void RunWaitingMessages() {
  MSG msg;
  while (!exitCode && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      TakeQuit(msg);
      return;
    }
    Dispatch(msg);
  }
}

void RequestExit(int code) {
  if (exitCode) return;
  exitCode = code;
  // Wakes the loop that waits for a message, and ends the system's own
  // modal loops (message boxes, file dialogs) on the way out.
  PostQuitMessage(code);
}

std::optional<int> ExitRequested() { return exitCode; }

void ForgetExitRequest() {
  exitCode.reset();
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}
