// The copier's main window with its real data file, files and shell
// folders, the user's answers coming from a script.
#include <gtest/gtest.h>

#include <memory>

#include "CopierSetup.h"
#include "base/FileDirPath.h"
#include "forms/RootWindow.h"
#include "rules/FileEntry.h"
#include "testing/ScriptedPrompts.h"
#include "ui/MessageLoop.h"
#include "ui/ToolTip.h"

namespace {

// The fixture uses three temporary folders, with Local AppData redirected so every test starts
// with no ORBELKA.DAT. prompts records each message and hands out scripted answers.
class FolderCopierLogic : public ::testing::Test {
 protected:
  TempFolder appData;
  TempFolder files;
  TempFolder targets;
  ShellFolderRedirect redirect{L"Local AppData", appData.path()};
  const std::wstring database = appData / L"ORBELKA.DAT";
  ScriptedPrompts prompts;
  std::unique_ptr<RootWindow> root;

  // Start builds the main window from a raw command line and loads it hidden. A message raised
  // while loading lands in prompts.
  void Start(const std::wstring& commandLine) {
    root = std::make_unique<RootWindow>(commandLine, prompts);
    root->LoadHidden();
  }
  void Store(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    WriteIniString(database, section, key, value);
  }
  std::vector<std::wstring> Listed() const { return root->List(L"LDateien").Items(); }
  std::vector<std::wstring> Targets() const { return root->Combo(L"LZielordner").Items(); }
  // The user types into the target field.
  void TypeTarget(const std::wstring& text) {
    root->SetText(L"LZielordner", text);
    root->Raise(L"LZielordner", EventKind::Change);
  }
  // The user picks an entry of the target field's list.
  void ChooseTarget(int index) {
    // The entry is selected first, then a click carrying its index is raised, as a pick from the
    // list would do.
    root->Combo(L"LZielordner").Select(index);
    Event event{EventKind::Click};
    event.item = index;
    root->Raise(L"LZielordner", event);
  }
  std::wstring ToolTip() const { return ToolTipText(root->Handle(L"LZielordner")); }
};

}  // namespace

TEST_F(FolderCopierLogic, StartUpListsTheSentItemsWithCountSizeAndTarget) {
  const std::wstring letter = MakeFile(files / L"Brief.doc", 5000);
  const std::wstring note = MakeFile(files / L"a b.txt", 7000);
  const std::wstring tree = MakeTree(files / L"Ordner");
  Store(L"Data", L"10", L"C:\\Alt");
  Store(L"Data", L"11", L"D:\\Neu");

  // Quoted and unquoted paths are mixed on one command line.
  Start(Quoted(note) + L" " + tree + L" " + letter);

  // The list shows note, letter, tree, which is not the command line's order of note, tree,
  // letter.
  EXPECT_EQ(Listed(), (std::vector<std::wstring>{FileEntry(note), FileEntry(letter), FileEntry(tree)}));
  EXPECT_EQ(root->Text(L"RGrösse"), L"12 KB");  // 12000 bytes: the folder counts nothing
  EXPECT_EQ(root->Text(L"RAnzahl"), L"3 Datei(en)");
  EXPECT_TRUE(root->IsVisible(L"RAnzahl"));
  // Targets come newest first, key 11 before key 10. The newest becomes the field's text and its
  // tooltip.
  EXPECT_EQ(Targets(), (std::vector<std::wstring>{L"D:\\Neu", L"C:\\Alt"}));
  EXPECT_EQ(root->Text(L"LZielordner"), L"D:\\Neu");
  EXPECT_EQ(ToolTip(), L"D:\\Neu");
  EXPECT_TRUE(root->IsEnabled(L"BReady"));
  EXPECT_TRUE(root->IsChecked(L"BKopieren"));
  EXPECT_EQ(root->LDatabase, database);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FolderCopierLogic, WithoutAnyItemTheMessageEndsTheProgram) {
  // Three command lines name no existing item: an empty one, a missing file and an empty quoted
  // string. Each gives exactly one error message ending with that command line, and a request to
  // end with code 0.
  for (const std::wstring& commandLine : {std::wstring(), files / L"fehlt.txt", std::wstring(L" \"\" ")}) {
    prompts.messages.clear();
    Start(commandLine);
    ASSERT_EQ(prompts.messages.size(), 1u) << commandLine;
    EXPECT_EQ(prompts.messages[0].text,
              L"Fehler beim Auslesen der gesendeten Dateien. \n"
              L"Der Vorgang wird jetzt abgebrochen.\n" +
                  commandLine);
    EXPECT_EQ(prompts.messages[0].title, L" Orbelka");
    EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(Form::EndRequested(), 0) << commandLine;
    // The pending end request is dropped so the next Start begins without it.
    ForgetExitRequest();
  }
  // The history was never read, since a first read would have stored the Desktop as key 10.
  EXPECT_EQ(StoredValue(database, L"Data", L"10"), L"<missing>");
}

