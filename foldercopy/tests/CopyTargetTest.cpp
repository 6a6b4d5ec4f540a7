/*
 * Checks the path rules for a copy target: tidying a target with a trailing backslash, the drive
 * part tested before copying, the folders to create and the double-null destination list.
 */
#include "rules/CopyTarget.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(CopyTarget, ATrailingBackslashReplacesTheEntryItCameFrom) {
  struct Case {
    const wchar_t* text;
    int selected;
    std::vector<std::wstring> entries;
    int removeIndex;  // -2: nothing to tidy
    const wchar_t* target;
  } cases[] = {
      {L"D:\\Neu", -1, {L"C:\\A"}, -2, L""},
      {L"D:\\Neu\\", -1, {L"C:\\A"}, -1, L"D:\\Neu"},
      {L"C:\\Ablage\\", 1, {L"C:\\A", L"C:\\Ablage\\"}, 1, L"C:\\Ablage"},
      // Typed: the first entry equal to the whole text, case ignored.
      {L"d:\\neu\\", -1, {L"C:\\A", L"D:\\NEU\\", L"d:\\neu\\"}, 1, L"d:\\neu"},
      {L"D:\\NE\\", -1, {L"D:\\NEU\\"}, -1, L"D:\\NE"},
      {L"D:\\Neu\\", -1, {L"D:\\Neu"}, -1, L"D:\\Neu"},
      {L"C:\\", -1, {}, -1, L"C:"},
      {L"C:\\\\", -1, {}, -1, L"C:\\"},
  };
  // Without a trailing backslash, TidyTarget returns nothing. Otherwise it cuts exactly one
  // backslash, so "C:\\" becomes "C:\". removeIndex is the selected index, or for typed text the
  // first entry equal to the text ignoring case, or -1 when no entry matches.
  for (const auto& c : cases) {
    const std::optional<TidiedTarget> tidied = TidyTarget(c.text, c.selected, c.entries);
    if (c.removeIndex == -2) {
      EXPECT_FALSE(tidied) << c.text;
      continue;
    }
    ASSERT_TRUE(tidied) << c.text;
    EXPECT_EQ(tidied->removeIndex, c.removeIndex) << c.text;
    EXPECT_EQ(tidied->target, c.target) << c.text;
  }
}

TEST(CopyTarget, DriveCheckLooksAtTheFirstThreeCharacters) {
  // DriveOfTarget takes at most the first three characters, so a UNC path yields "\\s" and "C:"
  // stays as it is.
  EXPECT_EQ(DriveOfTarget(L"Q:\\Ablage"), L"Q:\\");
  EXPECT_EQ(DriveOfTarget(L"C:"), L"C:");
  EXPECT_EQ(DriveOfTarget(L"\\\\server\\ablage"), L"\\\\s");
}

TEST(CopyTarget, FolderChainNamesEachFolderFromBelowTheRootToTheTarget) {
  struct Case {
    const wchar_t* target;
    std::vector<std::wstring> chain;
  } cases[] = {
      {L"C:\\Neu1\\Neu2", {L"C:\\Neu1", L"C:\\Neu1\\Neu2"}},
      {L"C:\\Neu1\\Neu2\\", {L"C:\\Neu1", L"C:\\Neu1\\Neu2"}},
      {L"C:\\a\\\\b", {L"C:\\a", L"C:\\a\\\\b"}},
      {L"\\\\server\\ablage\\neu\\x", {L"\\\\server\\ablage\\neu", L"\\\\server\\ablage\\neu\\x"}},
      {L"\\\\server\\ablage", {}},
      {L"C:\\", {}},
      {L"C:", {}},
      {L"C:Neu", {L"C:Neu"}},
      {L"\\Neu", {L"\\Neu"}},
      {L"Neu\\x", {L"Neu", L"Neu\\x"}},
      {L"", {}},
  };
  // The chain starts below the root. For a UNC path, server and share count as root. A trailing
  // backslash is ignored, a doubled one is kept, and a relative path lists every part.
  for (const auto& c : cases) EXPECT_EQ(FolderChain(c.target), c.chain) << c.target;
}

TEST(CopyTarget, TheDestinationListIsTheTargetAsAFolder) {
  // The 9 characters are "D:\Neu\" followed by two nulls: the target gets its backslash and the
  // list its double end.
  EXPECT_EQ(TargetPathList(L"D:\\Neu"), std::wstring(L"D:\\Neu\\\0\0", 9));
}
