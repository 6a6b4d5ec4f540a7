// KALMIRO.EXE: opens the files sent from Explorer with a program the user picks.
#include <windows.h>

#include "CommandLine.h"
#include "RootWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RootWindow root(ArgumentText(GetCommandLineW()));
  root.Run();
  return 0;
}
