/*
 * Checks how LocateDataFile moves a data file from the Windows folder into the local
 * application-data folder, which ShellFolderRedirect points at a temporary folder.
 */
#include "base/DataFileLocation.h"

#include <gtest/gtest.h>

#include "base/IniFiles.h"
#include "base/WindowsOrdner.h"
#include "testing/ShellFolderRedirect.h"
#include "testing/TempFolder.h"

TEST(DataFileLocation, AnOldFileMovesFromTheWindowsFolderOnce) {
  TempFolder appData;
  ShellFolderRedirect redirect{L"Local AppData", appData.path()};
  // Files written into the real Windows folder are deleted again at the end of each test.
  const std::wstring old = GetWindowsFolder() + L"\\KALMIRO.DAT";
  const std::wstring dataFile = appData / L"KALMIRO.DAT";
  WriteIniString(old, L"Link", L"txt", L"ALT.EXE");

  // The first call moves the file: the new one holds the old contents and the old path is gone.
  EXPECT_EQ(LocateDataFile(L"KALMIRO.DAT"), dataFile);
  EXPECT_EQ(ReadIniString(dataFile, L"Link", L"txt"), L"ALT.EXE");
  EXPECT_EQ(GetFileAttributesW(old.c_str()), INVALID_FILE_ATTRIBUTES);

  // With both present, the old one stays untouched.
  WriteIniString(old, L"Link", L"txt", L"NOCHMAL.EXE");
  EXPECT_EQ(LocateDataFile(L"KALMIRO.DAT"), dataFile);
  EXPECT_EQ(ReadIniString(dataFile, L"Link", L"txt"), L"ALT.EXE");

  // Without a local application-data folder the file stays where it was.
  redirect.Set(L"");
  EXPECT_EQ(LocateDataFile(L"KALMIRO.DAT"), old);
  DeleteFileW(old.c_str());
}

TEST(DataFileLocation, AFailedMoveKeepsTheOldFile) {
  TempFolder appData;
  const std::wstring missing = appData / L"fehlt";
  ShellFolderRedirect redirect{L"Local AppData", missing};
  const std::wstring old = GetWindowsFolder() + L"\\ORBELKA.DAT";
  WriteIniString(old, L"Data", L"10", L"C:\\Ziel");

  // The target folder does not exist, so the move fails; the returned path still points there, and
  // the old file stays readable.
  EXPECT_EQ(LocateDataFile(L"ORBELKA.DAT"), missing + L"\\ORBELKA.DAT");
  EXPECT_EQ(ReadIniString(old, L"Data", L"10"), L"C:\\Ziel");
  DeleteFileW(old.c_str());
}
