/*
 * Checks the captions shown for a selected entry: the name, cut with an ellipsis when too long,
 * and the last-change date as day, month and year with leading zeros, left empty when there is no
 * date.
 */
#include "rules/SelectionDisplay.h"

#include <gtest/gtest.h>

#include <optional>

// Eighteen characters pass whole, and nineteen keep seventeen plus "...". An emoji counts as one
// character, so a name whose eighteenth character is an emoji still fits.
TEST(SelectionDisplay, NamesLongerThanEighteenCharactersAreCutToSeventeen) {
  struct Case {
    const wchar_t* text;
    const wchar_t* caption;
  } cases[] = {
      {L"Zwischenablage", L"Name: Zwischenablage"},
      {L"Achtzehn Zeichen!!", L"Name: Achtzehn Zeichen!!"},
      {L"Neunzehn Zeichen!!!", L"Name: Neunzehn Zeichen!..."},
      {L"Fünfundzwanzig Zeichen ab", L"Name: Fünfundzwanzig Ze..."},
      {L"Übersicht über alle", L"Name: Übersicht über al..."},
      {L"", L"Name: "},
      // A character beyond 16 bits counts once and is never split.
      {L"abcdefghijklmnopq\U0001F4E7", L"Name: abcdefghijklmnopq\U0001F4E7"},
      {L"abcdefghijklmnop\U0001F4E7xy", L"Name: abcdefghijklmnop\U0001F4E7..."},
      {L"abcdefghijklmnopq\U0001F4E7x", L"Name: abcdefghijklmnopq..."},
  };
  for (const auto& c : cases) EXPECT_EQ(NameCaption(c.text), c.caption) << c.text;
}

TEST(SelectionDisplay, DateIsDayMonthYearWithLeadingZeros) {
  struct Case {
    std::optional<CalendarDate> date;
    const wchar_t* caption;
  } cases[] = {
      {CalendarDate{2003, 9, 6}, L"Datum: 06.09.2003"},
      {CalendarDate{1999, 12, 31}, L"Datum: 31.12.1999"},
      {CalendarDate{1601, 1, 1}, L"Datum: 01.01.1601"},
      {std::nullopt, L"Datum: "},
  };
  for (const auto& c : cases) EXPECT_EQ(DateCaption(c.date), c.caption) << c.caption;
}
