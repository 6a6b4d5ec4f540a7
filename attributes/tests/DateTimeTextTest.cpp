/*
 * Checks the texts the fields show for a date and a time, and the strict readers that turn field
 * texts back into a CivilDate or a TimeOfDay and give nullopt for anything else.
 */
#include "rules/DateTimeText.h"

#include <gtest/gtest.h>

#include <optional>

TEST(DateTimeText, FieldsShowTwoDigitsAndAFourDigitYear) {
  // Day and month are padded to two digits and the year to at least four, and a longer year is not
  // cut.
  EXPECT_EQ(DateText({2004, 3, 3}), L"03.03.2004");
  EXPECT_EQ(DateText({1601, 12, 31}), L"31.12.1601");
  EXPECT_EQ(DateText({30827, 12, 31}), L"31.12.30827");  // the last file time
  EXPECT_EQ(DateText({987, 1, 1}), L"01.01.0987");
  EXPECT_EQ(TimeText({7, 5, 9}), L"07:05:09");
  EXPECT_EQ(TimeText({23, 59, 0}), L"23:59:00");
}

TEST(DateTimeText, DatesAreTheFullFormOnACalendarDayFrom1601) {
  struct Case {
    const wchar_t* text;
    std::optional<CivilDate> date;
  } cases[] = {
      {L"24.12.2004", CivilDate{2004, 12, 24}},
      {L"29.02.2004", CivilDate{2004, 2, 29}},
      {L"29.02.2000", CivilDate{2000, 2, 29}},
      {L"01.01.1601", CivilDate{1601, 1, 1}},
      {L"31.12.9999", CivilDate{9999, 12, 31}},
      {L"29.02.2005", std::nullopt},
      {L"29.02.1900", std::nullopt},
      {L"31.04.2004", std::nullopt},
      {L"32.01.2004", std::nullopt},
      {L"00.01.2004", std::nullopt},
      {L"01.13.2004", std::nullopt},
      {L"01.00.2004", std::nullopt},
      {L"31.12.1600", std::nullopt},
      {L"1...2.2004", std::nullopt},
      {L"1.1.2004", std::nullopt},
      {L"24.12.04", std::nullopt},
      {L"24-12-2004", std::nullopt},
      {L" 1.12.2004", std::nullopt},
      {L"24.12.20a4", std::nullopt},
      {L"24.12.20.4", std::nullopt},
      {L"", std::nullopt},
  };
  // ReadDate takes only dd.mm.yyyy with exactly two, two and four digits and no blanks. It must be
  // a real calendar day, where 1900 is no leap year but 2000 is, and the year must be 1601 or
  // later.
  for (const auto& c : cases) EXPECT_EQ(ReadDate(c.text), c.date) << c.text;
}

TEST(DateTimeText, TimesAreReadBetweenTheColons) {
  struct Case {
    const wchar_t* text;
    std::optional<TimeOfDay> time;
  } cases[] = {
      {L"18:30:00", TimeOfDay{18, 30, 0}},
      {L"18:30", TimeOfDay{18, 30, 0}},
      {L"8:30:15", TimeOfDay{8, 30, 15}},
      {L"8:5", TimeOfDay{8, 5, 0}},
      {L"00:00:00", TimeOfDay{0, 0, 0}},
      {L"23:59:59", TimeOfDay{23, 59, 59}},
      {L"24:00:00", std::nullopt},
      {L"12:60:00", std::nullopt},
      {L"12:00:60", std::nullopt},
      {L"1830", std::nullopt},
      {L"18", std::nullopt},
      {L"18:30:00:00", std::nullopt},
      {L"18:30:", std::nullopt},
      {L":30", std::nullopt},
      {L"018:30", std::nullopt},
      {L"18.30:00", std::nullopt},
      {L"18,30,00", std::nullopt},
      {L"-1:30", std::nullopt},
      {L"", std::nullopt},
  };
  // ReadTime takes two or three colon-separated parts of one or two digits each. Hours go up to 23
  // and minutes and seconds up to 59. A missing seconds part reads as 0, while an empty part, a
  // sign or a fourth part fails.
  for (const auto& c : cases) EXPECT_EQ(ReadTime(c.text), c.time) << c.text;
}
