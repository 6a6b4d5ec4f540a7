#include "rules/EntryVisibility.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(EntryVisibility, OnlyHiddenPlusArchiveIsHidden) {
  struct Case {
    std::uint32_t attributeWord;
    bool shown;
  } cases[] = {
      {34, false},          {32, true}, {35, true},  {2, true},           {33, true},
      {38, true},           {0, true},  {128, true}, {34 | 0x800, false},  // compressed
      {34 | 0x2000, false},                                                // not content indexed
      {32 | 0x800, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsEntryShown(c.attributeWord), c.shown) << c.attributeWord;
    EXPECT_EQ(IsFileShown(c.attributeWord), c.shown) << c.attributeWord;
  }
  EXPECT_TRUE(IsFileShown(std::nullopt));  // unreadable: no reason to show it hidden
}

TEST(EntryVisibility, ButtonOffersTheOppositeOfTheEntrysState) {
  EXPECT_EQ(ViewButtonFor(true).caption, L"&Verstecken");
  EXPECT_EQ(ViewButtonFor(true).tag, L"1");
  EXPECT_EQ(ViewButtonFor(false).caption, L"&Anzeigen");
  EXPECT_EQ(ViewButtonFor(false).tag, L"0");
}

TEST(EntryVisibility, ButtonTagDecidesBetweenHideAndShow) {
  const auto hide = ChangeForViewButton(L"1");
  ASSERT_TRUE(hide);
  EXPECT_FALSE(hide->show);
  EXPECT_EQ(hide->attributeWord, 34u);
  EXPECT_FALSE(hide->ticked);
  EXPECT_EQ(hide->button.caption, L"&Anzeigen");
  EXPECT_EQ(hide->button.tag, L"0");

  const auto show = ChangeForViewButton(L"0");
  ASSERT_TRUE(show);
  EXPECT_TRUE(show->show);
  EXPECT_EQ(show->attributeWord, 32u);  // an entry that was 33 comes back as 32
  EXPECT_TRUE(show->ticked);
  EXPECT_EQ(show->button.caption, L"&Verstecken");
  EXPECT_EQ(show->button.tag, L"1");

  for (const wchar_t* tag : {L"", L"2", L"1 ", L"Verstecken"}) EXPECT_FALSE(ChangeForViewButton(tag)) << tag;
}

TEST(EntryVisibility, EveryChangeAgreesWithWhatTheListReadsBack) {
  // The written word, read again by the next filling or selection, must give
  // the tick and the button that the change showed.
  for (bool wanted : {true, false}) {
    const VisibilityChange change = ChangeForTick(wanted);
    EXPECT_EQ(change.show, wanted);
    EXPECT_EQ(change.ticked, wanted);
    EXPECT_EQ(IsEntryShown(change.attributeWord), wanted);
    EXPECT_EQ(ViewButtonFor(IsEntryShown(change.attributeWord)).tag, change.button.tag);
  }
  for (const wchar_t* tag : {L"0", L"1"}) {
    const VisibilityChange change = *ChangeForViewButton(tag);
    EXPECT_EQ(IsEntryShown(change.attributeWord), change.ticked) << tag;
    EXPECT_NE(change.button.tag, tag) << tag;  // the next click undoes this one
  }
}
