// PELTRIX.EXE: puts the files sent from Explorer onto the user's FTP server.
#include <windows.h>

#include "base/ArgumentText.h"
#include "forms/RootWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RootWindow root(ArgumentText(GetCommandLineW()));
  return root.Run();
}
