/*
 * Tests the helpers for paths and files: splitting a path, capitalising its parts, checking
 * whether it exists, finding the system folders and the running program's own file. Existence is
 * checked against real files in a temporary folder and against the system's own directory search.
 */
#include <gtest/gtest.h>

#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "base/OwnProgram.h"
#include "base/TextCase.h"
#include "base/UserFolder.h"
#include "base/WindowsOrdner.h"
#include "testing/FileBytes.h"
#include "testing/TempFolder.h"

// The folder part keeps its trailing backslash, so folder plus file name gives the path back. A
// path with no backslash is all file name, and one ending in a backslash has an empty file name.
TEST(FileDirPath, SplitsAtTheLastBackslash) {
  struct Case {
    const wchar_t* path;
    const wchar_t* fileName;
    const wchar_t* folder;
  } cases[] = {
      {L"C:\\a\\b.txt", L"b.txt", L"C:\\a\\"},
      {L"b.txt", L"b.txt", L""},
      {L"C:\\a\\", L"", L"C:\\a\\"},
      {L"\\\\server\\share\\x", L"x", L"\\\\server\\share\\"},
      {L"", L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNameOfPath(c.path), c.fileName) << c.path;
    EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
  }
}

// Each part between backslashes gets a capital first letter and lower case after it, umlauts
// included. The backslashes themselves and a path with no parts are left as they are.
TEST(FileDirPath, ProperCasePathCapitalisesEachComponent) {
  struct Case {
    const wchar_t* path;
    const wchar_t* expected;
  } cases[] = {
      {L"c:\\programme\\DATEN\\", L"C:\\Programme\\Daten\\"},
      {L"c:\\programme\\DATEN", L"C:\\Programme\\Daten"},
      {L"c:\\", L"C:\\"},
      {L"C:", L"C:"},
      {L"c:\\ÜBER uns\\öl.TXT", L"C:\\Über uns\\Öl.txt"},
      {L"\\\\SERVER\\share", L"\\\\Server\\Share"},
      {L"datei", L"Datei"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProperCasePath(c.path), c.expected) << c.path;
}

// FileExists accepts folders and wildcards but rejects a trailing backslash and an empty path.
// PathExists, by contrast, accepts the folder with a trailing backslash.
TEST(Dateiexistenz, FilesFoldersAndTrailingBackslashes) {
  TempFolder folder;
  WriteFileBytes(folder / L"a.txt", "x");
  EXPECT_TRUE(FileExists(folder / L"a.txt"));
  EXPECT_TRUE(FileExists(folder.path()));
  EXPECT_TRUE(FileExists(folder / L"*.txt"));
  EXPECT_FALSE(FileExists(folder / L"*.doc"));
  EXPECT_FALSE(FileExists(folder.path() + L"\\"));
  EXPECT_FALSE(FileExists(L""));
  EXPECT_FALSE(FileExists(folder / L"b.txt"));

  EXPECT_TRUE(PathExists(folder.path() + L"\\"));
  EXPECT_TRUE(PathExists(folder / L"a.txt"));
  EXPECT_FALSE(PathExists(folder / L"b.txt"));
}

// FileExists answers what a directory search for the path finds, also where
// it takes a shorter way.
TEST(Dateiexistenz, AgreesWithTheDirectorySearch) {
  TempFolder folder;
  CreateDirectoryW((folder / L"Unter Ordner").c_str(), nullptr);
  WriteFileBytes(folder / L"Unter Ordner\\Programm mit langem Namen.exe", "x");
  const std::wstring base = folder.path();
  const std::wstring paths[] = {
      base + L"\\Unter Ordner\\Programm mit langem Namen.exe",
      base + L"\\unter ordner\\PROGRAMM MIT LANGEM NAMEN.EXE",
      base + L"/Unter Ordner/Programm mit langem Namen.exe",
      base + L"\\Unter Ordner\\Programm mit langem Namen.exe.",
      base + L"\\Unter Ordner\\Programm mit langem Namen.exe ",
      base + L"\\Unter Ordner\\..\\Unter Ordner\\Programm mit langem Namen.exe",
      base + L"\\Unter Ordner\\Programm mit langem Namen.exe\\",
      base + L"\\Unter Ordner\\Programm mit langem Namen.exe\\x",
      base + L"\\Unter Ordner\\Programm*.exe",
      base + L"\\Unter Ordner\\Programm mit langem Namen.ex?",
      base + L"\\Unter Ordner\\Programm<",
      base + L"\\Unter Ordner",
      base + L"\\Unter Ordner\\",
      base + L"\\Unter Ordner\\.",
      base + L"\\Unter Ordner\\..",
      base + L"\\Fehlt\\Programm.exe",
      base + L"\\Unter Ordner\\Fehlt.exe",
      L"C:\\",
      L"C:",
      L"\\\\?\\" + base + L"\\Unter Ordner",
  };
  // The search handle is closed only when the search found something: an invalid handle has
  // nothing to close.
  for (const std::wstring& path : paths) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(path.c_str(), &found);
    const bool searchFinds = search != INVALID_HANDLE_VALUE;
    if (searchFinds) FindClose(search);
    EXPECT_EQ(FileExists(path), searchFinds) << path;
  }
}

// Both folders must come back without a trailing backslash and must exist.
TEST(SystemFolders, AreExistingFoldersWithoutTrailingBackslash) {
  for (const std::wstring& path : {GetWindowsFolder(), GetSystemFolder()}) {
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.back(), L'\\') << path;
    EXPECT_TRUE(PathExists(path)) << path;
  }
  // The system folder must lie directly inside the Windows folder, since FolderOfPath keeps its
  // backslash.
  EXPECT_EQ(FolderOfPath(GetSystemFolder()), GetWindowsFolder() + L"\\");
}

// Only folders that have a file-system path are expected to exist. An unknown value such as 0x7FFF
// answers empty, like the drives folder.
TEST(SystemFolders, SpecialFoldersByName) {
  for (SpecialFolder folder :
       {SpecialFolder::Desktop, SpecialFolder::SendTo, SpecialFolder::AppData, SpecialFolder::ProgramFiles}) {
    std::wstring path = GetSpecialFolder(folder);
    EXPECT_TRUE(PathExists(path)) << static_cast<int>(folder) << L" " << path;
  }
  EXPECT_EQ(GetSpecialFolder(SpecialFolder::Drives), L"");  // the drives folder has no path
  EXPECT_EQ(GetSpecialFolder(static_cast<SpecialFolder>(0x7FFF)), L"");
}

// Compared in lower case, because the case of the program's file name on disk may vary.
TEST(OwnProgram, IsTheRunningProgramsFile) {
  const std::wstring path = OwnProgramPath();
  EXPECT_EQ(LowerCase(FileNameOfPath(path)), L"base_tests.exe");
  EXPECT_TRUE(PathExists(path)) << path;
}