TEST_F(FolderCopierLogic, DroppedFilesAddToTheExactTotal) {
  const std::wstring big = MakeFile(files / L"gross.bin", 20480);
  const std::wstring small = MakeFile(files / L"klein.txt", 5000);
  Start(big);
  // 20480 bytes are exactly 20 KB.
  EXPECT_EQ(root->Text(L"RGrösse"), L"20 KB");

  Event drop{EventKind::DropFiles};
  drop.files = {small};
  root->Raise(L"LDateien", drop);
  // 25480 bytes; read back from "20 KB" the total would have been 25000: "24 KB".
  EXPECT_EQ(root->Text(L"RGrösse"), L"25 KB");

  drop.files = {small, MakeTree(files / L"Ordner")};
  root->Raise(L"LDateien", drop);
  // 30480 bytes are about 29.8 KB and show as 30 KB. The folder adds nothing, and the same file
  // dropped twice is listed and counted twice.
  EXPECT_EQ(root->Text(L"RGrösse"), L"30 KB");
  EXPECT_EQ(Listed(), (std::vector<std::wstring>{FileEntry(big), FileEntry(small), FileEntry(small),
                                                 FileEntry(files / L"Ordner")}));
  // The test raises a Timer1 tick before reading the count.
  root->Raise(L"Timer1", EventKind::Timer);
  EXPECT_EQ(root->Text(L"RAnzahl"), L"4 Datei(en)");
}

