// The settings file and the staging folder on a real disk.
#include <gtest/gtest.h>

#include "base/IniFiles.h"
#include "store/Settings.h"
#include "store/Staging.h"
#include "store/StoreNames.h"
#include "testing/FileBytes.h"
#include "testing/IniValue.h"
#include "testing/ShellFolderRedirect.h"
#include "testing/TempFolder.h"

namespace {

// One plain value for each key, in the order server, location, user, password.
const FtpSettings kValues{L"ftp.beispiel.de", L"ftp.beispiel.de/html/", L"eva", L"Geheim 7!"};

class SettingsStore : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::wstring file = folder / L"PELTRIX.dat";
};

}  // namespace

TEST_F(SettingsStore, StoredValuesReadBackAndShowNoPlainText) {
  // A value in another section is written first, so the test can show that storing the settings
  // leaves it untouched.
  WriteIniString(file, L"Andere", L"Wert", L"bleibt");
  // StoreSettings returns the number of refused values, so 0 means all four were accepted.
  EXPECT_EQ(StoreSettings(file, SettingsOnDisconnect::Store, kValues), 0);

  // The raw bytes are searched for both plain values and plain key names, and none of them may
  // appear.
  const std::string bytes = ReadFileBytes(file);
  for (const char* plain : {"ftp.beispiel.de", "html", "eva", "Geheim", "Server", "Pas"})
    EXPECT_EQ(bytes.find(plain), std::string::npos) << plain;
  EXPECT_EQ(StoredValue(file, L"Andere", L"Wert"), L"bleibt");
  // Exactly the four keys, in their order.
  wchar_t keys[256] = L"";
  // A null key name makes the profile call return every key of the section, each ended by a null
  // character; this list is compared with the key table in its order.
  const DWORD length = GetPrivateProfileStringW(kSettingsSection, nullptr, L"", keys, 256, file.c_str());
  std::wstring expected;
  for (const wchar_t* key : kSettingsKeys) expected += std::wstring(key) + L'\0';
  EXPECT_EQ(std::wstring(keys, length), expected);

  const auto loaded = LoadSettings(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->refused, 0);
  EXPECT_EQ(loaded->values.server, kValues.server);
  EXPECT_EQ(loaded->values.location, kValues.location);
  EXPECT_EQ(loaded->values.user, kValues.user);
  EXPECT_EQ(loaded->values.password, kValues.password);
}

TEST_F(SettingsStore, WhatADisconnectDoesToTheSection) {
  // LeaveAlone with empty values must not clear the stored section, while Forget removes it even
  // when values are passed.
  StoreSettings(file, SettingsOnDisconnect::Store, kValues);
  StoreSettings(file, SettingsOnDisconnect::LeaveAlone, {});
  EXPECT_TRUE(LoadSettings(file));
  StoreSettings(file, SettingsOnDisconnect::Forget, kValues);
  EXPECT_FALSE(LoadSettings(file));
  EXPECT_EQ(StoredValue(file, kSettingsSection, kServerKey), L"<missing>");
}

TEST_F(SettingsStore, ASectionWithoutTheServerCountsAsAbsentAndOneWithItAsPresent) {
  // Writes scrambled forms directly, without StoreSettings, to build a section that lacks some
  // keys.
  const auto stored = [](const wchar_t* plain) { return *StoredSetting(plain); };
  WriteIniString(file, kSettingsSection, kUserKey, stored(L"eva"));
  WriteIniString(file, kSettingsSection, kPasswordKey, stored(L"geheim"));
  EXPECT_FALSE(LoadSettings(file));

  WriteIniString(file, kSettingsSection, kServerKey, stored(L"ftp.beispiel.de"));
  const auto loaded = LoadSettings(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->values.location, L"");
  EXPECT_EQ(loaded->values.user, L"eva");
}

