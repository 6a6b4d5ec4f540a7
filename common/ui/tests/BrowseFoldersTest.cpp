/*
 * Checks ChosenFolderPath case by case. A non-empty found path comes back unchanged. With none, a
 * display name ending in a drive such as "(X:)" yields that drive's root, and any other name
 * yields the empty text.
 */
#include "ui/BrowseFolders2k.h"

#include <gtest/gtest.h>

TEST(BrowseFolders, ADisplayNameWithAColonNamesADrive) {
  struct Case {
    const wchar_t* displayName;
    const wchar_t* foundPath;
    const wchar_t* expected;
  } cases[] = {
      {L"Daten", L"C:\\Daten", L"C:\\Daten"},          {L"Lokaler Datenträger (C:)", L"", L"C:\\"},
      {L"Lokaler Datenträger (C:)", L"C:\\", L"C:\\"}, {L"Archiv (\\\\server) (X:)", L"", L"X:\\"},
      {L":seltsam", L"C:\\:seltsam", L"C:\\:seltsam"}, {L"Abbruch", L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChosenFolderPath(c.displayName, c.foundPath), c.expected) << c.displayName;
}
