// The Send To folder, its files and the recycle bin, on the real system.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "SendToSetup.h"
#include "base/Dateiexistenz.h"
#include "store/EntryFiles.h"
#include "store/RecycleBin.h"
#include "store/SendToFolder.h"
#include "store/StoreNames.h"
#include "testing/RegistryHelpers.h"

namespace {

// The registry key under the current user where the test writes a valid SendTo value, so the
// lookup has a folder to fall back to when the value under kShellFoldersKey names no folder.
const std::wstring kUserShellFolders = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

}  // namespace

TEST(SendToFolder, ExplorersFolderFirstThenTheShellsOwnThenNone) {
  TempFolder named;
  TempFolder own;
  // With SendTo redirected to a folder that exists, LocateSendToFolder returns that path
  // unchanged.
  ShellFolderRedirect redirect{L"SendTo", named.path()};
  EXPECT_EQ(LocateSendToFolder(), named.path());

  // Pointing nowhere, or stored unexpanded, Explorer's value names no folder.
  for (const std::wstring& value : {named / L"fehlt", std::wstring(L"%USERPROFILE%\\SendTo"), std::wstring()}) {
    // Both values are rewritten in each round, so no round depends on the previous one. The lookup
    // must pass over the value under kShellFoldersKey, whether it is a missing subfolder, an
    // unexpanded variable or empty text, and return own.
    SetRegText(HKEY_CURRENT_USER, kUserShellFolders, kSendToValue, own.path());
    SetRegText(HKEY_CURRENT_USER, kShellFoldersKey, kSendToValue, value);
    EXPECT_EQ(LocateSendToFolder(), own.path()) << value;
  }

  // Once the redirect names a folder that does not exist, nothing is found and the result is
  // nullopt rather than a path.
  redirect.Set(named / L"fehlt");
  EXPECT_EQ(LocateSendToFolder(), std::nullopt);
}

TEST(SendToFolder, ListsEveryFileWithItsAttributesButNoFolder) {
  TempFolder folder;
  MakeEntry(folder, L"Brief.lnk");
  MakeEntry(folder, L"Versteckt.lnk", kHidden);
  MakeEntry(folder, L"desktop.ini", FILE_ATTRIBUTE_SYSTEM | kHidden);
  MakeEntry(folder, L"Ohne Punkt", FILE_ATTRIBUTE_READONLY | kShown);
  // The subfolder must not be listed. Only files count, so four items are expected, not five.
  CreateDirectoryW((folder / L"Ordner").c_str(), nullptr);

  std::vector<ListedFile> files = ListSendToFolder(folder.path());
  // Sorting makes the check independent of the order the listing returns. The wide-string
  // comparison uses character values, so lowercase desktop.ini sorts after Versteckt.lnk.
  std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
  ASSERT_EQ(files.size(), 4u);
  const std::pair<const wchar_t*, DWORD> expected[] = {{L"Brief.lnk", kShown},
                                                       {L"Ohne Punkt", FILE_ATTRIBUTE_READONLY | kShown},
                                                       {L"Versteckt.lnk", kHidden},
                                                       {L"desktop.ini", FILE_ATTRIBUTE_SYSTEM | kHidden}};
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i].name, expected[i].first);
    // attributeWord must carry exactly the bits given to MakeEntry, hidden and system included, so
    // hidden files are listed as well.
    EXPECT_EQ(files[i].attributeWord, expected[i].second) << expected[i].first;
  }
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(ListSendToFolder(folder / L"fehlt").empty());
}

TEST(EntryFiles, FactsOfAFileAndOfNone) {
  TempFolder folder;
  const std::wstring path = MakeEntry(folder, L"Brief.lnk", kHidden);
  // The date set on the file must come back field by field in lastChange, so the year, month and
  // day are checked separately.
  SetLastChange(path, 1999, 12, 31);
  const EntryFacts facts = ReadEntryFacts(path);
  EXPECT_EQ(facts.attributeWord, kHidden);
  ASSERT_TRUE(facts.lastChange);
  EXPECT_EQ(facts.lastChange->year, 1999);
  EXPECT_EQ(facts.lastChange->month, 12);
  EXPECT_EQ(facts.lastChange->day, 31);

  // For a missing file both facts are empty: attributeWord is zero and lastChange holds nothing.
  const EntryFacts none = ReadEntryFacts(folder / L"fehlt.lnk");
  EXPECT_FALSE(none.attributeWord);
  EXPECT_FALSE(none.lastChange);
  // Setting attributes on a missing file reports failure.
  EXPECT_FALSE(SetEntryAttributes(folder / L"fehlt.lnk", kHidden));
}

TEST(RecycleBin, EntriesGoWhereTheUserCanRestoreThem) {
  TempFolder folder;
  // The tick count makes the name unique per run, so a file left in the recycle bin by an earlier
  // run cannot clash with this one.
  const std::wstring name = L"Papierkorb " + std::to_wstring(GetTickCount64()) + L".lnk";
  const std::wstring path = MakeEntry(folder, name, kShown, "wiederherstellbar");

  bool aborted = true;
  // aborted starts as true, so the next check proves that RecycleKillFiles writes false into it.
  EXPECT_TRUE(RecycleKillFiles({path}, kEntryRecycling, nullptr, &aborted));
  EXPECT_FALSE(aborted);
  EXPECT_FALSE(PathExists(path));
  // The file must sit in the trash folder's files subfolder under its own name. Its info record
  // must hold a Path= line and the file's name.
  const std::wstring recycled = TrashFolder(L"files\\") + name;
  EXPECT_EQ(ReadFileBytes(recycled), "wiederherstellbar");
  const std::string info = ReadFileBytes(TrashFolder(L"info\\") + name + L".trashinfo");
  EXPECT_NE(info.find("Path="), std::string::npos) << info;
  EXPECT_NE(info.find("Papierkorb"), std::string::npos) << info;

  // Restored by moving it back, it is the entry it was.
  EXPECT_TRUE(MoveFileW(recycled.c_str(), path.c_str()));
  EXPECT_EQ(ReadFileBytes(path), "wiederherstellbar");
  // Deleting the info record leaves no trace of the entry in the bin.
  DeleteFileW((TrashFolder(L"info\\") + name + L".trashinfo").c_str());

  // An empty list and a list holding only an empty path both return false.
  EXPECT_FALSE(RecycleKillFiles({}, kEntryRecycling));
  EXPECT_FALSE(RecycleKillFiles({L""}, kEntryRecycling));
}
