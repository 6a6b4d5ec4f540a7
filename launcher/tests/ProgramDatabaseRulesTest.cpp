/*
 * Checks three database rules: which open-with name is always skipped, how a program path is cut
 * from a registered command, and how a stored Link value is split into file names.
 */
#include "rules/ProgramDatabaseRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ProgramDatabaseRules, SalopenIsNeverTakenInAnyCase) {
  EXPECT_TRUE(IsNeverTakenFromOpenWith(L"SALOPEN.EXE"));
  EXPECT_TRUE(IsNeverTakenFromOpenWith(L"salopen.exe"));
  EXPECT_FALSE(IsNeverTakenFromOpenWith(L"salopen.ex"));
  EXPECT_FALSE(IsNeverTakenFromOpenWith(L"xsalopen.exe"));
}

TEST(ProgramDatabaseRules, CommandPathIsTheQuotedPart) {
  struct Case {
    const wchar_t* command;
    const wchar_t* path;
  } cases[] = {
      {L"\"C:\\Programme\\Bild Werk\\bw.exe\" \"%1\"", L"C:\\Programme\\Bild Werk\\bw.exe"},
      {L"C:\\Windows\\notepad.exe %1", L"C:\\Windows\\notepad.exe %1"},
      {L"\"C:\\offen.exe", L"C:\\offen.exe"},
      {L"\"\" x", L""},
      {L"", L""},
  };
  // Only a leading quote is treated specially: the path runs to the next quote or to the end, and
  // a command without one is returned whole, arguments included.
  for (const auto& c : cases) EXPECT_EQ(CommandPath(c.command), c.path) << c.command;
}

TEST(ProgramDatabaseRules, LinkedFileNamesInStoredOrder) {
  using Names = std::vector<std::wstring>;
  struct Case {
    const wchar_t* value;
    Names names;
  } cases[] = {
      {L"WINWORD.EXE|NOTEPAD.EXE", {L"WINWORD.EXE", L"NOTEPAD.EXE"}},
      {L"WINWORD.EXE", {L"WINWORD.EXE"}},
      {L"", {}},
      {L"|A.EXE||B.EXE|", {L"A.EXE", L"B.EXE"}},
      {L"|", {}},
  };
  // Empty parts from leading, trailing or doubled bars are dropped, so a lone bar gives no names.
  for (const auto& c : cases) EXPECT_EQ(LinkedFileNames(c.value), c.names) << c.value;
}
