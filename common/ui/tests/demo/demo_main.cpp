// The demo dialog as a program: DEMO.EXE [RESULT-FILE]
#include <windows.h>

#include "demo/DemoDialog.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  DemoDialog dialog(commandLine && *commandLine ? commandLine : L"");
  return dialog.Run();
}
