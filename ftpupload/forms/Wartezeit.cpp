#include "forms/Wartezeit.h"

#include <windows.h>

#include <chrono>

#include "rules/Waiting.h"
#include "ui/Form.h"

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WaitSeconds(double seconds, const std::function<double()>& clock) {
  WaitSeconds(seconds, clock, [] {
    // Sleeps until a message comes, at most a moment, instead of spinning.
    MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    Form::DoEvents();
    return !Form::EndRequested();
  });
}
