// The copy with the real file system and the shell's file operation.
#include "store/CopyEngine.h"

#include <gtest/gtest.h>

#include "CopierSetup.h"
#include "rules/FileEntry.h"

namespace {

// Sources and targets live in two separate temporary folders, each made fresh for every test.
class CopyEngineTest : public ::testing::Test {
 protected:
  TempFolder sources;
  TempFolder targets;
};

}  // namespace

TEST_F(CopyEngineTest, TheTargetIsMadeWithItsParentsUnlessItCannotBe) {
  const std::wstring file = MakeFile(targets / L"Datei", 3);
  struct Case {
    std::wstring target;
    CopyOutcome outcome;
    bool existsAfter;
  } cases[] = {
      {targets.path(), CopyOutcome::Ok, true},
      {targets / L"Neu", CopyOutcome::Ok, true},
      {targets / L"Neu1\\Neu2\\Neu3", CopyOutcome::Ok, true},
      {targets / L"Grüße\\Ärger", CopyOutcome::Ok, true},
      {file + L"\\Unter", CopyOutcome::CreateFailed, false},
      {L"Z:\\proc\\Ablage", CopyOutcome::CreateFailed, false},  // a medium that takes no writes
      {L"Q:\\Ablage", CopyOutcome::DriveMissing, false},
  };
  for (const Case& c : cases) {
    // An existing folder counts as Ok, and a new one is made with all its parents. A path below a
    // file, or on a medium that takes no writes, gives CreateFailed and leaves nothing behind. A
    // drive letter with no drive gives DriveMissing instead.
    EXPECT_EQ(PrepareTarget(c.target), c.outcome) << c.target;
    EXPECT_EQ(Exists(c.target), c.existsAfter) << c.target;
  }
}

TEST_F(CopyEngineTest, FilesAndFolderTreesAreCopiedOrMoved) {
  const std::wstring letter = MakeFile(sources / L"Brief.doc", 5000);
  const std::wstring tree = MakeTree(sources / L"Ordner mit Blank");
  const std::wstring copies = targets / L"Kopie";
  const std::wstring moved = targets / L"Verschoben";
  ASSERT_EQ(PrepareTarget(copies), CopyOutcome::Ok);
  ASSERT_EQ(PrepareTarget(moved), CopyOutcome::Ok);

  // The first pass copies (false), so the sources stay where they are. The second pass moves the
  // same items (true), so the file and the whole tree, Unter\b.txt included, are gone from the
  // sources afterwards.
  for (const std::wstring& item : {letter, tree})
    EXPECT_EQ(CopyEntry(nullptr, FileEntry(item), copies, false), CopyOutcome::Ok);
  EXPECT_EQ(ReadFileBytes(copies + L"\\Brief.doc").size(), 5000u);
  EXPECT_TRUE(Exists(copies + L"\\Ordner mit Blank\\Unter\\b.txt"));
  EXPECT_TRUE(Exists(letter));

  for (const std::wstring& item : {letter, tree})
    EXPECT_EQ(CopyEntry(nullptr, FileEntry(item), moved, true), CopyOutcome::Ok);
  EXPECT_EQ(ReadFileBytes(moved + L"\\Brief.doc").size(), 5000u);
  EXPECT_TRUE(Exists(moved + L"\\Ordner mit Blank\\Unter\\b.txt"));
  EXPECT_FALSE(Exists(letter));
  EXPECT_FALSE(Exists(tree));
}

TEST_F(CopyEngineTest, ALineThatNamesNothingStopsBeforeTheShell) {
  // A line without a tab is refused as EntryWithoutTab. A well-formed entry whose file is gone
  // gives SourceMissing, and so does a lone tab, which names no path.
  EXPECT_EQ(CopyEntry(nullptr, L"Brief.doc", targets.path(), false), CopyOutcome::EntryWithoutTab);
  EXPECT_EQ(CopyEntry(nullptr, FileEntry(sources / L"weg.txt"), targets.path(), false), CopyOutcome::SourceMissing);
  EXPECT_EQ(CopyEntry(nullptr, L"\t", targets.path(), false), CopyOutcome::SourceMissing);
}
