// TESSAVIN.EXE: shows and hides the entries of Explorer's "Senden an" menu.
#include <windows.h>

#include "base/ArgumentText.h"
#include "forms/RootWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RootWindow root(ArgumentText(GetCommandLineW()));
  return root.Run();
}
