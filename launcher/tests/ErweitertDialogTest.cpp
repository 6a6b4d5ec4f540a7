// The launcher's options dialog with its real database and Send To folder.
#include <gtest/gtest.h>

#include "LauncherSetup.h"
#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "base/TextCase.h"
#include "forms/ErweitertDialog.h"
#include "rules/ProgramEntry.h"
#include "testing/ScriptedPrompts.h"

namespace {

// Each test gets fresh folders for the database, Send To and program copies, and a dialog over
// them whose prompts are scripted instead of shown.
class ErweitertLogic : public ::testing::Test {
 protected:
  TempFolder appData;
  TempFolder sendTo;
  TempFolder programs;
  // Send To is redirected into the temporary folder, so the entry the dialog copies lands there,
  // under the name in entry.
  ShellFolderRedirect sendToRedirect{L"SendTo", sendTo.path()};
  const std::wstring database = appData / L"KALMIRO.DAT";
  const std::wstring entry = sendTo / L"Dateien und Programme.exe";
  ScriptedPrompts prompts;
  ErweitertDialog dialog{database, prompts, driver::ProgramFolder() + L"KALMIRO.EXE"};

  void Store(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    WriteIniString(database, section, key, value);
  }
  std::wstring Stored(const std::wstring& section, const std::wstring& key) {
    return StoredValue(database, section, key);
  }
  // The tick is flipped first and the Click raised afterwards, as a user's click would do, so that
  // handlers see the new state.
  void Click(const wchar_t* checkBox) {
    dialog.SetChecked(checkBox, !dialog.IsChecked(checkBox));
    dialog.Raise(checkBox, EventKind::Click);
  }
};

}  // namespace

// AppPath ticks only for "1". CacheDir ticks unless it is "0", including when it is missing. The
// Send To box starts unticked because no entry exists.
TEST_F(ErweitertLogic, LoadShowsTheAboutBlockAndTheStoredOptions) {
  struct Case {
    const wchar_t* appPath;
    const wchar_t* cacheDir;  // nullptr: missing
    bool appPathTicked;
    bool cacheDirTicked;
  } cases[] = {{L"1", nullptr, true, true}, {L"0", L"0", false, false}, {L"", L"ja", false, true}};
  for (const Case& c : cases) {
    Store(L"System", L"AppPath", c.appPath);
    DeleteIniKey(database, L"System", L"CacheDir");
    if (c.cacheDir) Store(L"System", L"CacheDir", c.cacheDir);
    ErweitertDialog options(database, prompts, driver::ProgramFolder() + L"KALMIRO.EXE");
    options.LoadHidden();
    EXPECT_EQ(options.IsChecked(L"BAppPath"), c.appPathTicked) << c.appPath;
    EXPECT_EQ(options.IsChecked(L"BCacheDir"), c.cacheDirTicked) << c.appPath;
    EXPECT_FALSE(options.IsChecked(L"BFileExts"));
    EXPECT_FALSE(options.IsChecked(L"BVerknüpfung"));
    EXPECT_EQ(options.Caption(), L" Info ... Kalmiro");
    EXPECT_EQ(options.Text(L"RName"), L"Kalmiro 1.06 Build 400");
    EXPECT_EQ(options.Text(L"RCopyright"), L"Copyright © 2026 Beispiel Softwarewerkstatt");
  }
}

// With nothing changed, OK closes without a question and still writes AppPath "0", keeping the
// stored FileExts "1"; no Send To entry is made.
TEST_F(ErweitertLogic, OkAtOnceWritesTheOptionsWithoutAsking) {
  Store(L"System", L"FileExts", L"1");
  dialog.LoadHidden();
  dialog.Raise(L"BReady", EventKind::Click);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_EQ(Stored(L"System", L"AppPath"), L"0");
  EXPECT_EQ(Stored(L"System", L"FileExts"), L"1");
  EXPECT_FALSE(FileExists(entry));
}

// Ticking and unticking still counts as a change, so the question comes. Removing an entry that
// was never made is reported as an error. Later, a ticked box copies the entry, and unticking
// removes it even when it is read-only.
TEST_F(ErweitertLogic, SendToEntryIsCopiedAndRemovedOnlyWhenMarked) {
  dialog.LoadHidden();
  Click(L"BVerknüpfung");
  Click(L"BVerknüpfung");
  EXPECT_EQ(dialog.Text(L"BVerknüpfung"), L"&Verknüpfung im Menü \"Senden An\" hinzufügen und anzeigen. ");
  EXPECT_EQ(dialog.rID, L"1");
  prompts.buttons = {IDYES};
  dialog.Raise(L"BReady", EventKind::Click);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, L"Geränderte Einstellungen übernehmen ? ");
  EXPECT_EQ(prompts.messages[0].title, L" Kalmiro");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
  EXPECT_EQ(prompts.messages[1].text, L"Der Eintrag in ''Senden an'' konnte nicht entfernt werden. ");
  EXPECT_EQ(prompts.messages[1].title, L" Info ... Kalmiro");
  EXPECT_EQ(prompts.messages[1].style, static_cast<UINT>(MB_OK | MB_ICONERROR));

  ErweitertDialog install(database, prompts, driver::ProgramFolder() + L"KALMIRO.EXE");
  install.LoadHidden();
  install.SetChecked(L"BVerknüpfung", true);
  install.Raise(L"BVerknüpfung", EventKind::Click);
  prompts.buttons = {IDYES};
  install.Raise(L"BReady", EventKind::Click);
  EXPECT_TRUE(FileExists(entry));

  ErweitertDialog remove(database, prompts, driver::ProgramFolder() + L"KALMIRO.EXE");
  remove.LoadHidden();
  EXPECT_TRUE(remove.IsChecked(L"BVerknüpfung"));
  SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_READONLY);
  remove.SetChecked(L"BVerknüpfung", false);
  remove.Raise(L"BVerknüpfung", EventKind::Click);
  prompts.buttons = {IDYES};
  remove.Raise(L"BReady", EventKind::Click);
  EXPECT_FALSE(FileExists(entry));
}

