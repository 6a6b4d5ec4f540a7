#include "forms/Wartezeit.h"

#include <windows.h>

#include "rules/Waiting.h"
#include "ui/Form.h"

double MonotonicSeconds() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void WaitSeconds(double seconds, const std::function<double()>& clock) {
  WaitSeconds(seconds, clock, [] {
    // Sleeps until a message comes, at most a moment, instead of spinning.
    MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    Form::DoEvents();
    return !Form::EndRequested();
  });
}
