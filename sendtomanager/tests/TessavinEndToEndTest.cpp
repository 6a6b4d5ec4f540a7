// Drives the real TESSAVIN.EXE, copied into a program folder of the test's
// own with a blank in its name, on a Send To folder of the test's own.
#include <gtest/gtest.h>

#include <memory>

#include "SendToSetup.h"
#include "base/Dateiexistenz.h"
#include "rules/EntryListing.h"
#include "rules/InfoMessage.h"
#include "rules/WindowsTargets.h"
#include "store/StoreNames.h"
#include "testing/CommandRecording.h"
#include "testing/ProgramTest.h"
#include "testing/RegistryHelpers.h"

using namespace driver;

namespace {

// Each test gets its own Send To folder through the redirect and its own copy of the program,
// placed in a folder whose name contains a blank.
class TessavinEndToEnd : public ProgramTest {
 protected:
  TessavinEndToEnd() {
    // The constructor body runs after all members are initialised, so programFolder and program
    // already hold their paths. Because the last argument is FALSE, the copy overwrites any
    // existing file.
    CreateDirectoryW(programFolder.c_str(), nullptr);
    CopyFileW((ProgramFolder() + L"TESSAVIN.EXE").c_str(), program.c_str(), FALSE);
  }

  TempFolder sendTo;
  ShellFolderRedirect redirect{L"SendTo", sendTo.path()};
  TempFolder install;
  const std::wstring programFolder = install / L"Senden an Verwalter";
  const std::wstring program = programFolder + L"\\TESSAVIN.EXE";
  // The description file next to the copied program, which the descriptions test writes while the
  // program runs.
  const std::wstring descriptions = programFolder + L"\\TESSAVIN.DAT";

  HWND StartTessavin(const std::wstring& arguments = L"") { return StartFile(program, arguments, L"Tessavin"); }
  HWND List() const { return Control(L"LEinträge"); }
  std::wstring Entry(const std::wstring& name, DWORD attributes = kShown) {
    return MakeEntry(sendTo, name, attributes);
  }
  // Waits until the file has the attribute word.
  static bool WaitForAttributes(const std::wstring& path, DWORD attributes) {
    // Polls, because the program changes the attributes in its own process some time after the
    // click.
    return WaitUntil([&] { return Attributes(path) == attributes; });
  }
  bool WaitForItems(const std::vector<std::wstring>& items) {
    return WaitUntil([&] { return CheckListItems(List()) == items; });
  }
  void End() {
    // Escape in the list closes the program, which must then exit with code 0.
    PressKey(List(), VK_ESCAPE);
    EXPECT_EQ(WaitForExit(), 0);
  }
};

}  // namespace

TEST_F(TessavinEndToEnd, ListsTheEntriesOfTheSendToFolderInNameOrder) {
  Entry(L"desktop.ini", FILE_ATTRIBUTE_SYSTEM | kHidden);
  Entry(L"Brief.lnk");
  Entry(L"Alt.lnk", kHidden);
  Entry(L"Notiz.txt");
  Entry(L"Info.DAT");

  ASSERT_NE(StartTessavin(), nullptr);
  // Of the five files only the two .lnk entries appear, without their extension and in name order.
  // desktop.ini, Notiz.txt and Info.DAT are left out.
  EXPECT_EQ(CheckListItems(List()), (std::vector<std::wstring>{L"Alt", L"Brief"}));
  // A tick means the entry is shown: Alt is hidden and unticked, while Brief is ticked.
  EXPECT_EQ(CheckListStates(List()), (std::vector<bool>{false, true}));
  End();
}

