/*
 * Checks how a chosen path splits, which choices are usable, and the exact text of both messages.
 */
#include "rules/ChosenFile.h"

#include <gtest/gtest.h>

// Covers a deep folder, a drive root, a bare name that gets the folder "\" and a trailing
// backslash that leaves the name empty.
TEST(ChosenFile, PathSplitsIntoFolderWithBackslashAndName) {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
  } cases[] = {
      {L"C:\\Tools\\calc.exe", L"C:\\Tools\\", L"calc.exe"},
      {L"C:\\Dokumente und Einstellungen\\Anna\\Startmenü\\Programme\\Brief.lnk",
       L"C:\\Dokumente und Einstellungen\\Anna\\Startmenü\\Programme\\", L"Brief.lnk"},
      {L"C:\\calc.exe", L"C:\\", L"calc.exe"},
      {L"calc.exe", L"\\", L"calc.exe"},
      {L"C:\\Tools\\", L"C:\\Tools\\", L""},
  };
  for (const auto& c : cases) {
    const ChosenFile chosen = ChosenFileOf(c.path);
    EXPECT_EQ(chosen.folder, c.folder) << c.path;
    EXPECT_EQ(chosen.name, c.name) << c.path;
  }
}

// Five characters is the boundary: "C:\" with "ab" passes, with "a" fails, and an empty name fails
// whatever the folder.
TEST(ChosenFile, OnlyANamedChoiceOfFiveCharactersOrMoreIsUsable) {
  struct Case {
    ChosenFile chosen;
    bool usable;
  } cases[] = {
      {{L"C:\\Tools\\", L"calc.exe"}, true},
      {{L"C:\\", L"ab"}, true},
      {{L"C:\\", L"a"}, false},
      {{L"C:\\Tools\\", L""}, false},
      {{L"\\", L"\U0001F4E7xy"}, false},  // four characters, whatever the width
                                          // of wchar_t
      {{L"\\", L"\U0001F4E7xyz"}, true},
  };
  // Each failure prints folder and name so the failing case can be seen.
  for (const auto& c : cases) EXPECT_EQ(IsUsableChoice(c.chosen), c.usable) << c.chosen.folder << c.chosen.name;
}

TEST(ChosenFile, MessagesNameTheChosenFile) {
  const ChosenFile program = ChosenFileOf(L"C:\\Tools\\calc.exe");
  EXPECT_EQ(NotLinkedMessage(program), L"Keine Verknüpfung erstellt: C:\\Tools\\calc.exe");

  const ChosenFile shortcut = ChosenFileOf(L"C:\\Startmenü\\Brief an Anna.lnk");
  // The doubled apostrophes are literal text of the message, and the path follows a line holding
  // one blank.
  EXPECT_EQ(CopyFailedMessage(shortcut),
            L"Die Verknüpfung Brief an Anna.lnk konnte nicht in den Ordner ''Senden an'' kopiert werden.\n \n"
            L"C:\\Startmenü\\Brief an Anna.lnk");
}
