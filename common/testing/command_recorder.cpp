// A program for end-to-end tests: writes the command line it
// was started with (UTF-16) into the file that RECORDED_COMMAND_LINE names.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t file[MAX_PATH];
  if (!GetEnvironmentVariableW(L"RECORDED_COMMAND_LINE", file, MAX_PATH)) return 1;
  const wchar_t* line = GetCommandLineW();
  HANDLE out = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return 2;
  DWORD written = 0;
  WriteFile(out, line, static_cast<DWORD>(lstrlenW(line) * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(out);
  return 0;
}
