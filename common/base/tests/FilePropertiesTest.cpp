/*
 * Checks how version numbers and translation keys are formatted, and reads product name,
 * description and version from test programs beside the test binary.
 */
#include "base/FileProperties.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "testing/Driver.h"

using driver::ProgramFolder;

TEST(FileProperties, FormatsVersionNumbers) {
  struct Case {
    std::uint32_t ms, ls;
    const wchar_t* expected;
  } cases[] = {
      {0x00010006, 0x00000004, L"1.06.00.04"},
      {0x00050001, 0x00000000, L"5.01.0000"},
      {0x000C0022, 0x00070123, L"12.34.07.291"},
      {0x00000000, 0x00010000, L"0.00.01.00"},
      {0xFFFFFFFF, 0xFFFFFFFF, L"65535.65535.65535.65535"},
  };
  // The high word of ms is the unpadded major number and the other parts get two digits each
  // (0x123 reads 291); a zero ls reads as a single "0000".
  for (const auto& c : cases) EXPECT_EQ(FormatFileVersion(c.ms, c.ls), c.expected);
}

TEST(FileProperties, TranslationKeysAreUpperCaseHex) {
  // Language first, then code page, each as four upper-case hex digits.
  EXPECT_EQ(VersionTranslationKey(0x0407, 0x04B0), L"040704B0");
  EXPECT_EQ(VersionTranslationKey(0x0409, 0x04E4), L"040904E4");
}

TEST(FileProperties, ReadsAGermanResource) {
  std::wstring program = ProgramFolder() + L"fixture_versioned_de.exe";
  EXPECT_EQ(GetProductName(program), L"Prüfprogramm");
  EXPECT_EQ(GetFileDescription(program), L"Prüfprogramm für Versionsangaben");
  EXPECT_EQ(GetFileVersion(program), L"1.06.00.04");
}

TEST(FileProperties, UsesTheFirstTranslationAndGivesEmptyForMissingStrings) {
  std::wstring program = ProgramFolder() + L"fixture_versioned_en.exe";
  EXPECT_EQ(GetProductName(program), L"Sample Viewer");
  // A string the resource lacks reads as empty, not as an error.
  EXPECT_EQ(GetFileDescription(program), L"");
  EXPECT_EQ(GetFileVersion(program), L"5.01.0000");
}

TEST(FileProperties, FilesWithoutAResourceGiveEmptyText) {
  // A program without a resource, a missing file and an empty path all give empty text.
  for (const std::wstring& path :
       {ProgramFolder() + L"fixture_unversioned.exe", ProgramFolder() + L"missing.exe", std::wstring()}) {
    EXPECT_EQ(GetProductName(path), L"");
    EXPECT_EQ(GetFileDescription(path), L"");
    EXPECT_EQ(GetFileVersion(path), L"");
  }
}
