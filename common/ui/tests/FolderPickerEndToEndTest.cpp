/*
 * Runs pick_folder.exe once per case, picks a folder in its folder dialog through the driver, and
 * checks that the program writes the chosen path, or an empty one on Cancel, as Pfad in the Ordner
 * section of the result file. Every run is expected to exit with 0, whether or not a folder was
 * chosen.
 */
#include "base/IniFiles.h"
#include "testing/ProgramTest.h"
#include "testing/TempFolder.h"

using namespace driver;

class FolderPicker : public ProgramTest {};

// The picker starts at the drives, as the folder copier shows it.
TEST_F(FolderPicker, GivesTheChosenFolderOrNothing) {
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
    // The result path is quoted, so a temporary path with spaces stays one argument.
    Start(L"pick_folder.exe", L"\"" + result + L"\" 17", L"");
    HWND dialog = WaitForFolderPicker(id());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(SelectFolder(dialog, c.folder)) << c.folder;
    PressButton(dialog, c.button);
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(ReadIniString(result, L"Ordner", L"Pfad"), c.expected) << c.expected;
  }
}
