/*
 * Checks SizeText, which turns a byte count into the size label: plain bytes below 12,000, then
 * whole KB, then MB with up to two decimals. It groups and separates with the separators passed
 * in. The cases pin each threshold and rounding step, up to the largest 64-bit value.
 */
#include "rules/SizeDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(SizeDisplay, UnitsThresholdsAndGermanGrouping) {
  struct Case {
    std::uint64_t bytes;
    const wchar_t* text;
  } cases[] = {
      {0, L"0 Byte"},
      {999, L"999 Byte"},
      {5000, L"5.000 Byte"},
      {11999, L"11.999 Byte"},
      {12000, L"12 KB"},
      {12799, L"12 KB"},  // 12.499 KB
      {12800, L"13 KB"},  // 12.5 KB rounds up
      {20480, L"20 KB"},
      {25480, L"25 KB"},  // 20 KB shown and 5000 dropped: the exact sum
      {1299999, L"1.270 KB"},
      {1300000, L"1,24 MB"},
      {1572864, L"1,5 MB"},
      {2097151, L"2 MB"},  // 1.999999 MB: no lonely decimal separator
      {2097152, L"2 MB"},
      {1048576000, L"1.000 MB"},
      {1099511627776, L"1.048.576 MB"},
      {UINT64_MAX, L"17.592.186.044.416 MB"},
  };
  // Every case uses the German separators (dot for groups, comma for decimals), so the texts match
  // what the copier window shows.
  for (const auto& c : cases) EXPECT_EQ(SizeText(c.bytes, kGermanSeparators), c.text) << c.bytes;
}

TEST(SizeDisplay, SeparatorsAreTheUsers) {
  const NumberSeparators english{L",", L"."};
  EXPECT_EQ(SizeText(5000, english), L"5,000 Byte");
  EXPECT_EQ(SizeText(1300000, english), L"1.24 MB");
  // 1234567890 bytes are 1177.38 MB, so the group separator may be longer than one plain
  // character.
  EXPECT_EQ(SizeText(1234567890, NumberSeparators{L"\u2019", L"."}), L"1\u2019177.38 MB");
}
