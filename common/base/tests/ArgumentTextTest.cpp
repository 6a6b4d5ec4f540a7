/*
 * Checks that the argument text is everything after the program path, quoted or not.
 */
#include "base/ArgumentText.h"

#include <gtest/gtest.h>

TEST(ArgumentText, ArgumentsAreWhatFollowsTheProgramPath) {
  struct Case {
    const wchar_t* full;
    const wchar_t* arguments;
  } cases[] = {
      {L"\"C:\\Programme\\Kalmiro\\KALMIRO.EXE\" \"C:\\a b\\Brief.doc\"", L"\"C:\\a b\\Brief.doc\""},
      {L"KALMIRO.EXE C:\\a.txt  C:\\b.txt ", L"C:\\a.txt  C:\\b.txt "},
      {L"\"C:\\K\\KALMIRO.EXE\"C:\\a.txt", L"C:\\a.txt"},
      {L"KALMIRO.EXE", L""},
      {L"\"C:\\K\\KALMIRO.EXE", L""},
      {L"", L""},
  };
  // Blanks between and after arguments are kept, no blank is needed after a closing quote, and a
  // quote that never closes leaves no arguments.
  for (const auto& c : cases) EXPECT_EQ(ArgumentText(c.full), c.arguments) << c.full;
}
