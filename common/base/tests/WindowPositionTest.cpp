/*
 * Tests reading a stored window position from text, and the rule that a position of zero means the
 * window is centred.
 */
#include "base/WindowPosition.h"

#include <gtest/gtest.h>

// Only optionally signed whole numbers that fit an int are taken. Anything else, overflow
// included, gives 0.
TEST(WindowPosition, OnlyWholeNumbersAreStoredPositions) {
  struct Case {
    const wchar_t* text;
    int position;
  } cases[] = {
      {L"1440", 1440},
      {L"-300", -300},
      {L"+15", 15},
      {L"0", 0},
      {L"", 0},
      {L"abc", 0},
      {L"12a", 0},
      {L"1.5", 0},
      {L"-", 0},
      {L"99999999999", 0},
      {L"2147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredPosition(c.text), c.position) << c.text;
}

// Zero centres the window: (19200 - 7200) / 2 = 6000. Text that is not a number reads as 0, so it
// centres too: (15360 - 6000) / 2 = 4680.
TEST(WindowPosition, ZeroCentresAndAnyOtherEdgeIsKept) {
  EXPECT_EQ(CentredOrStored(0, 19200, 7200), 6000);
  EXPECT_EQ(CentredOrStored(StoredPosition(L"links"), 15360, 6000), 4680);
  EXPECT_EQ(CentredOrStored(2880, 19200, 7200), 2880);
  EXPECT_EQ(CentredOrStored(-1500, 19200, 7200), -1500);
}
