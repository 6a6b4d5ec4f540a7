/*
 * Checks when a wait counted in seconds since midnight is over, including a start that is moved
 * back a day when the clock wraps.
 */
#include "rules/SleepClock.h"

#include <gtest/gtest.h>

TEST(SleepClock, EndsWhenTheSecondsHavePassed) {
  double start = 3600;
  EXPECT_FALSE(SleepIsOver(start, 3600, 1));
  EXPECT_FALSE(SleepIsOver(start, 3600.9, 1));
  EXPECT_TRUE(SleepIsOver(start, 3601, 1));
  EXPECT_EQ(start, 3600);
  EXPECT_TRUE(SleepIsOver(start, 3600, 0));
}

TEST(SleepClock, CountsOnAcrossMidnight) {
  double start = 86399.5;  // 23:59:59.5
  EXPECT_FALSE(SleepIsOver(start, 86399.9, 1));
  // At 0.25 the clock has wrapped, so 86400 is taken off the start once, giving -0.5; 0.5 is then
  // a full second on.
  EXPECT_FALSE(SleepIsOver(start, 0.25, 1));
  EXPECT_EQ(start, -0.5);
  EXPECT_FALSE(SleepIsOver(start, 0.4, 1));  // the start is moved back only once
  EXPECT_EQ(start, -0.5);
  EXPECT_TRUE(SleepIsOver(start, 0.5, 1));
}
