#include "rules/Waiting.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A clock that moves on by a fixed step each time it is read.
struct SteppingClock {
  double time = 1000;
  double step;
  int reads = 0;
  double operator()() {
    ++reads;
    double now = time;
    time += step;
    return now;
  }
};

}  // namespace

TEST(Waiting, LetsEventsRunUntilTheSecondsHavePassed) {
  struct Case {
    double seconds;
    double step;
    int runs;
  } cases[] = {
      {1, 0.3, 3},  // 0.3, 0.6, 0.9 are short of 1; 1.2 is not
      {2, 0.5, 3},  // 0.5, 1.0, 1.5; 2.0 ends it exactly
      {1, 5, 0},    // the first look after the start is late enough
      {0.5, 0.125, 3},
  };
  for (const auto& c : cases) {
    SteppingClock clock{.step = c.step};
    int runs = 0;
    WaitSeconds(c.seconds, std::ref(clock), [&runs] {
      ++runs;
      return true;
    });
    EXPECT_EQ(runs, c.runs) << c.seconds << " in steps of " << c.step;
  }
}

TEST(Waiting, NothingToWaitForRunsNoEvents) {
  for (double seconds : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    SteppingClock clock{.step = 0};  // a clock that stands still would never end a real wait
    int runs = 0;
    WaitSeconds(seconds, std::ref(clock), [&runs] {
      ++runs;
      return true;
    });
    EXPECT_EQ(runs, 0) << seconds;
    EXPECT_EQ(clock.reads, 1) << seconds;
  }
}

TEST(Waiting, AnEventThatEndsTheProgramEndsTheWait) {
  SteppingClock clock{.step = 0.1};
  int runs = 0;
  WaitSeconds(2, std::ref(clock), [&runs] { return ++runs < 3; });
  EXPECT_EQ(runs, 3);
}