TEST_F(FolderCopierLogic, DoubleClickShowsTheFullPath) {
  const std::wstring letter = MakeFile(files / L"Brief.doc", 1);
  Start(letter);
  // With nothing selected, a double-click shows nothing.
  root->Raise(L"LDateien", EventKind::DoubleClick);  // nothing selected
  EXPECT_TRUE(prompts.messages.empty());
  root->List(L"LDateien").Select(0);
  root->Raise(L"LDateien", EventKind::DoubleClick);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The full path plus three spaces is shown as an information message.
  EXPECT_EQ(prompts.messages[0].text, letter + L"   ");
  EXPECT_EQ(prompts.messages[0].title, L" Orbelka");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

TEST_F(FolderCopierLogic, OkNeedsATargetTextAndTheTooltipFollowsIt) {
  Store(L"Data", L"10", L"C:\\Alt");
  Store(L"Data", L"11", L"D:\\Neu");
  Start(MakeFile(files / L"Brief.doc", 1));

  TypeTarget(L"");
  // After a tick, an empty target disables BReady and empties the tooltip. A typed target enables
  // it again.
  root->Raise(L"Timer1", EventKind::Timer);
  EXPECT_FALSE(root->IsEnabled(L"BReady"));
  EXPECT_EQ(ToolTip(), L"");
  TypeTarget(L"E:\\Ablage");
  root->Raise(L"Timer1", EventKind::Timer);
  EXPECT_TRUE(root->IsEnabled(L"BReady"));
  EXPECT_EQ(ToolTip(), L"E:\\Ablage");
  // Index 1 of the newest-first list is C:\Alt, and the tooltip follows the pick without a timer
  // tick.
  ChooseTarget(1);
  EXPECT_EQ(ToolTip(), L"C:\\Alt");

  // The first scripted answer is empty and counts as cancelled, adding nothing. The second is
  // browsed from the drives root, appended at the list's end and becomes the text.
  prompts.folders = {L"", L"C:\\Daten"};
  root->Raise(L"BZielordner", EventKind::Click);  // cancelled
  EXPECT_EQ(Targets().size(), 2u);
  root->Raise(L"BZielordner", EventKind::Click);
  ASSERT_EQ(prompts.folderRoots.size(), 2u);
  EXPECT_EQ(prompts.folderRoots[1], FolderRoot(SpecialFolder::Drives));
  EXPECT_EQ(Targets(), (std::vector<std::wstring>{L"D:\\Neu", L"C:\\Alt", L"C:\\Daten"}));
  EXPECT_EQ(root->Text(L"LZielordner"), L"C:\\Daten");
  EXPECT_EQ(ToolTip(), L"C:\\Daten");
  EXPECT_EQ(StoredValue(database, L"Data", L"12"), L"<missing>");  // only a complete copy records it
}

TEST_F(FolderCopierLogic, ACompleteCopyTidiesTheTargetRecordsItAndEnds) {
  const std::wstring letter = MakeFile(files / L"Brief.doc", 5000);
  const std::wstring tree = MakeTree(files / L"Ordner");
  Store(L"Data", L"10", L"C:\\Alt");
  Start(Quoted(letter) + L" " + Quoted(tree));
  const std::wstring target = targets / L"Neu1\\Neu2";
  TypeTarget(target + L"\\");

  // Neu1\Neu2 is made with its parents and both items are copied. The letter stays in place, since
  // BKopieren is ticked from the start, and the target is recorded without its typed backslash.
  root->Raise(L"BReady", EventKind::Click);

  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Form::EndRequested(), 0);
  EXPECT_EQ(ReadFileBytes(target + L"\\Brief.doc").size(), 5000u);
  EXPECT_TRUE(Exists(target + L"\\Ordner\\Unter\\b.txt"));
  EXPECT_TRUE(Exists(letter));
  EXPECT_EQ(Targets(), (std::vector<std::wstring>{L"C:\\Alt", target}));
  EXPECT_EQ(StoredHistory(database), (std::vector<std::wstring>{L"C:\\Alt", target}));
  // After a complete copy BAbbrechen is disabled.
  EXPECT_FALSE(root->IsEnabled(L"BAbbrechen"));
}

TEST_F(FolderCopierLogic, AChosenEntryWithABackslashMakesWayForItsTidiedText) {
  // Key 10 is older, so the list shows C:\Alt first and the entry with the backslash at index 1.
  Store(L"Data", L"10", targets.path() + L"\\");
  Store(L"Data", L"11", L"C:\\Alt");
  Start(MakeFile(files / L"Brief.doc", 1));
  ChooseTarget(1);

  root->Raise(L"BReady", EventKind::Click);

  // The tidied text replaces that entry at the same place and stays selected, while in the stored
  // history the used target moves after C:\Alt as newest.
  EXPECT_EQ(Targets(), (std::vector<std::wstring>{L"C:\\Alt", targets.path()}));
  EXPECT_EQ(root->Combo(L"LZielordner").Selected(), 1);
  EXPECT_TRUE(Exists(targets / L"Brief.doc"));
  EXPECT_EQ(StoredHistory(database), (std::vector<std::wstring>{L"C:\\Alt", targets.path()}));
}

TEST_F(FolderCopierLogic, AFolderThatCannotBeMadeLeavesTheWindowUsable) {
  const std::wstring letter = MakeFile(files / L"Brief.doc", 1);
  const std::wstring blocker = MakeFile(targets / L"Datei", 1);
  Start(letter);
  TypeTarget(blocker + L"\\Neu");

  root->Raise(L"BReady", EventKind::Click);

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, L"Erstellung des Ordners fehlgeschlagen. ");
  EXPECT_EQ(prompts.messages[0].title, L" Orbelka");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
  // No end is requested at all (nullopt, not 0), and every control is usable again.
  EXPECT_EQ(Form::EndRequested(), std::nullopt);
  for (const wchar_t* name : {L"LDateien", L"LZielordner", L"BReady", L"BAbbrechen", L"BZielordner", L"BErweitert"})
    EXPECT_TRUE(root->IsEnabled(name)) << name;

  // A second try with a folder that can be made copies and ends the program.
  TypeTarget(targets / L"Neu");
  root->Raise(L"BReady", EventKind::Click);
  EXPECT_EQ(Form::EndRequested(), 0);
  EXPECT_TRUE(Exists(targets / L"Neu\\Brief.doc"));
}

