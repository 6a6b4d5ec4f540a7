/*
 * Checks the text forms of entry details: attribute bits as letters, sizes as plain decimal
 * numbers, and file times as weekday, date and time.
 */
#include "rules/EntryDetails.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(EntryDetails, AttributeLettersInTheirOrderWithSingleBlanks) {
  struct Case {
    std::uint32_t attributes;
    const wchar_t* letters;
  } cases[] = {
      {0x21, L"W A"}, {0x80, L"N"},
      {0x10, L"D"},   {0x820, L"A C"},
      {0x800, L"C"},  {0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x80 | 0x100 | 0x800, L"W H S D A N T C"},
      {0x0, L""},     {0x8 | 0x40 | 0x200 | 0x400 | 0x1000, L""},  // bits without a letter
  };
  // Letters follow ascending bit order, so 0x820 gives "A C" because 0x20 precedes 0x800;
  // unlettered bits add nothing.
  for (const auto& c : cases) EXPECT_EQ(AttributeLetters(c.attributes), c.letters) << c.attributes;
}

TEST(EntryDetails, SizeInDecimalBeyondFourGigabytes) {
  EXPECT_EQ(SizeText(0), L"0");
  EXPECT_EQ(SizeText(4096), L"4096");
  EXPECT_EQ(SizeText(5'000'000'000), L"5000000000");
}

TEST(EntryDetails, FormatFileTime) {
  struct Case {
    std::uint64_t fileTime;
    const wchar_t* text;
  } cases[] = {
      {133540168790000000, L"Mo 4.3.2024 um 9:07"},  // 09:07:59: seconds are not shown
      {133539342000000000, L"So 3.3.2024 um 10:10"},
      {133537247400000000, L"Do 29.2.2024 um 23:59"},
      {133484976000000000, L"So 31.12.2023 um 12:00"},
      {125911587000000000, L"Sa 1.1.2000 um 0:05"},
      {116444736000000000, L"Do 1.1.1970 um 0:00"},
      {0, L"Mo 1.1.1601 um 0:00"},
      {2650467743999999990, L"Fr 31.12.9999 um 23:59"},
      {0x7FFFFFFFFFFFFFFF, L"Do 14.9.30828 um 2:48"},
      {0x8000000000000000, L""},
      {0xFFFFFFFFFFFFFFFF, L""},
  };
  // File times count 100-nanosecond ticks from 1601, so 0 is 1.1.1601; values with the top bit set
  // give empty text.
  for (const auto& c : cases) EXPECT_EQ(FormatFileTime(c.fileTime), c.text) << c.fileTime;
}
