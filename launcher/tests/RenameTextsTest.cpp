/*
 * Checks the fixed German texts of the rename dialog and the rule for when an answer counts as a
 * rename.
 */
#include "rules/RenameTexts.h"

#include <gtest/gtest.h>

TEST(RenameTexts, ExactTexts) {
  EXPECT_EQ(RenameQuestion(L"Textverarbeitung", L"c:\\programme\\word.exe"),
            L"Möchten Sie für Textverarbeitung eine individuelle Bezeichnung verwenden ? \n \nc:\\programme\\word.exe");
  EXPECT_EQ(RenamePrompt(L"word.exe"),
            L"Eindeutigen Anwendungsnamen für word.exe verwenden. Bitte geben Sie eine Programm-Bezeichnung ein:");
  EXPECT_EQ(RenameReport(L"C:\\Daten\\KALMIRO.DAT", L"Textverarbeitung", L"Briefe"),
            L"FILE: C:\\Daten\\KALMIRO.DAT - Textverarbeitung - IN - Briefe");
  EXPECT_EQ(RenameReport(L"C:\\Daten\\KALMIRO.DAT", L"Textverarbeitung", L""),
            L"FILE: C:\\Daten\\KALMIRO.DAT - Textverarbeitung - IN - ");
}

TEST(RenameTexts, OnlyANonEmptyDifferentAnswerIsAChange) {
  // The comparison is case-sensitive: a change of case alone already counts, while an empty answer
  // never does.
  EXPECT_TRUE(RenameIsChange(L"Briefe", L"Textverarbeitung"));
  EXPECT_TRUE(RenameIsChange(L"textverarbeitung", L"Textverarbeitung"));
  EXPECT_FALSE(RenameIsChange(L"Textverarbeitung", L"Textverarbeitung"));
  EXPECT_FALSE(RenameIsChange(L"", L"Textverarbeitung"));
}
