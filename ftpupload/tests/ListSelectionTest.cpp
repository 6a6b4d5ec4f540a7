/*
 * Checks LineToActOn against a table of a current index and each line's selected flag. It expects
 * the current line when it is selected, else the first selected line, else none, even when the
 * current index is -1 or past the end.
 */
#include "rules/ListSelection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

TEST(ListSelection, OnlyASelectedLineIsActedOn) {
  struct Case {
    int current;
    std::vector<bool> selected;
    std::optional<int> line;
  } cases[] = {
      {2, {false, false, true, false}, 2},
      {2, {true, false, true, true}, 2},
      // The current line was just deselected: another selected one, or none.
      {2, {false, true, false, true}, 1},
      {2, {false, false, false, false}, std::nullopt},
      {-1, {false, false, true}, 2},
      {-1, {false, false}, std::nullopt},
      {5, {true}, 0},
      {0, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    // The current index and the line count are streamed so a failing row can be told apart.
    EXPECT_EQ(LineToActOn(c.current, c.selected), c.line) << c.current << " of " << c.selected.size();
  }
}
