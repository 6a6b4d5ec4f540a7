// QUANDRIL.EXE: shows the name, the time of the last change and the
// attributes of the item sent from Explorer, and writes the changes back.
#include <windows.h>

#include "base/ArgumentText.h"
#include "forms/RootWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RootWindow root(ArgumentText(GetCommandLineW()));
  return root.Run();
}
