// The smallest window program: the yardstick for every tool's start-up.
#include "BareWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  return RunBareWindow(CreateBareWindow(instance, L"BareWindow"), show);
}
