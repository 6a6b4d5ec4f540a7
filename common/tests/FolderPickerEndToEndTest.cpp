/*
 * Runs pick_folder.exe once per case and drives its folder dialog to a folder made under a
 * temporary folder, one of them with an umlaut in its name. It then checks the exit code and the
 * path written to an INI file; a cancel must leave that path empty.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "Driver.h"
#include "IniFiles.h"
#include "TempFolder.h"

using namespace driver;

// The picker starts at the drives, as the folder copier shows it.
TEST(FolderPicker, GivesTheChosenFolderOrNothing) {
  TempFolder folder;
  CreateDirectoryW((folder / L"Ablage").c_str(), nullptr);
  CreateDirectoryW((folder / L"Ablage\\Tiefer Ordner").c_str(), nullptr);
  CreateDirectoryW((folder / L"Übrig").c_str(), nullptr);
  struct Case {
    std::wstring folder;
    int button;
    std::wstring expected;
  } cases[] = {
      {folder / L"Ablage\\Tiefer Ordner", IDOK, folder / L"Ablage\\Tiefer Ordner"},
      {folder / L"Übrig", IDOK, folder / L"Übrig"},
      {folder / L"Ablage", IDCANCEL, L""},
  };
  const std::wstring result = folder / L"ergebnis.ini";
  for (const Case& c : cases) {
    // Each case starts a new process. The result path is quoted so that it stays one argument even
    // if the temporary path holds spaces.
    Program picker(ProgramFolder() + L"pick_folder.exe", L"\"" + result + L"\" 17");
    HWND dialog = WaitForFolderPicker(picker.id());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(SelectFolder(dialog, c.folder)) << c.folder;
    PressButton(dialog, c.button);
    EXPECT_EQ(picker.WaitForExit(), 0);
    EXPECT_EQ(ReadIniString(result, L"Ordner", L"Pfad"), c.expected) << c.expected;
  }
}
