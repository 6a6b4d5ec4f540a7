/*
 * Tests case changes and case-blind comparisons with umlauts as well as ASCII letters; 'ß' has no
 * upper-case form here and stays as it is.
 */
#include "base/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, UmlautsChangeCaseLikeAsciiLetters) {
  EXPECT_EQ(UpperCase(L"grüße.exe"), L"GRÜßE.EXE");
  EXPECT_EQ(LowerCase(L"ÄNDERN.TXT"), L"ändern.txt");
  EXPECT_TRUE(ContainsIgnoringCase(L"WINWORD.EXE|ÜBER.EXE", L"über.exe"));
  // The trailing blank in the needle counts, so "word.exe " is not found.
  EXPECT_FALSE(ContainsIgnoringCase(L"WINWORD.EXE", L"word.exe "));
}

TEST(TextCase, EqualityIgnoresOnlyCase) {
  EXPECT_TRUE(EqualsIgnoringCase(L"C:\\Daten\\Brief.doc", L"c:\\DATEN\\brief.DOC"));
  EXPECT_TRUE(EqualsIgnoringCase(L"Öl", L"öL"));
  EXPECT_FALSE(EqualsIgnoringCase(L"Brief.doc", L"Brief.doc "));
  EXPECT_TRUE(EqualsIgnoringCase(L"", L""));
}
