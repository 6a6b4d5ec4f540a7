/*
 * Checks how a program's display name is picked, replaced by a rename and excluded as an operating
 * system part.
 */
#include "rules/DisplayName.h"

#include <gtest/gtest.h>

// ProductNameFirst never falls back to the description: with an empty product it goes straight to
// the file name. In these cases only an .exe ending is cut, so "Bildbetrachter.jpeg" and "a.b"
// stay whole and ".exe" alone gives nothing.
TEST(DisplayName, FirstNonEmptySourceInTheOperationsOrder) {
  using enum DisplayNameOrder;
  struct Case {
    DisplayNameOrder order;
    const wchar_t* product;
    const wchar_t* description;
    const wchar_t* fileName;
    const wchar_t* expected;
  } cases[] = {
      {ProductNameFirst, L"Office", L"Textverarbeitung", L"winword.exe", L"Office"},
      {ProductNameFirst, L"", L"Textverarbeitung", L"winword.exe", L"winword"},
      {DescriptionFirst, L"Office", L"Textverarbeitung", L"winword.exe", L"Textverarbeitung"},
      {DescriptionFirst, L"Office", L"", L"winword.exe", L"Office"},
      {DescriptionFirst, L"", L"", L"winword.exe", L"winword"},
      {DescriptionFirst, L"", L"", L"Bildbetrachter.jpeg", L"Bildbetrachter.jpeg"},
      {ProductNameFirst, L"", L"", L"werkzeug", L"werkzeug"},
      {ProductNameFirst, L"", L"", L"a.b", L"a.b"},
      {ProductNameFirst, L"", L"", L".exe", L""},
      {ProductNameFirst, L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayName(c.order, c.product, c.description, c.fileName), c.expected)
        << static_cast<int>(c.order) << " " << c.product << "/" << c.description << "/" << c.fileName;
  }
}

// An empty rename leaves the display name as it is.
TEST(DisplayName, ANonEmptyRenameReplaces) {
  EXPECT_EQ(Renamed(L"Textverarbeitung", L"Meine Briefe"), L"Meine Briefe");
  EXPECT_EQ(Renamed(L"Textverarbeitung", L""), L"Textverarbeitung");
}

// The phrase "Betriebssystem Microsoft" matches in any case and anywhere in the name, but only
// with one space; the single word or a double space fails.
TEST(DisplayName, OperatingSystemComponentsAreExcluded) {
  for (const wchar_t* name : {L"Betriebssystem Microsoft® Windows®", L"Betriebssystem Microsoft",
                              L"BETRIEBSSYSTEM MICROSOFT® WINDOWS®", L"Teil von Betriebssystem microsoft Windows"}) {
    EXPECT_TRUE(IsExcludedSystemProgram(name)) << name;
  }
  for (const wchar_t* name : {L"Microsoft Word", L"Betriebssystem", L"Betriebssystem  Microsoft", L""}) {
    EXPECT_FALSE(IsExcludedSystemProgram(name)) << name;
  }
}