// Cancel keeps the dialog open with the box as it was. Yes twice gives the third message overall,
// a warning, and deletes only Data, Link and Temp. No to the first question closes the dialog and
// applies nothing.
TEST_F(ErweitertLogic, ClearingAsksTwiceAndKeepsFavouritesRenamesAndSystem) {
  for (const wchar_t* section : {L"Data", L"Link", L"Temp", L"Favoriten", L"Rename", L"System"})
    Store(section, L"k", L"v");
  dialog.LoadHidden();
  Click(L"BVerlauf");

  prompts.buttons = {IDCANCEL};
  dialog.Raise(L"BReady", EventKind::Click);
  EXPECT_TRUE(dialog.IsLoaded());
  EXPECT_EQ(dialog.Text(L"BVerlauf"), L"&Programm-Verknüpfungen in der Datenbank löschen. ");

  prompts.buttons = {IDYES, IDYES};
  dialog.Raise(L"BReady", EventKind::Click);
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[2].text, L"Wirklich alle registrierte Anwendungen löschen ? ");
  EXPECT_EQ(prompts.messages[2].title, L"  Info ... Kalmiro");
  EXPECT_EQ(prompts.messages[2].style, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
  EXPECT_FALSE(dialog.IsLoaded());
  for (const wchar_t* section : {L"Data", L"Link", L"Temp"}) EXPECT_EQ(Stored(section, L"k"), L"<missing>");
  for (const wchar_t* section : {L"Favoriten", L"Rename", L"System"}) EXPECT_EQ(Stored(section, L"k"), L"v");

  // No to the first question: nothing is applied.
  Store(L"Data", L"k", L"v");
  ErweitertDialog again(database, prompts, driver::ProgramFolder() + L"KALMIRO.EXE");
  again.LoadHidden();
  again.Raise(L"BVerlauf", EventKind::Click);
  prompts.buttons = {IDNO};
  again.Raise(L"BReady", EventKind::Click);
  EXPECT_FALSE(again.IsLoaded());
  EXPECT_EQ(Stored(L"Data", L"k"), L"v");
}

// Only favourites whose files exist are listed, in slot order, so weg.exe in slot 11 is dropped.
// While the list shows, the options are disabled. An empty input stores no rename, and the next
// one is stored under the lower-case file name. A second click hides the list without another
// message.
TEST_F(ErweitertLogic, FavouritesListTakesTurnsWithTheFrameAndRenames) {
  const std::wstring one = CopyProgram(programs, L"fixture_unversioned.exe", L"eins.exe");
  const std::wstring forty = CopyProgram(programs, L"fixture_unversioned.exe", L"vierzig.exe");
  Store(L"Data", L"EINS.EXE", LowerCase(one));
  Store(L"Data", L"VIERZIG.EXE", LowerCase(forty));
  Store(L"Data", L"WEG.EXE", LowerCase(programs / L"weg.exe"));
  Store(L"Favoriten", L"10", L"eins.exe");
  Store(L"Favoriten", L"11", L"weg.exe");
  Store(L"Favoriten", L"40", L"vierzig.exe");
  dialog.LoadHidden();

  dialog.Raise(L"BFavoriten", EventKind::Click);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(prompts.messages[0].title, L"  Info ... Kalmiro");
  EXPECT_EQ(dialog.List(L"LPrograms").Items(),
            (std::vector<std::wstring>{JoinProgramEntry({L"eins", one, L"eins.exe"}),
                                       JoinProgramEntry({L"vierzig", forty, L"vierzig.exe"})}));
  EXPECT_TRUE(dialog.IsVisible(L"LPrograms"));
  EXPECT_FALSE(dialog.IsEnabled(L"BAppPath"));

  dialog.List(L"LPrograms").Select(1);
  prompts.inputs = {L"", L"Mein Vierzig"};
  dialog.Raise(L"LPrograms", EventKind::DoubleClick);
  EXPECT_EQ(Stored(L"Rename", L"vierzig.exe"), L"<missing>");
  dialog.Raise(L"LPrograms", EventKind::DoubleClick);
  EXPECT_EQ(Stored(L"Rename", L"vierzig.exe"), L"Mein Vierzig");
  EXPECT_EQ(prompts.inputPrompts[0].prompt, L"Geben Sie der Anwendung eine neue Bezeichnung:\nvierzig.exe");
  EXPECT_EQ(prompts.inputPrompts[0].title, L" Favoriten bearbeiten");
  EXPECT_EQ(prompts.inputPrompts[0].proposed, L"");

  dialog.Raise(L"BFavoriten", EventKind::Click);
  EXPECT_FALSE(dialog.IsVisible(L"LPrograms"));
  EXPECT_TRUE(dialog.IsEnabled(L"BAppPath"));
  EXPECT_EQ(prompts.messages.size(), 1u);
}
