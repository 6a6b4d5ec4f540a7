/*
 * Checks that a program's description file sits in the program's folder with the text after the
 * last point, or nothing, replaced by DAT, and that the editor gets that path in quotes.
 */
#include "rules/DescriptionFile.h"

#include <gtest/gtest.h>

TEST(DescriptionFile, NamedLikeTheProgramBesideIt) {
  struct Case {
    const wchar_t* program;
    const wchar_t* file;
  } cases[] = {
      {L"C:\\Programme\\Tessavin\\TESSAVIN.EXE", L"C:\\Programme\\Tessavin\\TESSAVIN.DAT"},
      {L"C:\\Program Files\\Senden an\\tessavin.exe", L"C:\\Program Files\\Senden an\\tessavin.DAT"},
      {L"C:\\Werkzeuge\\Menü.Verwalter.exe", L"C:\\Werkzeuge\\Menü.Verwalter.DAT"},
      {L"C:\\Werkzeuge\\TESSAVIN", L"C:\\Werkzeuge\\TESSAVIN.DAT"},
  };
  // The program path is streamed so that a failing case is named in the test output.
  for (const auto& c : cases) EXPECT_EQ(DescriptionFilePath(c.program), c.file) << c.program;
}

TEST(DescriptionFile, EditorGetsThePathInQuotes) {
  EXPECT_EQ(EditorCommandLine(L"C:\\Program Files\\Senden an\\TESSAVIN.DAT"),
            L"notepad.exe \"C:\\Program Files\\Senden an\\TESSAVIN.DAT\"");
}
