/*
 * Checks how a path becomes a list line (name, tab, folder with its trailing backslash) and how
 * EntryPath and FullPathMessage read such a line back.
 */
#include "rules/FileEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(FileEntry, NameTabFolderAndBack) {
  struct Case {
    const wchar_t* path;
    const wchar_t* entry;
  } cases[] = {
      {L"C:\\Daten\\Brief.doc", L"Brief.doc\tC:\\Daten\\"},
      {L"C:\\Eigene Dateien\\a b.txt", L"a b.txt\tC:\\Eigene Dateien\\"},
      {L"C:\\nicht", L"nicht\tC:\\"},
      {L"\\\\server\\ablage\\x.txt", L"x.txt\t\\\\server\\ablage\\"},
      {L"da.txt", L"da.txt\t"},
      {L"C:\\", L"\tC:\\"},
  };
  // Every case must round-trip. "C:\" has an empty name, and a bare file name has an empty folder.
  for (const auto& c : cases) {
    EXPECT_EQ(FileEntry(c.path), c.entry) << c.path;
    EXPECT_EQ(EntryPath(c.entry), c.path) << c.entry;
  }
}

TEST(FileEntry, PathAndMessageOfAListLine) {
  struct Case {
    const wchar_t* line;
    std::optional<std::wstring> path;
    std::optional<std::wstring> message;
  } cases[] = {
      {L"Brief.doc\tC:\\Daten\\", L"C:\\Daten\\Brief.doc", L"C:\\Daten\\Brief.doc   "},
      {L"Brief.doc\tC:\\Daten", L"C:\\Daten\\Brief.doc", L"C:\\Daten\\Brief.doc   "},
      {L"da.txt\t", L"da.txt", L"da.txt   "},
      {L"a\tb\tc", L"b\tc\\a", L"b\tc\\a   "},
      {L"Brief.doc", std::nullopt, std::nullopt},
      {L"", std::nullopt, std::nullopt},
  };
  // A missing backslash after the folder is added. All after the first tab counts as folder, so
  // "a\tb\tc" gives "b\tc\a". A line without a tab gives nothing, and the message is the path plus
  // three spaces.
  for (const auto& c : cases) {
    EXPECT_EQ(EntryPath(c.line), c.path) << c.line;
    EXPECT_EQ(FullPathMessage(c.line), c.message) << c.line;
  }
}
