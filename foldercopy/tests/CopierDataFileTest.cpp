// ORBELKA.DAT as the store reads and writes it, with real files, shell
// folders and processes.
#include "store/CopierDataFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CopierSetup.h"
#include "base/FileDirPath.h"
#include "base/UserFolder.h"

namespace {

// Each test gets its own empty temporary folder and a CopierDataFile over ORBELKA.DAT inside it,
// so no test sees another's history or position. Members are built in declaration order, so the
// folder exists before path and dataFile are made from it.
class CopierDataFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::wstring path = folder / L"ORBELKA.DAT";
  const CopierDataFile dataFile{path};

  // Store writes with WriteIniString, beside the store under test, so a test can lay down any
  // contents first: leftovers, foreign keys or values that are no number.
  void Store(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    WriteIniString(path, section, key, value);
  }
};

}  // namespace

TEST_F(CopierDataFileTest, FirstUseStoresTheDesktopWrittenInCapitals) {
  // The shell settles the Desktop folder once per process: the one the
  // tests see is offered.
  const std::wstring desktop = ProperCasePath(GetSpecialFolder(SpecialFolder::Desktop));
  ASSERT_TRUE(Exists(desktop));
  // With no [Data] keys, reading returns the Desktop and also writes it as key 10, so this first
  // read changes the file.
  EXPECT_EQ(dataFile.GetDatabase(), std::vector<std::wstring>{desktop});
  EXPECT_EQ(StoredHistory(path), std::vector<std::wstring>{desktop});
  // Stored once, it is history like any other folder.
  Store(L"Data", L"10", L"C:\\Ablage");
  // Once key 10 holds another folder, the Desktop is no longer offered, and key 10 stays the only
  // key in [Data].
  EXPECT_EQ(dataFile.GetDatabase(), std::vector<std::wstring>{L"C:\\Ablage"});
  EXPECT_EQ(KeysOf(path, L"Data"), std::vector<std::wstring>{L"10"});
}

TEST_F(CopierDataFileTest, LeftoversOfAnInterruptedRewriteAreIgnoredAndThenRemoved) {
  Store(L"System", L"Left", L"1500");
  Store(L"Data", L"9", L"C:\\Neun");
  Store(L"Data", L"10", L"C:\\A\\");
  Store(L"Data", L"12", L"C:\\B");
  Store(L"Data", L"Fremd", L"C:\\Fremd");
  Store(L"Temp", L"10", L"C:\\Alt");

  // Key 9, the key Fremd and [Temp] are all passed over. The list comes newest first, so key 12
  // precedes key 10. The gap at 11 does not end the read, and "C:\A\" keeps its backslash on
  // reading.
  EXPECT_EQ(dataFile.GetDatabase(), (std::vector<std::wstring>{L"C:\\B", L"C:\\A\\"}));
  EXPECT_EQ(StoredValue(path, L"Temp", L"10"), L"C:\\Alt");  // reading changes nothing

  dataFile.SetDatabase(L"D:\\Neu\\");
  // Writing renumbers the history from 10 without gaps and drops trailing backslashes, from old
  // and new entries alike. It removes [Temp] and leaves [System] as it was.
  EXPECT_EQ(KeysOf(path, L"Data"), (std::vector<std::wstring>{L"10", L"11", L"12"}));
  EXPECT_EQ(StoredHistory(path), (std::vector<std::wstring>{L"C:\\A", L"C:\\B", L"D:\\Neu"}));
  EXPECT_TRUE(KeysOf(path, L"Temp").empty());
  EXPECT_EQ(StoredValue(path, L"System", L"Left"), L"1500");

  dataFile.ClearHistory();
  EXPECT_TRUE(KeysOf(path, L"Data").empty());
  EXPECT_EQ(StoredValue(path, L"System", L"Left"), L"1500");
}

// Keys 10 to 25 hold sixteen folders. After one more is added, fifteen are kept: F10 and F11 drop,
// F12 comes first, the new folder lands at key 24, and key 25 stays empty.
TEST_F(CopierDataFileTest, AFileWithSixteenFoldersKeepsFifteen) {
  for (int key = 10; key <= 25; ++key) Store(L"Data", std::to_wstring(key), L"C:\\F" + std::to_wstring(key));
  dataFile.SetDatabase(L"D:\\Neu");
  const std::vector<std::wstring> history = StoredHistory(path);
  ASSERT_EQ(history.size(), 15u);
  EXPECT_EQ(history.front(), L"C:\\F12");
  EXPECT_EQ(history.back(), L"D:\\Neu");
  EXPECT_EQ(StoredValue(path, L"Data", L"25"), L"<missing>");
}

// The position is read back as whole numbers. "1234,5" is no whole number, so Left reads as 0.
TEST_F(CopierDataFileTest, PositionIsWholeTwipsAndWhatIsNoNumberCentres) {
  dataFile.SavePosition(1500, -300);
  EXPECT_EQ(StoredValue(path, L"System", L"Left"), L"1500");
  EXPECT_EQ(dataFile.Position().left, 1500);
  EXPECT_EQ(dataFile.Position().top, -300);
  Store(L"System", L"Left", L"1234,5");
  EXPECT_EQ(dataFile.Position().left, 0);
}

TEST_F(CopierDataFileTest, CopiersThatFinishTogetherKeepEachOthersTargets) {
  // Five processes record three folders each, all at once: fifteen folders,
  // as many as the history keeps, so every lost write shows.
  const std::wstring eventName = L"Local\\OrbelkaTest.Start." + std::to_wstring(GetCurrentProcessId());
  // The event is manual-reset and starts unset, so once it is set it stays set for every process
  // that looks at it. The process id in its name keeps separate runs of this test apart.
  HANDLE start = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
  ASSERT_NE(start, nullptr);
  std::vector<std::unique_ptr<driver::Program>> copiers;
  std::vector<std::wstring> expected;
  for (int copier = 1; copier <= 5; ++copier) {
    std::wstring arguments = Quoted(path) + L" " + eventName;
    for (int run = 1; run <= 3; ++run) {
      const std::wstring target = L"C:\\Kopierer " + std::to_wstring(copier) + L"\\Lauf " + std::to_wstring(run);
      arguments += L" " + Quoted(target);
      expected.push_back(target);
    }
    copiers.push_back(
        std::make_unique<driver::Program>(driver::ProgramFolder() + L"fixture_record_targets.exe", arguments));
  }
  SetEvent(start);
  // Each fixture process gets up to 30 seconds and must exit with code 0.
  for (auto& copier : copiers) EXPECT_EQ(copier->WaitForExit(30000), 0);
  CloseHandle(start);

  std::vector<std::wstring> history = StoredHistory(path);
  // Both lists are sorted because the order in which the processes finish is not fixed. Fifteen
  // targets fill the history exactly, so none drops for age, and any missing one is a lost write.
  std::sort(history.begin(), history.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(history, expected);
  EXPECT_TRUE(KeysOf(path, L"Temp").empty());
}
