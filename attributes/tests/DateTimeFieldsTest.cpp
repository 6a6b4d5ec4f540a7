/*
 * Checks how short date and time texts are completed, and what happens when the user leaves either
 * field. ExpandedDate and ExpandedTime only rewrite the text. CheckDateField and CheckTimeField
 * also read it and return the text to show together with a warning, which is empty when none is
 * due.
 */
#include "rules/DateTimeFields.h"

#include <gtest/gtest.h>

namespace {

// The trailing blanks belong to both warnings and must match exactly.
constexpr wchar_t kDateWarning[] = L"Die Änderungen am Datum sind fehlerhaft oder unvollständig.    ";
constexpr wchar_t kTimeWarning[] = L"Die Änderungen an der Uhrzeit sind fehlerhaft oder unvollständig.    ";

}  // namespace

TEST(DateTimeFields, ShortDatesAreCompletedByLengthAndPoint) {
  struct Case {
    const wchar_t* text;
    const wchar_t* expanded;
  } cases[] = {
      {L"24.12.04", L"24.12.2004"},
      {L"24.12.50", L"24.12.1950"},
      {L"24.12.49", L"24.12.2049"},
      {L"1.1.2004", L"1...2.2004"},  // read as dd.mm.yy
      {L"24122004", L"24.12.2004"},
      {L"24.12", L"24.12.2007"},
      {L"241204", L"24.12.2004"},
      {L"010199", L"01.01.1999"},
      {L"311249", L"31.12.2049"},
      {L"010150", L"01.01.1950"},
      {L"2412", L"24.12.2007"},
      {L"1.1.04", L"1.1.04"},  // six characters with a point
      {L"1.12.", L"1.12."},    // five, but the first point is not the third character
      {L"24.1.", L"24.1..2007"},
      {L"24.12.2004", L"24.12.2004"},
      {L"2.4.", L"2.4."},
      {L"241", L"241"},
      {L"", L""},
  };
  // The second argument is the year given to texts that have only a day and a month. Eight
  // characters with a point are cut by position as dd.mm.yy, so "1.1.2004" gives day "1.", month
  // ".2" and year "04", which becomes 2004. Two-digit years 50 to 99 go to the 1900s and 00 to 49
  // to the 2000s.
  for (const auto& c : cases) EXPECT_EQ(ExpandedDate(c.text, 2007), c.expanded) << c.text;
  // A year below 1000 is padded to four digits, so 987 gives "0987".
  EXPECT_EQ(ExpandedDate(L"0101", 987), L"01.01.0987");
}

TEST(DateTimeFields, LeavingTheDateFieldKeepsADateElseWarnsAndPutsToday) {
  const CivilDate today{2007, 8, 6};
  struct Case {
    const wchar_t* text;
    FieldCheck check;
  } cases[] = {
      {L"241204", {L"24.12.2004", L""}},
      {L"29.02.2004", {L"29.02.2004", L""}},
      {L"2902", {L"06.08.2007", kDateWarning}},  // 2007 is no leap year
      {L"", {L"", L""}},                         // refused at Ok only
      {L"29.02.2005", {L"06.08.2007", kDateWarning}},
      {L"31.04.2004", {L"06.08.2007", kDateWarning}},
      {L"1.1.2004", {L"06.08.2007", kDateWarning}},
      {L"1.1.04", {L"06.08.2007", kDateWarning}},
      {L"24.12.1600", {L"06.08.2007", kDateWarning}},
      {L"Heiligabend", {L"06.08.2007", kDateWarning}},
  };
  // A text that still does not read as a date after completion is replaced by today's date with a
  // warning. This includes text that completion left unchanged and a 29 February completed with a
  // year that is not a leap year. An empty field passes here.
  for (const auto& c : cases) EXPECT_EQ(CheckDateField(c.text, today), c.check) << c.text;
}

TEST(DateTimeFields, LeavingTheTimeFieldKeepsATimeElseWarnsAndKeepsTheText) {
  struct Case {
    const wchar_t* text;
    FieldCheck check;
  } cases[] = {
      {L"183000", {L"18:30:00", L""}},
      {L"18:30:00", {L"18:30:00", L""}},
      {L"18:30", {L"18:30", L""}},
      {L"8:30", {L"8:30", L""}},
      {L"1830", {L"1830", kTimeWarning}},
      {L"253000", {L"253000", kTimeWarning}},      // the typed text, not 25:30:00
      {L"18,30,00", {L"18,30,00", kTimeWarning}},  // pasted: no key turned the commas
      {L"18.30", {L"18.30", kTimeWarning}},
      {L"", {L"", kTimeWarning}},
  };
  // Only six digits are turned into a time, and without a range check, so "253000" fails the
  // reading and is shown as typed. Unlike an empty date, an empty time warns.
  for (const auto& c : cases) EXPECT_EQ(CheckTimeField(c.text), c.check) << c.text;
  // Six characters are expanded only when every one of them is a digit.
  EXPECT_EQ(ExpandedTime(L"18300a"), L"18300a");
  EXPECT_EQ(ExpandedTime(L"18:300"), L"18:300");
}
