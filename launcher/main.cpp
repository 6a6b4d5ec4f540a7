// KALMIRO.EXE: opens the files sent from Explorer with a program the user picks.
#include <windows.h>

#include "base/ArgumentText.h"
#include "forms/RootWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RootWindow root(ArgumentText(GetCommandLineW()));
  return root.Run();
}
