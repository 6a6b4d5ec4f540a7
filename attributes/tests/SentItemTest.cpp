// The sent item on disk: real files and folders in a zone of UTC+1 without
// daylight saving (TZ of the test).
#include "store/SentItem.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "SentItemFixtures.h"
#include "testing/TempFolder.h"

// Bias -60 means local time is UTC plus 60 minutes, and a DaylightDate month of 0 means the zone
// has no daylight saving; the hours expected in the other tests rely on both.
TEST(SentItem, TheZoneOfTheTestIsUtcPlusOneWithoutDaylightSaving) {
  TIME_ZONE_INFORMATION zone;
  GetTimeZoneInformation(&zone);
  EXPECT_EQ(zone.Bias, -60);
  EXPECT_EQ(zone.DaylightDate.wMonth, 0);
}

TEST(SentItem, ShowsTheLocalTimeOfTheLastChangeAndTheAttributeWord) {
  TempFolder folder;
  const std::wstring file = MakeFile(folder / L"brief.doc");
  SetAllTimes(file, UtcTime(2004, 3, 3, 6, 5, 9));
  SetFileAttributesW(file.c_str(), 35);
  const SentItem item = ReadSentItem(file);
  ASSERT_TRUE(item.lastChange);
  EXPECT_EQ(item.lastChange->date, (CivilDate{2004, 3, 3}));
  // The file's times were set to 06:05:09 UTC, which reads as 07:05:09 local in UTC+1; the date
  // does not change.
  EXPECT_EQ(item.lastChange->time, (TimeOfDay{7, 5, 9}));
  EXPECT_EQ(item.attributeWord, 35u);

  // A path with no item leaves both fields empty rather than failing.
  const SentItem none = ReadSentItem(folder / L"fehlt.doc");
  EXPECT_FALSE(none.lastChange);
  EXPECT_FALSE(none.attributeWord);
}

TEST(SentItem, WritesTheLocalDateAndTimeIntoAllThreeTimes) {
  TempFolder folder;
  // Three nested folders of 100 letters each push any file inside past 260 characters.
  const std::wstring longFolder = MakeLongFolder(folder);
  const struct {
    const char* what;
    std::wstring path;
  } items[] = {
      {"file", MakeFile(folder / L"brief.doc")},
      {"folder", MakeFolder(folder / L"Alte Briefe")},
      {"read-only file", MakeFile(folder / L"fest.txt", FILE_ATTRIBUTE_READONLY)},
      {"path beyond 260 characters", MakeFile(longFolder + L"\\lang.txt")},
  };
  for (const auto& item : items) {
    // Arguments are day, month, year, then local hour, minute and second.
    ASSERT_TRUE(SetFileDateTime(item.path, 24, 12, 2004, 18, 30, 0)) << item.what;
    const ItemTimes times = TimesOf(item.path);
    // 18:30 local in UTC+1 is 17:30 UTC.
    const ULONGLONG expected = UtcTime(2004, 12, 24, 17, 30, 0);
    // Wine keeps no creation time of its own; it shows the write time.
    EXPECT_EQ(times.creation, expected) << item.what;
    EXPECT_EQ(times.lastAccess, expected) << item.what;
    EXPECT_EQ(times.lastWrite, expected) << item.what;
  }
  EXPECT_GT(items[3].path.size(), 260u);
  EXPECT_FALSE(SetFileDateTime(folder / L"fehlt.doc", 24, 12, 2004, 18, 30, 0));
  // Year 1600 is before 1601, where file times start, so the date cannot be stored and the call
  // must fail.
  EXPECT_FALSE(SetFileDateTime(items[0].path, 31, 12, 1600, 18, 30, 0));
}

TEST(SentItem, RenamesInPlaceAndNeverReplacesAnotherItem) {
  TempFolder folder;
  const std::wstring brief = MakeFile(folder / L"brief.doc");
  WriteFileBytes(brief, "Lieber Herr Beispiel");
  MakeFolder(folder / L"Briefe");
  MakeFile(folder / L"vorhanden.doc");

  // An existing target must stay untouched, so the listing keeps all three names.
  EXPECT_FALSE(RenameItem(brief, folder / L"vorhanden.doc"));
  // std::sort compares case-sensitively, so "Briefe" sorts before "brief.doc" because capitals
  // come before lowercase letters.
  EXPECT_EQ(Listing(folder.path()), (std::vector<std::wstring>{L"Briefe", L"brief.doc", L"vorhanden.doc"}));

  ASSERT_TRUE(RenameItem(brief, folder / L"Brief.doc"));  // letter case only
  ASSERT_TRUE(RenameItem(folder / L"Briefe", folder / L"Alte Briefe"));
  EXPECT_EQ(Listing(folder.path()), (std::vector<std::wstring>{L"Alte Briefe", L"Brief.doc", L"vorhanden.doc"}));
  EXPECT_EQ(ReadFileBytes(folder / L"Brief.doc"), "Lieber Herr Beispiel");

  {
    // In use by a program that does not let it be renamed.
    const OpenItem inUse(folder / L"Brief.doc", FILE_SHARE_READ | FILE_SHARE_WRITE);
    // The handle does not share delete access, so the rename must fail.
    EXPECT_FALSE(RenameItem(folder / L"Brief.doc", folder / L"Bericht.doc"));
  }
  EXPECT_EQ(Listing(folder.path()), (std::vector<std::wstring>{L"Alte Briefe", L"Brief.doc", L"vorhanden.doc"}));
}

TEST(SentItem, PathsAndAttributeWords) {
  TempFolder folder;
  const std::wstring file = MakeFile(folder / L"Übersicht März.txt");
  EXPECT_TRUE(ItemExists(file));
  // Lookups ignore case, including the umlauts.
  EXPECT_TRUE(ItemExists(folder / L"ÜBERSICHT MÄRZ.TXT"));
  EXPECT_FALSE(ItemExists(folder / L"fehlt.txt"));

  SetCurrentDirectoryW(folder.path().c_str());
  // A relative name resolves against the current directory set just above.
  EXPECT_EQ(FullItemPath(L"Übersicht März.txt"), file);

  for (std::uint32_t word : {32u + 2u, 32u + 4u + 1u, 32u}) {
    EXPECT_TRUE(SetAttributeWord(file, word));
    EXPECT_EQ(GetFileAttributesW(file.c_str()), word);
  }
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // The current directory is moved out of the temporary folder so that the folder is no longer in
  // use.
  SetCurrentDirectoryW(temp);
}
