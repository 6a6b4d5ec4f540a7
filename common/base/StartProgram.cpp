/*
 * Starts a command line as a new process in a normal window and returns at once, closing both
 * handles it gets back.
 */
#include "base/StartProgram.h"

#include <windows.h>

bool StartProgram(const std::wstring& commandLine) {
  // CreateProcessW may write into its command-line buffer, so it gets a modifiable copy.
  std::wstring buffer = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}