TEST_F(TessavinEndToEnd, HidesAndShowsByBoxAndByButton) {
  const std::wstring alt = Entry(L"Alt.lnk", kHidden);
  const std::wstring brief = Entry(L"Brief.lnk", FILE_ATTRIBUTE_READONLY | kShown);
  ASSERT_NE(StartTessavin(), nullptr);
  HWND button = Control(L"bViewEntry");

  // Unticking Brief makes its attribute word exactly kHidden, which drops the read-only bit. The
  // line stays selected, the button offers Anzeigen, and Alt is untouched.
  SetChecked(List(), 1, false);
  EXPECT_TRUE(WaitForAttributes(brief, kHidden));
  EXPECT_EQ(CheckListSelection(List()), 1);
  EXPECT_TRUE(WaitForText(button, L"&Anzeigen"));
  EXPECT_EQ(Attributes(alt), kHidden);
  SetChecked(List(), 1, true);
  EXPECT_TRUE(WaitForAttributes(brief, kShown));
  EXPECT_TRUE(WaitForText(button, L"&Verstecken"));

  // Selecting the hidden Alt line sets the button to Anzeigen. Each click then toggles the file's
  // attributes and its tick together.
  ClickLine(List(), 0);
  EXPECT_TRUE(WaitForText(button, L"&Anzeigen"));
  Click(button);
  EXPECT_TRUE(WaitForAttributes(alt, kShown));
  EXPECT_TRUE(WaitUntil([&] { return CheckListStates(List()) == std::vector<bool>{true, true}; }));
  EXPECT_TRUE(WaitForText(button, L"&Verstecken"));
  Click(button);
  EXPECT_TRUE(WaitForAttributes(alt, kHidden));
  EXPECT_TRUE(WaitUntil([&] { return CheckListStates(List()) == std::vector<bool>{false, true}; }));
  End();
}

TEST_F(TessavinEndToEnd, DeletesIntoTheRecycleBinAfterTheQuestion) {
  // The tick count keeps the name unique across runs, so the file it leaves in the recycle bin is
  // found again.
  const std::wstring name = L"Papierkorb " + std::to_wstring(GetTickCount64()) + L".lnk";
  const std::wstring entry = MakeEntry(sendTo, name, kShown, "zum Wiederherstellen");
  Entry(L"Alt.lnk", kHidden);
  ASSERT_NE(StartTessavin(), nullptr);

  for (int answer : {IDNO, IDYES}) {
    ClickLine(List(), 1);
    WaitUntil([&] { return CheckListSelection(List()) == 1; });
    Click(Control(L"bKillEntry"));
    // The title is matched exactly as given, including its leading blank.
    HWND box = WaitForMessageBox(id(), L" Tessavin");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box),
              L"Möchten Sie die Erweiterung aus ''Senden an'' wirklich löschen ?\n"
              L"Alternativ verstecken Sie Einträge um diese auszublenden ...\n \n"
              L"Der Eintrag wird in den Papierkorb verschoben.");
    EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONWARNING));
    PressButton(box, answer);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  }
  // After Yes only Alt is left, and the file itself is gone from the Send To folder.
  EXPECT_TRUE(WaitForItems({L"Alt"}));
  EXPECT_FALSE(PathExists(entry));

  // From the recycle bin it comes back as it was.
  const std::wstring recycled = TrashFolder(L"files\\") + name;
  // The file reached the recycle bin with its content and an info record. Moving it back and
  // deleting the record restores the entry as it was.
  EXPECT_EQ(ReadFileBytes(recycled), "zum Wiederherstellen");
  EXPECT_NE(ReadFileBytes(TrashFolder(L"info\\") + name + L".trashinfo").find("Path="), std::string::npos);
  ASSERT_TRUE(MoveFileW(recycled.c_str(), entry.c_str()));
  DeleteFileW((TrashFolder(L"info\\") + name + L".trashinfo").c_str());
  End();
  // A fresh start lists both entries again, so the restored file is read like any other.
  ASSERT_NE(StartTessavin(), nullptr);
  EXPECT_EQ(CheckListItems(List()).size(), 2u);
  End();
}

TEST_F(TessavinEndToEnd, AddsEachOfWindowsOwnTargets) {
  ASSERT_NE(StartTessavin(), nullptr);
  std::vector<std::wstring> items;
  for (int i = 0; i < 4; ++i) {
    Click(Control(L"bAddEntry"));
    // Menu path {0, i} picks target i from the first submenu. The target is written as a file of
    // its name holding only CR LF, and its line is appended to the expected items.
    ASSERT_TRUE(ChooseMenuItem(id(), {0, i})) << i;
    const std::wstring file = sendTo / kWindowsTargets[i].fileName;
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(file) == "\r\n"; })) << i;
    items.push_back(EntryText(kWindowsTargets[i].fileName));
    EXPECT_TRUE(WaitForItems(items)) << i;
  }
  // All four new targets are ticked, so they are listed as shown.
  EXPECT_EQ(CheckListStates(List()), std::vector<bool>(4, true));
  End();
}

