/*
 * Tests the small text helpers, many of them with edge cases: embedded NULs, characters beyond 16
 * bits that take two UTF-16 units, empty strings, and backslashes or quotes at the ends.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

// The s suffix makes std::wstring literals that keep the embedded NUL. A plain literal, as on the
// last line, ends at the NUL anyway.
TEST(Text, CutAtNulKeepsWhatComesBeforeTheFirstNul) {
  EXPECT_EQ(CutAtNul(L"word.exe\0rest"s), L"word.exe");
  EXPECT_EQ(CutAtNul(L"\0rest"s), L"");
  EXPECT_EQ(CutAtNul(L"word.exe"), L"word.exe");
}

// A surrogate pair counts as one character, and FirstCharacters never splits one, so the first two
// characters of "\U0001F4E7xy" take three UTF-16 units.
TEST(Text, ACharacterBeyondSixteenBitsCountsAndCutsAsOne) {
  struct Case {
    const wchar_t* text;
    std::size_t count;
    const wchar_t* firstTwo;
  } cases[] = {
      {L"", 0, L""},
      {L"Äb", 2, L"Äb"},
      {L"Brief", 5, L"Br"},
      {L"\U0001F4E7xy", 3, L"\U0001F4E7x"},
      {L"x\U0001F4E7y", 3, L"x\U0001F4E7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharacterCount(c.text), c.count) << c.text;
    EXPECT_EQ(FirstCharacters(c.text, 2), c.firstTwo) << c.text;
  }
  // A lone surrogate is a character of its own.
  const std::wstring lone(1, static_cast<wchar_t>(0xD83D));
  EXPECT_EQ(CharacterCount(lone + L"a"), 2u);
  EXPECT_EQ(FirstCharacters(lone + L"a", 1), lone);
}

// The order goes by code point, not UTF-16 unit. U+1F4E7 is stored as 0xD83D 0xDCE7, which is
// below 0xFFFD as a unit, yet it must sort after U+FFFD. A prefix sorts before the longer text.
TEST(Text, CodePointOrderPutsCharactersBeyondSixteenBitsLast) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool before;
  } cases[] = {
      {L"A", L"B", true},
      {L"B", L"A", false},
      {L"A", L"A", false},
      {L"A", L"AB", true},
      {L"AB", L"A", false},
      {L"", L"A", true},
      {L"Z", L"Ä", true},
      {L"\uFFFD", L"\U0001F4E7", true},
      {L"\U0001F4E7", L"\uFFFD", false},  // a pair's first unit is smaller, its code point is not
  };
  for (const auto& c : cases) EXPECT_EQ(CodePointsBefore(c.a, c.b), c.before) << c.a << L" " << c.b;
}

// Even an empty path gets a backslash.
TEST(Text, WithBackslashAddsOneOnlyWhereNoneEnds) {
  EXPECT_EQ(WithBackslash(L"C:\\Windows"), L"C:\\Windows\\");
  EXPECT_EQ(WithBackslash(L"C:\\"), L"C:\\");
  EXPECT_EQ(WithBackslash(L""), L"\\");
}

// Only '0' to '9' count, so an empty text passes and other scripts' digits fail.
TEST(Text, AllDigitsAcceptsOnlyTheTenDigits) {
  EXPECT_TRUE(AllDigits(L"0123456789"));
  EXPECT_TRUE(AllDigits(L""));
  EXPECT_FALSE(AllDigits(L"12a"));
  EXPECT_FALSE(AllDigits(L" 12"));
  EXPECT_FALSE(AllDigits(L"\x0663"));  // an Arabic-Indic three
}

// Only one backslash is taken off, so "\\\\" at the end leaves one.
TEST(Text, WithoutBackslashTakesOnlyTheLastOne) {
  EXPECT_EQ(WithoutBackslash(L"C:\\Ziel\\"), L"C:\\Ziel");
  EXPECT_EQ(WithoutBackslash(L"C:\\Ziel\\\\"), L"C:\\Ziel\\");
  EXPECT_EQ(WithoutBackslash(L"C:\\Ziel"), L"C:\\Ziel");
  EXPECT_EQ(WithoutBackslash(L""), L"");
}

// Only the blank character is trimmed; tabs stay.
TEST(Text, TrimBlanksRemovesOnlyBlanksAtTheEnds) {
  EXPECT_EQ(TrimBlanks(L"  html /neu  "), L"html /neu");
  EXPECT_EQ(TrimBlanks(L"\tText\t"), L"\tText\t");
  EXPECT_EQ(TrimBlanks(L"   "), L"");
  EXPECT_EQ(TrimBlanks(L""), L"");
}

// One quote is taken from each end on its own, so a lone opening quote is also removed, and "\""
// becomes empty.
TEST(Text, WithoutQuotesTakesOneQuoteFromEachEnd) {
  EXPECT_EQ(WithoutQuotes(L"\"C:\\Daten\\Brief.doc\""), L"C:\\Daten\\Brief.doc");
  EXPECT_EQ(WithoutQuotes(L"\"\"zwei\"\""), L"\"zwei\"");
  EXPECT_EQ(WithoutQuotes(L"\"offen"), L"offen");
  EXPECT_EQ(WithoutQuotes(L"\""), L"");
  EXPECT_EQ(WithoutQuotes(L"ohne"), L"ohne");
}

// Entries are joined with single NULs and the list ends with a second NUL. Empty entries are
// skipped, an entry is cut at its own NUL so it cannot end the list early, and no entries give a
// single NUL.
TEST(Text, ShellPathListsEndInNulsAndCannotEndEarly) {
  using namespace std::string_literals;
  struct Case {
    std::vector<std::wstring> paths;
    std::wstring list;
  } cases[] = {
      {{L"C:\\SendTo\\Brief.lnk"}, L"C:\\SendTo\\Brief.lnk\0\0"s},
      {{L"C:\\SendTo\\a.lnk", L"C:\\SendTo\\b.lnk"}, L"C:\\SendTo\\a.lnk\0C:\\SendTo\\b.lnk\0\0"s},
      {{L"C:\\SendTo\\a.lnk", L"", L"C:\\SendTo\\b.lnk"}, L"C:\\SendTo\\a.lnk\0C:\\SendTo\\b.lnk\0\0"s},
      {{L"C:\\SendTo\\a.lnk\0C:\\Wichtig"s}, L"C:\\SendTo\\a.lnk\0\0"s},
      {{}, L"\0"s},
  };
  for (const auto& c : cases) EXPECT_EQ(ShellPathList(c.paths), c.list) << c.paths.size();
}
