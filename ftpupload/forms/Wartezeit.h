#pragma once
// Waiting a few seconds while the windows go on: the upload run gives the
// server time between its steps, and the wait window can be closed meanwhile.
#include <functional>

// Seconds on a clock that only moves forward.
double MonotonicSeconds();

// Returns once `seconds` have passed on `clock`, letting the waiting window
// events run meanwhile, or at once when the program's end is requested.
void WaitSeconds(double seconds, const std::function<double()>& clock = MonotonicSeconds);
