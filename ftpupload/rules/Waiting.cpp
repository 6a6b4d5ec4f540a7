/*
 * Polls the given clock and lets events run between looks, until the wait has elapsed or
 * letEventsRun says to stop.
 */
#include "rules/Waiting.h"

void WaitSeconds(double seconds, const std::function<double()>& now, const std::function<bool()>& letEventsRun) {
  const double start = now();
  if (!(seconds > 0)) return;
  while (!(now() - start >= seconds))
    if (!letEventsRun()) return;
}
