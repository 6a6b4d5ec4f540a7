#include "base/Text.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Text, CutAtNulKeepsWhatComesBeforeTheFirstNul) {
  EXPECT_EQ(CutAtNul(L"word.exe\0rest"s), L"word.exe");
  EXPECT_EQ(CutAtNul(L"\0rest"s), L"");
  EXPECT_EQ(CutAtNul(L"word.exe"), L"word.exe");
}

TEST(Text, WithBackslashAddsOneOnlyWhereNoneEnds) {
  EXPECT_EQ(WithBackslash(L"C:\\Windows"), L"C:\\Windows\\");
  EXPECT_EQ(WithBackslash(L"C:\\"), L"C:\\");
  EXPECT_EQ(WithBackslash(L""), L"\\");
}

TEST(Text, TrimBlanksRemovesOnlyBlanksAtTheEnds) {
  EXPECT_EQ(TrimBlanks(L"  html /neu  "), L"html /neu");
  EXPECT_EQ(TrimBlanks(L"\tText\t"), L"\tText\t");
  EXPECT_EQ(TrimBlanks(L"   "), L"");
  EXPECT_EQ(TrimBlanks(L""), L"");
}
