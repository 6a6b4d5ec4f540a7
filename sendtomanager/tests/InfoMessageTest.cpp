/*
 * Checks when the info switch is recognised and how the information text is built: bare line
 * feeds, exactly two of them, and three pieces with fixed starts, the first piece holding two
 * paragraphs run together.
 */
#include "rules/InfoMessage.h"

#include <gtest/gtest.h>

#include <string>

// The arguments must equal the switch exactly, with no other case, spaces, quotes or further
// arguments.
TEST(InfoMessage, OnlyTheExactSwitchAsksForIt) {
  EXPECT_TRUE(IsInfoSwitch(L"/info"));
  for (const wchar_t* arguments :
       {L"/INFO", L"/Info", L"/info C:\\Brief.lnk", L"/info ", L" /info", L"\"/info\"", L"info", L""}) {
    EXPECT_FALSE(IsInfoSwitch(arguments)) << arguments;
  }
}

TEST(InfoMessage, FourParagraphsWithTheFirstTwoRunningOn) {
  const std::wstring text = InfoMessage();
  EXPECT_EQ(text.find(L'\r'), std::wstring::npos);

  const auto firstBreak = text.find(L'\n');
  const auto secondBreak = text.find(L'\n', firstBreak + 1);
  ASSERT_NE(secondBreak, std::wstring::npos);
  EXPECT_EQ(text.find(L'\n', secondBreak + 1), std::wstring::npos);

  // The opening must hold both the Control Panel sentence and the add-on sentence, which shows
  // that these two share one line.
  const std::wstring opening = text.substr(0, firstBreak);
  EXPECT_TRUE(opening.starts_with(L"In der Systemsteuerung wurde ein neues Element ")) << opening;
  EXPECT_NE(opening.find(L"(beispielsweise auf dem Desktop). Zusätzlich haben wir Ihnen nützliche Addon's eingefügt"),
            std::wstring::npos)
      << opening;
  EXPECT_TRUE(text.substr(firstBreak + 1).starts_with(L"Einige Addon's benötigen Admin-Rechte"));
  EXPECT_TRUE(text.substr(secondBreak + 1).starts_with(L"Alle Addon's liegen im lokalen Benutzerordner"));
}
