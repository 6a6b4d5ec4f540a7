/*
 * Measures elapsed time on a clock that wraps at midnight.
 */
#include "rules/SleepClock.h"

bool SleepIsOver(double& startSecondOfDay, double nowSecondOfDay, double seconds) {
  constexpr double kSecondsPerDay = 86400;
  if (nowSecondOfDay < startSecondOfDay) startSecondOfDay -= kSecondsPerDay;
  return nowSecondOfDay - startSecondOfDay >= seconds;
}
