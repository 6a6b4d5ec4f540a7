/*
 * Checks the texts the uploader builds: the last-response line and the messages that have a value
 * filled in.
 */
#include "rules/UploaderTexts.h"

#include <gtest/gtest.h>

#include <string>

TEST(UploaderTexts, LastResponse) {
  using namespace std::string_literals;
  struct Case {
    std::uint32_t errorWord;
    std::wstring reply;
    const wchar_t* text;
  } cases[] = {
      {0, L"", L"Ok"},
      {0, L"230 Login successful.\r\n", L"Ok"},
      {12003, L"530 Login incorrect.\r\n\0"s, L"12003 530 Login incorrect.\r\n"},
      {2, L"550 No such file.\0\0\0"s, L"2 550 No such file."},
      {4294967295u, L"", L"4294967295 "},
  };
  // Error word 0 gives Ok whatever the reply; otherwise the decimal word, a blank and the reply
  // cut at its first null character are joined.
  for (const auto& c : cases)
    EXPECT_EQ(LastResponseText(c.errorWord, c.reply), c.text) << c.errorWord << " " << c.reply;
}

TEST(UploaderTexts, ComputedMessages) {
  EXPECT_EQ(AnimationFailedText(L"SEARCHING"),
            L"Die Sequenz(en) mit benutzter ResID konnten nicht geladen werden ... \nResource-ID angegeben: SEARCHING");
  EXPECT_EQ(StagingFolderFailedText(L"C:\\Daten\\Brisquel\\Peltrix"),
            L"Der Ordner \"C:\\Daten\\Brisquel\\Peltrix\" konnte nicht angelegt werden. \n"
            L"Es wurden keine Dateien übertragen. ");
  // An empty folder path picks the wording for a missing application-data folder.
  EXPECT_EQ(StagingFolderFailedText(L""),
            L"Der Ordner für Anwendungsdaten wurde nicht gefunden, daher konnte der Ordner \"Brisquel\\Peltrix\" "
            L"nicht angelegt werden. \nEs wurden keine Dateien übertragen. ");
  // The caption is the name directly followed by the fixed text, with no separator.
  EXPECT_EQ(SecondInstanceCaption(L"Peltrix"), L"PeltrixZweite Instanz");
}
