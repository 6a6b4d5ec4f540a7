#pragma once
// The short waits of the upload run, during which the windows stay
// responsive (the wait window may be closed to cancel).
#include <functional>

// Lets events run until `seconds` have passed on the monotonic clock `now`
// (in seconds). A wall clock would end a wait at once or never when the
// time of day jumps; a monotonic one cannot. With nothing to wait for (0,
// less, or not a number) it returns after one look at the clock without
// letting events run. `letEventsRun` answers whether to go on waiting: an
// event that ends the program ends the wait too.
void WaitSeconds(double seconds, const std::function<double()>& now, const std::function<bool()>& letEventsRun);
