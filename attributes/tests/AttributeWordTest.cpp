#include "rules/AttributeWord.h"

#include <gtest/gtest.h>

namespace {

// archiv, readOnly, hidden, system
constexpr AttributeBoxes kNone{};

}  // namespace

TEST(AttributeWord, BoxesAreTickedOnlyWhenEveryBitHasABox) {
  struct Case {
    std::uint32_t word;
    StartTicks ticks;
  } cases[] = {
      {35, {{true, true, true, false}, false}},
      {39, {{true, true, true, true}, false}},
      {48, {{true, false, false, false}, true}},
      {16, {kNone, true}},
      {4, {{false, false, false, true}, false}},
      {0, {kNone, false}},
      {2080, {kNone, false}},  // archive and compressed: not even archive
      {128, {kNone, false}},
      {8192 + 2, {kNone, false}},
      {8, {kNone, false, true}},  // the greyed compressed box, for the label bit alone
      {8 + 32, {kNone, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(TicksOfAttributeWord(c.word), c.ticks) << c.word;
}

TEST(AttributeWord, UnchangedBoxesKeepTheItemsWordWithoutTheDirectoryBit) {
  struct Case {
    std::uint32_t word;
    std::uint32_t pending;
  } cases[] = {
      // clang-format off
      {35, 35}, {32, 32}, {48, 32}, {16, 0}, {0, 0}, {2080, 2080}, {128, 128},
      {8192 + 32 + 2, 8192 + 32 + 2}, {16 + 8192, 8192},
      // clang-format on
  };
  for (const auto& c : cases) {
    const AttributeBoxes ticked = TicksOfAttributeWord(c.word).boxes;
    EXPECT_EQ(PendingAttributeWord(c.word, ticked, kNone), c.pending) << c.word;
  }
}

TEST(AttributeWord, ChangedBoxesGiveTheirTicks) {
  struct Case {
    std::uint32_t word;
    AttributeBoxes ticked;
    AttributeBoxes changed;
    std::uint32_t pending;
  } cases[] = {
      // hidden ticked on an archived file, then archive unticked
      {32, {true, false, true, false}, {false, false, true, false}, 34},
      {32, {false, false, true, false}, {true, false, true, false}, 2},
      // a folder loses archive; its directory bit is never written
      {48, {false, false, false, false}, {true, false, false, false}, 0},
      // shown all unticked because of not-indexed: ticking read-only keeps
      // the hidden and archive bits the user never saw
      {8192 + 32 + 2, {false, true, false, false}, {false, true, false, false}, 8192 + 32 + 2 + 1},
      // ticked and unticked again: the user cleared what he now sees
      {8192 + 32 + 2, {false, false, false, false}, {false, false, true, false}, 8192 + 32},
      {2080, {false, false, false, false}, {true, false, false, false}, 2048},
      // "normal" means no other bit
      {128, {false, false, true, false}, {false, false, true, false}, 2},
      {128 + 8192, {false, false, false, false}, kNone, 8192},
      {33, {false, false, false, false}, {true, true, false, false}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PendingAttributeWord(c.word, c.ticked, c.changed), c.pending) << c.word;
}
