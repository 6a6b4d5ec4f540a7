/*
 * Checks the tab-separated list line that pairs a display name with a program path and file name:
 * joining lowers path and file name, and splitting reads the fields back.
 */
#include "rules/ProgramEntry.h"

#include <gtest/gtest.h>

TEST(ProgramEntry, JoinLowersPathAndFileNameButNotTheDisplayName) {
  ProgramEntry entry{L"Mein ÜBER-Programm", L"C:\\PROGRAMME\\Änderung\\WORD.EXE", L"WORD.EXE"};
  EXPECT_EQ(JoinProgramEntry(entry), L"Mein ÜBER-Programm\tc:\\programme\\änderung\\word.exe\tword.exe");
}

// Splitting cuts at the first two tabs only, so anything after the second stays in the file name;
// missing fields come back empty, and one pair of quotes around the path is removed, even an
// unclosed one.
TEST(ProgramEntry, SplitTakesTheFieldsBetweenTheTabs) {
  struct Case {
    const wchar_t* line;
    ProgramEntry expected;
  } cases[] = {
      {L"Word\tc:\\w\\word.exe\tword.exe", {L"Word", L"c:\\w\\word.exe", L"word.exe"}},
      {L"Word\t\"c:\\a b\\word.exe\"\tword.exe", {L"Word", L"c:\\a b\\word.exe", L"word.exe"}},
      {L"Word\t\"c:\\w.exe\tw.exe", {L"Word", L"c:\\w.exe", L"w.exe"}},
      {L"Word\t\"\"c:\\w.exe\"\"\tw.exe", {L"Word", L"\"c:\\w.exe\"", L"w.exe"}},
      {L"Word\tc:\\w.exe\tw.exe\tmehr", {L"Word", L"c:\\w.exe", L"w.exe\tmehr"}},
      {L"Word\tc:\\w.exe", {L"Word", L"c:\\w.exe", L""}},
      {L"Word", {L"Word", L"", L""}},
      {L"", {L"", L"", L""}},
  };
  for (const auto& c : cases) {
    ProgramEntry entry = SplitProgramEntry(c.line);
    EXPECT_EQ(entry.displayName, c.expected.displayName) << c.line;
    EXPECT_EQ(entry.path, c.expected.path) << c.line;
    EXPECT_EQ(entry.fileName, c.expected.fileName) << c.line;
  }
}

TEST(ProgramEntry, SplitUndoesJoin) {
  // A round trip keeps the display name but returns path and file name in lower case.
  ProgramEntry entry = SplitProgramEntry(JoinProgramEntry({L"Editor", L"C:\\Windows\\Notepad.exe", L"Notepad.exe"}));
  EXPECT_EQ(entry.displayName, L"Editor");
  EXPECT_EQ(entry.path, L"c:\\windows\\notepad.exe");
  EXPECT_EQ(entry.fileName, L"notepad.exe");
}