TEST_F(FolderCopierLogic, FailuresOnTheWayEndWithTheirMessageAndRecordNothing) {
  struct Case {
    const wchar_t* what;
    std::wstring target;
    bool removeSecond;
    const wchar_t* message;
  } cases[] = {
      {L"drive missing", L"Q:\\Ablage", false,
       L"Der Datenträger ist nicht vorhanden oder derzeit nicht verfügbar.   \n"
       L"Kopiervorgang konnte nicht erfolgreich durchgeführt werden."},
      {L"source gone", targets / L"Ziel", true, L"Fehler bei Dateiauswahl aufgetreten. "},
  };
  for (const Case& c : cases) {
    const std::wstring first = MakeFile(files / L"a.txt", 1);
    const std::wstring second = MakeFile(files / L"b.txt", 1);
    const std::wstring third = MakeFile(files / L"c.txt", 1);
    Store(L"Data", L"10", L"C:\\Alt");
    prompts.messages.clear();
    Start(first + L" " + second + L" " + third);
    // The second file is deleted after the list is built, so the failure comes partway through the
    // run.
    if (c.removeSecond) DeleteFileW(second.c_str());
    TypeTarget(c.target);

    root->Raise(L"BReady", EventKind::Click);

    ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts.messages[0].text, c.message) << c.what;
    EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR)) << c.what;
    EXPECT_EQ(Form::EndRequested(), 0) << c.what;
    // With no drive, nothing is copied. With the source gone, the first file was copied and the
    // third was not, so the run stops at the failing entry. In both cases the history stays as it
    // was.
    EXPECT_EQ(Exists(c.target + L"\\a.txt"), c.removeSecond) << c.what;
    EXPECT_FALSE(Exists(c.target + L"\\c.txt")) << c.what;
    EXPECT_EQ(StoredHistory(database), std::vector<std::wstring>{L"C:\\Alt"}) << c.what;
    ForgetExitRequest();
  }
}

TEST_F(FolderCopierLogic, TitleBarCloseSavesThePositionAndCancelDoesNot) {
  const std::wstring letter = MakeFile(files / L"Brief.doc", 1);
  Start(letter);
  // With no stored position the window is centred across the screen, within 15 twips, one pixel at
  // 96 dpi (1440 / 96).
  EXPECT_NEAR(root->PositionTwips().x, (root->ScreenTwips().cx - root->SizeTwips().cx) / 2, 15);
  root->Raise(L"BAbbrechen", EventKind::Click);
  EXPECT_EQ(Form::EndRequested(), 0);
  // Cancel ends the program without saving the position.
  EXPECT_EQ(StoredValue(database, L"System", L"Left"), L"<missing>");
  ForgetExitRequest();

  Store(L"System", L"Left", L"1440");
  Store(L"System", L"Top", L"720");
  Start(letter);
  // The stored 1440 and 720 twips place the window.
  EXPECT_NEAR(root->PositionTwips().x, 1440, 15);
  EXPECT_NEAR(root->PositionTwips().y, 720, 15);
  root->MoveTwips(2000, 1000);
  root->Raise(L"Root", EventKind::Close);
  EXPECT_EQ(Form::EndRequested(), 0);
  // After a move, closing from the title bar saves the new position.
  EXPECT_NEAR(std::stoi(StoredValue(database, L"System", L"Left")), 2000, 15);
  EXPECT_NEAR(std::stoi(StoredValue(database, L"System", L"Top")), 1000, 15);
}
