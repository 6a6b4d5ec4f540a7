/*
 * Checks which paths ExtendedLengthPath gives the long-path prefix. Full drive paths get it, UNC
 * paths get its UNC form, and paths already in the prefixed or device form stay as they are.
 */
#include "rules/ItemPath.h"

#include <gtest/gtest.h>

TEST(ItemPath, FullPathsGetTheLongPathPrefix) {
  struct Case {
    const wchar_t* path;
    const wchar_t* extended;
  } cases[] = {
      {L"C:\\Texte\\brief.doc", L"\\\\?\\C:\\Texte\\brief.doc"},
      {L"d:\\Eigene Dateien\\Übersicht", L"\\\\?\\d:\\Eigene Dateien\\Übersicht"},
      {L"\\\\server\\teil\\brief.doc", L"\\\\?\\UNC\\server\\teil\\brief.doc"},
      {L"\\\\?\\C:\\Texte\\brief.doc", L"\\\\?\\C:\\Texte\\brief.doc"},
      {L"\\\\.\\C:\\Texte\\brief.doc", L"\\\\.\\C:\\Texte\\brief.doc"},
      // left to the platform, which still has to tidy them
      {L"brief.doc", L"brief.doc"},
      {L"C:brief.doc", L"C:brief.doc"},
      {L"\\Texte\\brief.doc", L"\\Texte\\brief.doc"},
      {L"C:/Texte/brief.doc", L"C:/Texte/brief.doc"},
      {L"C:\\Texte\\..\\brief.doc", L"C:\\Texte\\..\\brief.doc"},
      {L"C:\\Texte\\.", L"C:\\Texte\\."},
      {L"", L""},
  };
  // The prefix turns off the platform's path tidying. Relative, drive-relative, forward-slash and
  // dot-segment paths are therefore returned unchanged, for the platform to resolve.
  for (const auto& c : cases) EXPECT_EQ(ExtendedLengthPath(c.path), c.extended) << c.path;
}
