/*
 * Checks the about-box texts: version, build and the change marker on button captions.
 */
#include "base/AboutTexts.h"

#include <gtest/gtest.h>

TEST(AboutTexts, VersionHasAtLeastTwoMinorDigits) {
  struct Case {
    unsigned major, minor;
    const wchar_t* expected;
  } cases[] = {
      {1, 6, L"1.06"}, {1, 0, L"1.00"}, {2, 12, L"2.12"}, {3, 123, L"3.123"}, {10, 5, L"10.05"},
  };
  // Minor versions are padded to two digits and never cut: 123 stays three digits.
  for (const auto& c : cases) EXPECT_EQ(VersionText(c.major, c.minor), c.expected) << c.major << "." << c.minor;
}

TEST(AboutTexts, BuildIsPaddedOnTheRightAndZeroReadsOneHundred) {
  struct Case {
    unsigned revision;
    const wchar_t* expected;
  } cases[] = {
      {4, L"400"}, {12, L"120"}, {0, L"100"}, {10, L"100"}, {100, L"100"}, {305, L"305"}, {1234, L"1234"},
  };
  // The revision is padded on the right to three digits, so 4 reads 400, while 10 and 0 both read
  // 100; four digits stay as they are.
  for (const auto& c : cases) EXPECT_EQ(BuildText(c.revision), c.expected) << c.revision;
}

TEST(AboutTexts, ChangeMarkerReplacesTheTrailingBlankOnce) {
  const std::wstring caption = L"&Programm-Verknüpfungen in der Datenbank löschen ";
  const std::wstring marked = L"&Programm-Verknüpfungen in der Datenbank löschen. ";
  EXPECT_FALSE(HasChangeMarker(caption));
  EXPECT_EQ(WithChangeMarker(caption), marked);
  EXPECT_TRUE(HasChangeMarker(marked));
  EXPECT_EQ(WithChangeMarker(marked), marked);  // a second click marks nothing more

  EXPECT_FALSE(HasChangeMarker(L"Ende."));
  EXPECT_FALSE(HasChangeMarker(L""));
  // A text that ends in a dot gets only the blank; the empty text gets the whole marker ". ".
  EXPECT_EQ(WithChangeMarker(L"Ende."), L"Ende. ");
  EXPECT_EQ(WithChangeMarker(L""), L". ");
}
