/*
 * Checks the flag word that RecycleFlags builds from five yes-or-no wishes, including the
 * entry-deletion preset and the default options, against fixed expected values.
 */
#include "rules/RecycleRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RecycleRequest, FlagsFollowTheWishes) {
  struct Case {
    RecycleOptions options;
    unsigned flags;
  } cases[] = {
      {kEntryRecycling, 0x454},
      {{}, 0x414},
      {{true, true, true, true, true}, 0x140},
      {{false, true, false, false, true}, 0x10},
      {{false, false, true, true, false}, 0x504},
  };
  for (const auto& c : cases) EXPECT_EQ(RecycleFlags(c.options), c.flags) << c.flags;
}