TEST_F(SettingsStore, RefusedCharactersAreCountedAndKeptEmpty) {
  // The second character scrambles below 32 on writing; the tab of the
  // stored location unscrambles below 32 on reading.
  EXPECT_EQ(StoreSettings(file, SettingsOnDisconnect::Store, {L"ftp.beispiel.de", L"x", L"e\u00A7a", L"pw"}), 1);
  WriteIniString(file, kSettingsSection, kLocationKey, *StoredSetting(L"a\tb"));
  const auto loaded = LoadSettings(file);
  ASSERT_TRUE(loaded);
  // Only the location refused on reading is counted here; the user refused on writing loads empty
  // without adding to this count.
  EXPECT_EQ(loaded->refused, 1);
  EXPECT_EQ(loaded->values.location, L"");
  EXPECT_EQ(loaded->values.user, L"");
  EXPECT_EQ(loaded->values.password, L"pw");
}

TEST(Staging, FolderInTheApplicationDataAndItsFaults) {
  TempFolder appData;
  ShellFolderRedirect redirect(L"AppData", appData.path());
  // The redirected AppData folder is the base, so the staging folder lands inside the test's
  // temporary folder; a second call on the existing folder still reports it ready.
  const StagingFolderState made = PrepareStagingFolder();
  EXPECT_EQ(made.folder, appData / L"Brisquel\\Peltrix");
  EXPECT_TRUE(made.ready);
  EXPECT_TRUE(PrepareStagingFolder().ready);

  // A file where a level should be: the folder cannot be made.
  TempFolder blocked;
  redirect.Set(blocked.path());
  // A file named Brisquel blocks the first level, so the folder path is still reported but ready
  // is false.
  WriteFileBytes(blocked / L"Brisquel", "kein Ordner");
  const StagingFolderState failed = PrepareStagingFolder();
  EXPECT_EQ(failed.folder, blocked / L"Brisquel\\Peltrix");
  EXPECT_FALSE(failed.ready);
}

TEST(Staging, StagedFilesAndWhatTheCleanUpDeletes) {
  TempFolder sent;
  TempFolder staging;
  WriteFileBytes(sent / L"a.txt", "a");
  WriteFileBytes(sent / L"b.txt", "b");
  EXPECT_TRUE(StageFile(staging.path(), sent / L"a.txt"));
  EXPECT_TRUE(StageFile(staging.path(), sent / L"b.txt"));
  EXPECT_FALSE(StageFile(staging.path(), sent / L"fehlt.txt"));
  CreateDirectoryW((staging / L"ordner").c_str(), nullptr);
  WriteFileBytes(staging / L"versteckt.txt", "h");
  SetFileAttributesW((staging / L"versteckt.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);

  // StagedFiles lists hidden files but not subfolders, in no set order, hence the sort;
  // IsUploadable then refuses the hidden file, the folder and the missing file.
  auto names = StagedFiles(staging.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"a.txt", L"b.txt", L"versteckt.txt"}));
  EXPECT_TRUE(IsUploadable(staging / L"a.txt"));
  EXPECT_FALSE(IsUploadable(staging / L"versteckt.txt"));
  EXPECT_FALSE(IsUploadable(staging / L"ordner"));
  EXPECT_FALSE(IsUploadable(staging / L"fehlt.txt"));

  // b.txt is sent again, changed, after it went up: the new one stays.
  const auto a = StagedFileNow(staging.path(), L"a.txt");
  const auto b = StagedFileNow(staging.path(), L"b.txt");
  ASSERT_TRUE(a && b);
  WriteFileBytes(staging / L"b.txt", "b, neu");
  // Deletion goes by the entries taken with StagedFileNow, so the rewritten b.txt no longer
  // matches its entry and stays, while a.txt is removed.
  DeleteUploadedFiles(staging.path(), {*a, *b, StagedFile{L"..\\a.txt"}});
  names = StagedFiles(staging.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"b.txt", L"versteckt.txt"}));
}
