// The copier's options dialog with its real data file and Send To folder.
#include "forms/ErweitertDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "CopierSetup.h"
#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "base/UserFolder.h"
#include "forms/RootWindow.h"
#include "testing/ScriptedPrompts.h"

namespace {

// Local AppData and SendTo are redirected to temporary folders, so the data file and the Send To
// entry are made there, fresh for each test.
class ErweitertLogic : public ::testing::Test {
 protected:
  TempFolder appData;
  TempFolder sendTo;
  ShellFolderRedirect appDataRedirect{L"Local AppData", appData.path()};
  ShellFolderRedirect sendToRedirect{L"SendTo", sendTo.path()};
  const std::wstring database = appData / L"ORBELKA.DAT";
  const std::wstring entry = sendTo / L"Ordner oder Laufwerke.exe";
  ScriptedPrompts prompts;
  std::unique_ptr<RootWindow> root;
  std::unique_ptr<ErweitertDialog> dialog;

  // The main window over a sent file, and its options dialog.
  void Open() {
    // The main window opens over a one-byte sent file so it starts with an item. The dialog gets
    // the window's data file path, a callback that refills the window's target list, the scripted
    // prompts and the program file to copy as the Send To entry.
    root = std::make_unique<RootWindow>(Quoted(MakeFile(appData / L"Brief.doc", 1)), prompts);
    root->LoadHidden();
    dialog = std::make_unique<ErweitertDialog>(
        root->LDatabase, [this] { root->RefillTargets(); }, prompts, driver::ProgramFolder() + L"ORBELKA.EXE");
    dialog->LoadHidden(root->hwnd());
  }
  void Click(const wchar_t* checkBox) {
    // The tick is flipped before the click is raised, as a real click changes the box before its
    // handler runs.
    dialog->SetChecked(checkBox, !dialog->IsChecked(checkBox));
    dialog->Raise(checkBox, EventKind::Click);
  }
};

}  // namespace

TEST_F(ErweitertLogic, ClearingTheHistoryAsksOnceAndOffersTheDesktopAgain) {
  WriteIniString(database, L"System", L"Left", L"1500");
  WriteIniString(database, L"Data", L"10", L"C:\\Alt");
  WriteIniString(database, L"Data", L"11", L"D:\\Neu");
  WriteIniString(database, L"Temp", L"10", L"C:\\Rest");
  Open();
  EXPECT_EQ(dialog->Caption(), L" Info ... Orbelka");
  EXPECT_EQ(dialog->Text(L"RName"), L"Orbelka 1.06 Build 400");
  EXPECT_FALSE(dialog->IsChecked(L"BVerknüpfung"));

  // Ticked and unticked again: the marker, not the tick, decides.
  Click(L"BVerlauf");
  Click(L"BVerlauf");
  EXPECT_EQ(dialog->Text(L"BVerlauf"), L"&Ordnereinträge in der Verlaufsanzeige löschen. ");
  prompts.buttons = {IDYES};
  // The box is unticked again after two clicks, yet the question still comes and Yes clears the
  // history. A click on BVerlauf marks it whatever the tick.
  dialog->Raise(L"BReady", EventKind::Click);

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, L"Geränderte Einstellungen übernehmen ? ");
  EXPECT_EQ(prompts.messages[0].title, L" Orbelka");
  EXPECT_FALSE(dialog->IsLoaded());
  const std::wstring offered = ProperCasePath(GetSpecialFolder(SpecialFolder::Desktop));
  // With the history cleared, the main window's only target is the Desktop. It is written back as
  // key 10, [Temp] is removed and [System] kept.
  EXPECT_EQ(root->Combo(L"LZielordner").Items(), std::vector<std::wstring>{offered});
  EXPECT_EQ(root->Text(L"LZielordner"), offered);
  EXPECT_EQ(KeysOf(database, L"Data"), std::vector<std::wstring>{L"10"});
  EXPECT_EQ(StoredValue(database, L"Data", L"10"), offered);
  EXPECT_TRUE(KeysOf(database, L"Temp").empty());
  EXPECT_EQ(StoredValue(database, L"System", L"Left"), L"1500");
}

TEST_F(ErweitertLogic, NoAndOkAtOnceClearNothing) {
  WriteIniString(database, L"Data", L"10", L"C:\\Alt");
  Open();
  // With nothing changed, closing asks no question.
  dialog->Raise(L"BReady", EventKind::Click);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(dialog->IsLoaded());

  Open();
  Click(L"BVerlauf");
  prompts.buttons = {IDNO};
  // Ticking BVerlauf and answering No asks once and leaves both the stored history and the
  // window's list unchanged.
  dialog->Raise(L"BReady", EventKind::Click);
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(StoredHistory(database), std::vector<std::wstring>{L"C:\\Alt"});
  EXPECT_EQ(root->Combo(L"LZielordner").Items(), std::vector<std::wstring>{L"C:\\Alt"});
}

TEST_F(ErweitertLogic, TheSendToEntryIsTheCopiersOwnProgram) {
  Open();
  Click(L"BVerknüpfung");
  prompts.buttons = {IDYES};
  dialog->Raise(L"BReady", EventKind::Click);
  ASSERT_TRUE(FileExists(entry));
  // The entry is a byte-for-byte copy of the program file, and the next opening finds it and shows
  // the box ticked.
  EXPECT_EQ(ReadFileBytes(entry), ReadFileBytes(driver::ProgramFolder() + L"ORBELKA.EXE"));

  Open();
  EXPECT_TRUE(dialog->IsChecked(L"BVerknüpfung"));
}
