// ORBELKA.EXE: copies or moves the items sent from Explorer into a folder.
#include <windows.h>

#include "base/ArgumentText.h"
#include "forms/RootWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RootWindow root(ArgumentText(GetCommandLineW()));
  return root.Run();
}
