/*
 * Checks the rules that turn a Send To folder listing into list lines: which files count as
 * entries, the text each line shows, name order, the tick taken from the attribute word, and the
 * way back from a line index to its file and full path. EntryLines filters with the entry rule,
 * names lines by their text, and keeps each line's own file name. Actions therefore reach a file
 * through EntryFileOfLine and not through the shown text, which can repeat.
 */
#include "rules/EntryListing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A name needs a point somewhere. Only desktop.ini and names ending in .txt or .dat, in any case,
// are left out, so txt or dat before another extension still counts.
TEST(EntryListing, EntriesAreFilesWithAPointExceptDesktopIniTxtAndDat) {
  for (const wchar_t* name : {L"Brief.lnk", L"Mail Recipient.MAPIMail", L"notiz.txt.lnk", L"daten.dat.pif",
                              L"desktop.lnk", L"desktop.ini.lnk", L"Übersicht.lnk", L".lnk", L"a."}) {
    EXPECT_TRUE(IsEntryFile(name)) << name;
  }
  for (const wchar_t* name : {L"desktop.ini", L"Desktop.INI", L"Notiz.txt", L"LIESMICH.TXT", L"Info.DAT",
                              L"tessavin.dat", L".txt", L"Ohne Punkt", L""}) {
    EXPECT_FALSE(IsEntryFile(name)) << name;
  }
}

// The text stops at the first point, so "Version 2.0.lnk" gives "Version 2", and a name that
// starts with a point gives empty text.
TEST(EntryListing, EntryTextIsTheNameBeforeItsFirstPoint) {
  struct Case {
    const wchar_t* fileName;
    const wchar_t* text;
  } cases[] = {
      {L"Brief an Anna.lnk", L"Brief an Anna"},
      {L"Mail Recipient.MAPIMail", L"Mail Recipient"},
      {L"Desktop (create shortcut).DeskLink", L"Desktop (create shortcut)"},
      {L"Version 2.0.lnk", L"Version 2"},
      {L"Größenänderung.lnk", L"Größenänderung"},
      {L".lnk", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryText(c.fileName), c.text) << c.fileName;
}

// Word 35 adds read-only to hidden and archive and still gives a tick. desktop.ini, the txt and
// DAT files and the name without a point drop out, which leaves three lines in name order.
TEST(EntryListing, LinesOfEntriesWithTicksForShownOnes) {
  const std::vector<ListedFile> listing = {
      {L"Zugriff.lnk", 35}, {L"desktop.ini", 38}, {L"Notiz.txt", 32}, {L"Brief.lnk", 32},
      {L"Info.DAT", 32},    {L"Ohne Punkt", 32},  {L"Alt.lnk", 34},
  };
  const std::vector<EntryLine> lines = EntryLines(listing);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, L"Alt");
  EXPECT_FALSE(lines[0].ticked);
  EXPECT_EQ(lines[1].text, L"Brief");
  EXPECT_TRUE(lines[1].ticked);
  EXPECT_EQ(lines[2].text, L"Zugriff");
  EXPECT_TRUE(lines[2].ticked);  // read-only, hidden and archive: not exactly hidden
  EXPECT_TRUE(EntryLines({}).empty());
}

// Ärger comes after zebra, so the order follows character codes with case folded, not a German
// alphabet.
TEST(EntryListing, LinesAreInNameOrderWithoutRegardToCase) {
  std::vector<ListedFile> listing;
  for (const wchar_t* name : {L"zebra.lnk", L"Ärger.lnk", L"a.lnk", L"Brief an Anna.lnk", L"\U0001F4E7.lnk", L"A.lnk",
                              L"Brief.lnk", L"\uFF21.lnk", L"alt.lnk"}) {
    listing.push_back({name, 32});
  }
  std::vector<std::wstring> files;
  for (const EntryLine& line : EntryLines(listing)) files.push_back(line.fileName);
  // Characters beyond 16 bits sort after all others, however wide wchar_t is.
  const std::vector<std::wstring> expected = {L"A.lnk",         L"a.lnk",     L"alt.lnk",   L"Brief an Anna.lnk",
                                              L"Brief.lnk",     L"zebra.lnk", L"Ärger.lnk", L"\uFF21.lnk",
                                              L"\U0001F4E7.lnk"};
  EXPECT_EQ(files, expected);
}

TEST(EntryListing, EachLineActsOnItsOwnFile) {
  // Lines of the same text, and an entry named like the excluded desktop.ini
  // that comes first in name order: each line keeps its file.
  const std::vector<EntryLine> lines = EntryLines({
      {L"Brief.lnk", 32},
      {L"Brief.pif", 34},
      {L"desktop.ini", 38},
      {L"desktop.lnk", 32},
  });
  ASSERT_EQ(lines.size(), 3u);
  struct Case {
    int line;
    std::optional<std::wstring> file;
  } cases[] = {
      {0, L"Brief.lnk"}, {1, L"Brief.pif"}, {2, L"desktop.lnk"}, {-1, std::nullopt}, {3, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryFileOfLine(lines, c.line), c.file) << c.line;
  EXPECT_EQ(EntryFileOfLine({}, 0), std::nullopt);
}

// A trailing backslash on the folder is not doubled.
TEST(EntryListing, EntryPathJoinsWithOneBackslash) {
  EXPECT_EQ(EntryPath(L"C:\\Benutzer\\Anna\\SendTo", L"Brief.lnk"), L"C:\\Benutzer\\Anna\\SendTo\\Brief.lnk");
  EXPECT_EQ(EntryPath(L"C:\\SendTo\\", L"Brief.lnk"), L"C:\\SendTo\\Brief.lnk");
}