TEST_F(TessavinEndToEnd, AddsAShortcutFromAnyPathAndNamesAProgramWithoutAddingIt) {
  // The start menu's program folder, deeper than the old dialogs' 128 characters.
  TempFolder startMenu;
  std::wstring deep = startMenu.path();
  for (const wchar_t* part : {L"Programme mit langen Namen", L"Zubehör und Werkzeuge für alle Tage",
                              L"Verknüpfungen, die man gerne im Menü hätte"}) {
    deep += L"\\";
    deep += part;
    CreateDirectoryW(deep.c_str(), nullptr);
  }
  // The deep path must be longer than 128 characters to exercise the long-path case.
  ASSERT_GT(deep.size(), 128u);
  // The Programs shell folder is redirected to the deep path for the rest of this test.
  ShellFolderRedirect programs{L"Programs", deep};
  const std::wstring longShortcut = deep + L"\\Rechner mit einem langen Namen.lnk";
  WriteFileBytes(longShortcut, "Verknüpfung");
  ASSERT_NE(StartTessavin(), nullptr);

  Click(Control(L"bAddEntry"));
  ASSERT_TRUE(ChooseMenuItem(id(), {1}));
  HWND dialog = WaitForMessageBox(id(), L"Verknüpfung hinzufügen");
  ASSERT_NE(dialog, nullptr);
  // The chosen shortcut is copied byte for byte into the Send To folder under its own name, and
  // its line shows the name without .lnk.
  AnswerFileDialog(dialog, longShortcut);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  EXPECT_TRUE(WaitForItems({L"Rechner mit einem langen Namen"}));
  EXPECT_EQ(ReadFileBytes(sendTo / L"Rechner mit einem langen Namen.lnk"), "Verknüpfung");

  // Cancel changes nothing and says nothing.
  Click(Control(L"bAddEntry"));
  ASSERT_TRUE(ChooseMenuItem(id(), {1}));
  dialog = WaitForMessageBox(id(), L"Verknüpfung hinzufügen");
  ASSERT_NE(dialog, nullptr);
  AnswerFileDialog(dialog, L"", false);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  // After Cancel, no message box with the program's title appears within 300 ms.
  EXPECT_EQ(WaitForMessageBox(id(), L" Tessavin", 300), nullptr);

  // A program is named, not added.
  Click(Control(L"bAddEntry"));
  ASSERT_TRUE(ChooseMenuItem(id(), {2}));
  dialog = WaitForMessageBox(id(), L"Anwendung hinzufügen");
  ASSERT_NE(dialog, nullptr);
  // Choosing the program itself makes no entry. A message names its full path, the list still has
  // one line, and no TESSAVIN.EXE appears in Send To.
  AnswerFileDialog(dialog, program);
  HWND box = WaitForMessageBox(id(), L"Tessavin");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"Keine Verknüpfung erstellt: " + program);
  PressButton(box, IDOK);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  EXPECT_EQ(CheckListItems(List()).size(), 1u);
  EXPECT_FALSE(PathExists(sendTo / L"TESSAVIN.EXE"));
  End();
}

TEST_F(TessavinEndToEnd, TheAddOnPageLeadsToTheDownload) {
  const std::wstring https = L"Software\\Classes\\https";
  RegistryKeyStandIn standIn(HKEY_LOCAL_MACHINE, https);
  SetRegText(HKEY_LOCAL_MACHINE, https, L"URL Protocol", L"");
  // The https open command is pointed at the recorder, with %1 receiving the address. The
  // recording therefore holds the exact command line the program caused.
  SetRegText(HKEY_LOCAL_MACHINE, https + L"\\shell\\open\\command", L"",
             L"\"" + CommandRecording::Recorder() + L"\" \"%1\"");
  const CommandRecording recording(sendTo / L"browser.txt");
  Entry(L"Brief.lnk");
  ASSERT_NE(StartTessavin(), nullptr);

  // The add-on page changes the button caption, shows bDownload and disables the list and the
  // three entry buttons.
  Click(Control(L"bWebAddon"));
  EXPECT_TRUE(WaitForText(Control(L"bWebAddon"), L"&Einträge bearbeiten ..."));
  HWND download = Control(L"bDownload");
  EXPECT_TRUE(IsVisible(download));
  for (const wchar_t* name : {L"LEinträge", L"bAddEntry", L"bViewEntry", L"bKillEntry"})
    EXPECT_FALSE(IsEnabled(Control(name))) << name;

  // The box is answered Cancel first, then Retry. The recorded command must be the recorder called
  // with the download address.
  for (int answer : {IDCANCEL, IDRETRY}) {
    Click(download);
    HWND box = WaitForMessageBox(id(), L"Erweiterungen installieren");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONINFORMATION));
    PressButton(box, answer);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  }
  EXPECT_EQ(recording.Wait(), L"\"" + CommandRecording::Recorder() + L"\" \"" + kAddOnDownloadAddress + L"\"");
  // After Retry the page closes again: the caption returns, bDownload is hidden and the list is
  // enabled.
  EXPECT_TRUE(WaitForText(Control(L"bWebAddon"), L"&Erweiterungen laden ..."));
  EXPECT_FALSE(IsVisible(download));
  EXPECT_TRUE(IsEnabled(List()));
  End();
}

