/*
 * Checks TimerRefresh, which turns the number of listed entries and the target text into the state
 * of the Ok button and of the count label. The cases show that any non-empty target enables Ok,
 * even a single blank, and that without entries Ok stays disabled and the count is hidden even
 * though its text is still formed.
 */
#include "rules/ReadyState.h"

#include <gtest/gtest.h>

// The blank target shows that any text, even one that cannot be a folder, enables Ok.
TEST(ReadyState, OkNeedsItemsAndATargetAndTheCountShowsOnlyWithItems) {
  struct Case {
    std::size_t entries;
    const wchar_t* target;
    bool readyEnabled;
    bool countVisible;
    const wchar_t* countText;
  } cases[] = {
      {0, L"C:\\Ablage", false, false, L"0 Datei(en)"},
      {1, L"", false, true, L"1 Datei(en)"},
      {1, L" ", true, true, L"1 Datei(en)"},
      {2000, L"C:\\Ablage", true, true, L"2000 Datei(en)"},
  };
  for (const auto& c : cases) {
    const ReadyState state = TimerRefresh(c.entries, c.target);
    EXPECT_EQ(state.readyEnabled, c.readyEnabled) << c.entries << " " << c.target;
    EXPECT_EQ(state.countVisible, c.countVisible) << c.entries;
    EXPECT_EQ(state.countText, c.countText) << c.entries;
  }
}