TEST_F(TessavinEndToEnd, OnlyTheExactInfoSwitchShowsTheInformation) {
  StartFile(program, L"/info", L"");
  HWND box = WaitForMessageBox(id(), L"Informationen für Tessavin");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), InfoMessage());
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONINFORMATION));
  // With the exact /info switch only the information box appears, and no main window opens within
  // 200 ms.
  EXPECT_EQ(WaitForWindow(id(), L"Tessavin", 200), nullptr);
  PressButton(box, IDOK);
  EXPECT_EQ(WaitForExit(), 0);

  // A different case or an extra argument starts the normal window instead.
  for (const wchar_t* arguments : {L"/INFO", L"/info Brief.lnk"}) {
    EXPECT_NE(StartTessavin(arguments), nullptr) << arguments;
    End();
  }
}

TEST_F(TessavinEndToEnd, TheDescriptionsAreShownAndOpenedInTheEditor) {
  Entry(L"Brief.lnk");
  Entry(L"Übersicht.lnk");
  ASSERT_NE(StartTessavin(), nullptr);
  Click(Control(L"pHlpEditor"));
  HWND box = WaitForMessageBox(id(), L" Tessavin");
  ASSERT_NE(box, nullptr);
  // Before TESSAVIN.DAT exists, the editor button reports an error. A selected entry still shows
  // its name, with an empty description.
  EXPECT_EQ(MessageBoxText(box), L"Datenbank mit Hilfethemen konnte nicht gefunden werden. ");
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONERROR));
  PressButton(box, IDOK);
  ClickLine(List(), 1);
  EXPECT_TRUE(WaitForText(Control(L"tFileName"), L"Name: Übersicht"));
  EXPECT_EQ(Text(Control(L"tInfoTipp")), L"");

  // Descriptions are keyed by entry name without .lnk. They are picked up at the next selection,
  // without restarting the program.
  WriteDescriptions(descriptions, L"Brief=Schreibt einen Brief.\nÜbersicht=Zeigt alle Einträge.\n");
  ClickLine(List(), 0);
  EXPECT_TRUE(WaitForText(Control(L"tInfoTipp"), L"Schreibt einen Brief."));
  ClickLine(List(), 1);
  EXPECT_TRUE(WaitForText(Control(L"tInfoTipp"), L"Zeigt alle Einträge."));

  // The editor opens the file from the folder with a blank in its name.
  Click(Control(L"pHlpEditor"));
  // The editor is found as a visible top-level window with TESSAVIN in its title. The callback
  // returns FALSE to stop the enumeration once it has stored the handle.
  const HWND editor = WaitUntil([] {
    HWND found = nullptr;
    EnumWindows(
        [](HWND hwnd, LPARAM param) {
          if (!IsWindowVisible(hwnd) || Text(hwnd).find(L"TESSAVIN") == std::wstring::npos) return TRUE;
          *reinterpret_cast<HWND*>(param) = hwnd;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  });
  ASSERT_NE(editor, nullptr);
  DWORD editorId = 0;
  GetWindowThreadProcessId(editor, &editorId);
  // The editor runs in a process of its own, which the test ends and waits for before closing the
  // program.
  HANDLE editorProcess = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, editorId);
  TerminateProcess(editorProcess, 0);
  WaitForSingleObject(editorProcess, 5000);
  CloseHandle(editorProcess);
  End();
}
