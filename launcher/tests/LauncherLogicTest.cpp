// The launcher's main window with its real database file and registry, the
// user's answers coming from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LauncherSetup.h"
#include "base/FileDirPath.h"
#include "base/TextCase.h"
#include "base/UserFolder.h"
#include "forms/RootWindow.h"
#include "forms/WarnungDialog.h"
#include "rules/ProgramEntry.h"
#include "rules/RenameTexts.h"
#include "store/Launch.h"
#include "store/StoreNames.h"
#include "testing/FileBytes.h"
#include "testing/ScriptedPrompts.h"

namespace {

// Copies of this fixture are listed under one of those two texts rather than their file names,
// which sets them apart from the unversioned fixture, listed by its bare file name.
constexpr wchar_t kVersioned[] = L"fixture_versioned_de.EXE";  // "Prüfprogramm" / "Prüfprogramm für Versionsangaben"
constexpr wchar_t kUnversioned[] = L"fixture_unversioned.exe";
constexpr wchar_t kSystem[] = L"fixture_system.EXE";  // a component of the operating system

// Builds the exact list line the window is expected to show; JoinProgramEntry lowers path and file
// name, so callers may pass paths in any case.
std::wstring Entry(const std::wstring& name, const std::wstring& path) {
  return JoinProgramEntry({name, path, FileNameOfPath(path)});
}

// The window's list order is not part of what is checked, so both sides are sorted before they are
// compared.
std::vector<std::wstring> Sorted(std::vector<std::wstring> items) {
  std::sort(items.begin(), items.end());
  return items;
}

// Each test gets fresh temporary folders and a Local AppData redirected to appData, so the
// database the window opens is appData's KALMIRO.DAT, which the start-up test checks against
// LDatabase.
class LauncherLogic : public ::testing::Test {
 protected:
  TempFolder appData;
  TempFolder programs;
  ShellFolderRedirect redirect{L"Local AppData", appData.path()};
  RegistryCleanup registry;
  const std::wstring database = appData / L"KALMIRO.DAT";
  // Supplies scripted answers to message boxes, input boxes and file dialogs, and records each
  // request so tests can check texts, titles and styles.
  ScriptedPrompts prompts;
  std::unique_ptr<RootWindow> root;

  // Replaces any earlier window, so a test can start again after changing the database; the window
  // is loaded without being shown.
  void Start(const std::wstring& commandLine) {
    root = std::make_unique<RootWindow>(commandLine, prompts);
    root->LoadHidden();
  }
  void Store(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    WriteIniString(database, section, key, value);
  }
  std::wstring Stored(const std::wstring& section, const std::wstring& key) {
    return StoredValue(database, section, key);
  }
  // A program file that the database knows by its path.
  std::wstring StoredProgram(const std::wstring& built, const std::wstring& name) {
    std::wstring path = CopyProgram(programs, built, name);
    // The Data section maps the upper-case file name to the lower-case full path, the same form
    // the window's own RecordListedPrograms writes.
    Store(L"Data", UpperCase(name), LowerCase(path));
    return path;
  }
  // Hands the type's FileExts key to the registry helper and returns the OpenWithList key path,
  // where the tests write letters and MRUList.
  std::wstring OpenWith(const std::wstring& type) {
    registry.Add(HKEY_CURRENT_USER, FileExtsKey(type));
    return OpenWithListKey(type);
  }
  // The command line as the window receives it: one quoted path to Brief.<type> in the programs
  // folder; the file itself is never created.
  std::wstring Sent(const std::wstring& type) { return L"\"" + (programs / L"Brief.") + type + L"\""; }
  std::vector<std::wstring> Listed() { return Sorted(root->List(L"LPrograms").Items()); }
};

}  // namespace

// Open-with letters, the Link value, the Favoriten slots, Data paths and Applications commands all
// feed the list, yet only four lines come out: salopen.exe is never taken, fehlt.exe is unknown,
// GONE.EXE has no file, and plain, system and linked each come from two sources but are listed
// once.
TEST_F(LauncherLogic, StartUpListsOpenWithStoredAndFavouritePrograms) {
  const std::wstring product = CopyProgram(programs, kVersioned, L"prod.exe");
  const std::wstring system = StoredProgram(kSystem, L"system.exe");
  for (const auto& [name, path] : {std::pair{L"prod.exe", product}, {L"system.exe", system}}) {
    registry.Add(HKEY_CURRENT_USER, L"Software\\Classes\\Applications\\" + std::wstring(name));
    SetRegText(HKEY_CURRENT_USER, ApplicationCommandKey(name), L"", L"\"" + path + L"\" \"%1\"");
  }
  const std::wstring plain = StoredProgram(kUnversioned, L"plain.exe");
  const std::wstring linked = StoredProgram(kVersioned, L"linked.exe");
  StoredProgram(kUnversioned, L"salopen.exe");
  Store(L"Data", L"GONE.EXE", LowerCase(programs / L"gone.exe"));

  const std::wstring key = OpenWith(L"qxa");
  const wchar_t* openWith[][2] = {{L"a", L"prod.exe"},    {L"b", L"PLAIN.EXE"}, {L"c", L"system.exe"},
                                  {L"d", L"salopen.exe"}, {L"e", L"fehlt.exe"}, {L"MRUList", L"abcde"}};
  for (const auto& [letter, name] : openWith) SetRegText(HKEY_CURRENT_USER, key, letter, name);
  Store(L"Link", L"qxa", L"PLAIN.EXE|GONE.EXE|LINKED.EXE");
  Store(L"Favoriten", L"10", L"system.exe");
  Store(L"Favoriten", L"12", L"linked.exe");
  // A Rename value replaces the display name; prod.exe's empty one does not, so it keeps its
  // version text.
  Store(L"Rename", L"plain.exe", L"Eigener Name");
  Store(L"Rename", L"prod.exe", L"");

  // The type is sent in upper case while the Link key is lower case, and the list is still filled
  // from it; LFileExt keeps the case as sent.
  Start(Sent(L"QXA"));

  EXPECT_EQ(Listed(), Sorted({Entry(L"Prüfprogramm", product), Entry(L"Eigener Name", plain),
                              Entry(L"Prüfprogramm für Versionsangaben", linked),
                              Entry(L"Betriebssystem Microsoft® Windows®", system)}));
  EXPECT_EQ(root->LDatabase, database);
  EXPECT_EQ(root->LFileName, Sent(L"QXA"));
  EXPECT_EQ(root->LFileExt, L"QXA");
  EXPECT_EQ(root->List(L"LPrograms").Selected(), 0);
  EXPECT_TRUE(root->IsEnabled(L"BReady"));
  EXPECT_TRUE(prompts.messages.empty());
}

// With System FileExts set to 1 the OpenWithList is not read, so plain.exe, known only from there,
// is not listed and there is nothing to launch.
TEST_F(LauncherLogic, OpenWithListIsLeftAloneWhenSwitchedOff) {
  CopyProgram(programs, kUnversioned, L"plain.exe");
  Store(L"Data", L"PLAIN.EXE", programs / L"plain.exe");
  SetRegText(HKEY_CURRENT_USER, OpenWith(L"qxe"), L"a", L"plain.exe");
  Store(L"System", L"FileExts", L"1");

  Start(Sent(L"qxe"));

  EXPECT_EQ(root->List(L"LPrograms").Count(), 0);
  EXPECT_FALSE(root->IsEnabled(L"BReady"));
  root->Raise(L"LPrograms", EventKind::DoubleClick);
  EXPECT_EQ(Form::EndRequested(), std::nullopt);  // nothing was launched
}

// With an empty command line the window only warns once and leaves both browsing and launching
// disabled.
TEST_F(LauncherLogic, WithoutArgumentsOnlyWarns) {
  Start(L"");

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Diese Anwendung kann nicht durch direktes Aufrufen gestartet werden.  \n"
            L"Verwenden Sie bitte die Installationsroutine um das Programm zu installieren.  \n"
            L"Anschließend befindet es sich im Menü ''Senden an'' des Explorers.");
  EXPECT_EQ(prompts.messages[0].title, L" Kalmiro");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONWARNING));
  EXPECT_FALSE(root->IsEnabled(L"BDurchsuchen"));
  EXPECT_FALSE(root->IsEnabled(L"BReady"));
}

// Left and Top are stored in twips, and 15 twips is one pixel at 96 dpi. A value that is not a
// number makes the window centre itself on both axes, even though Top alone is valid.
TEST_F(LauncherLogic, StoredPositionOrCentre) {
  Store(L"System", L"Left", L"1440");
  Store(L"System", L"Top", L"720");
  Start(Sent(L"qxf"));
  EXPECT_NEAR(root->PositionTwips().x, 1440, 15);
  EXPECT_NEAR(root->PositionTwips().y, 720, 15);

  Store(L"System", L"Left", L"links");
  Store(L"System", L"Top", L"0");
  Start(Sent(L"qxf"));
  EXPECT_NEAR(root->PositionTwips().x, (root->ScreenTwips().cx - root->SizeTwips().cx) / 2, 15);
  EXPECT_NEAR(root->PositionTwips().y, (root->ScreenTwips().cy - root->SizeTwips().cy) / 2, 15);
}

TEST_F(LauncherLogic, LaunchRecordsTheChoiceInWindowsAndTheDatabase) {
  const std::wstring product = LowerCase(StoredProgram(kVersioned, L"prod.exe"));
  StoredProgram(kUnversioned, L"plain.exe");
  registry.Add(HKEY_LOCAL_MACHINE, AppPathsKey(L"prod.exe"));
  const std::wstring key = OpenWith(L"qxb");
  SetRegText(HKEY_CURRENT_USER, key, L"a", L"andere.exe");
  SetRegText(HKEY_CURRENT_USER, key, L"MRUList", L"a");
  Store(L"Link", L"qxb", L"PLAIN.EXE");
  Start(Sent(L"qxb"));
  ProgramDatabase programDatabase = root->Database();

  // With a already used, prod.exe takes b and its letter goes to the front of MRUList, giving ba;
  // the second call finds it and writes no c. The App Paths key gets the program path and its
  // lower-case folder.
  RegisterInOpenWith(programDatabase, L"qxb", product);
  RegisterInOpenWith(programDatabase, L"qxb", product);  // already there: nothing more
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, key, L"b"), L"prod.exe");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, key, L"c"), L"<none>");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, key, L"MRUList"), L"ba");
  EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, AppPathsKey(L"prod.exe"), L""), product);
  EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, AppPathsKey(L"prod.exe"), L"Path"), LowerCase(programs.path()));

  // Names go into Link in upper case and only once: plain.exe is already there, so the value stays
  // PLAIN.EXE|PROD.EXE.
  RecordLink(database, L"qxb", L"prod.exe");
  RecordLink(database, L"qxb", L"plain.exe");
  EXPECT_EQ(Stored(L"Link", L"qxb"), L"PLAIN.EXE|PROD.EXE");

  Store(L"Favoriten", L"10", L"plain.exe");
  // Slot 10 is taken, so prod.exe goes to 11; the second call finds it there and fills no slot 12.
  RecordFavourite(database, L"prod.exe");
  RecordFavourite(database, L"prod.exe");
  EXPECT_EQ(Stored(L"Favoriten", L"11"), L"prod.exe");
  EXPECT_EQ(Stored(L"Favoriten", L"12"), L"<missing>");

  DeleteIniSection(database, L"Data");
  // An entry without a file name is not written, so no empty key appears in Data.
  RecordListedPrograms(database, {{L"Plain", LowerCase(programs / L"plain.exe"), L"plain.exe"}, {L"Ohne", L"", L""}});
  EXPECT_EQ(Stored(L"Data", L"PLAIN.EXE"), LowerCase(programs / L"plain.exe"));
  EXPECT_EQ(Stored(L"Data", L""), L"<missing>");
}

// kaputt.exe holds plain text, so starting it fails, and with AppPath and FileExts off no registry
// key is written for it. The failure is reported with the path as an error, the list is disabled,
// the stored values stay as they were and the program still ends with code 0, after which a Browse
// click opens no dialog.
TEST_F(LauncherLogic, ALaunchThatCannotStartTheProgramReportsItAndStillEnds) {
  const std::wstring broken = LowerCase(programs / L"kaputt.exe");
  WriteFileBytes(broken, "kein Programm");
  Store(L"Data", L"KAPUTT.EXE", broken);
  Store(L"Link", L"qxi", L"KAPUTT.EXE");
  Store(L"System", L"AppPath", L"1");
  Store(L"System", L"FileExts", L"1");
  Start(Sent(L"qxi"));
  ASSERT_EQ(root->List(L"LPrograms").Count(), 1);

  root->Raise(L"BReady", EventKind::Click);

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, broken);
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_FALSE(root->IsEnabled(L"LPrograms"));
  EXPECT_EQ(Stored(L"Link", L"qxi"), L"KAPUTT.EXE");
  EXPECT_EQ(Stored(L"Data", L"KAPUTT.EXE"), broken);
  EXPECT_EQ(Form::EndRequested(), 0);
  root->Raise(L"BDurchsuchen", EventKind::Click);  // nothing runs once the program ends
  EXPECT_TRUE(prompts.fileRequests.empty());
}

// Letter c already names prod.exe, yet with no MRUList the registration writes a and a MRUList of
// just a.
TEST_F(LauncherLogic, RegistrationTakesTheFirstFreeLetterOrNothing) {
  const std::wstring product = LowerCase(programs / L"prod.exe");
  registry.Add(HKEY_LOCAL_MACHINE, AppPathsKey(L"prod.exe"));
  const std::wstring key = OpenWith(L"qxg");
  SetRegText(HKEY_CURRENT_USER, key, L"c", L"prod.exe");
  Start(Sent(L"qxg"));
  ProgramDatabase programDatabase = root->Database();

  RegisterInOpenWith(programDatabase, L"qxg", product);
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, key, L"a"), L"prod.exe");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, key, L"MRUList"), L"a");

  // Both switched off: nothing to register, and that counts as done.
  Store(L"System", L"AppPath", L"1");
  Store(L"System", L"FileExts", L"1");
  registry.Add(HKEY_LOCAL_MACHINE, AppPathsKey(L"neu.exe"));
  // SetProgramm returns 1 for done even though, with AppPath and FileExts both off, neither the
  // App Paths key for neu.exe nor the FileExts key for qxh is created.
  EXPECT_EQ(programDatabase.SetProgramm(L"\"" + programs / L"neu.exe\"", L'a', L"qxh"), 1);
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, AppPathsKey(L"neu.exe")));
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, FileExtsKey(L"qxh")));
}

// The right button (2) asks first; No leaves list and Link value untouched, Yes removes only the
// type's Link value, so the favourite stays and is listed under its file name without extension.
TEST_F(LauncherLogic, RightClickForgetsOnlyTheStoredLinks) {
  const std::wstring plain = StoredProgram(kUnversioned, L"plain.exe");
  const std::wstring linked = StoredProgram(kVersioned, L"linked.exe");
  const std::wstring favourite = StoredProgram(kUnversioned, L"lieblings.exe");
  Store(L"Link", L"qxc", L"PLAIN.EXE|LINKED.EXE");
  Store(L"Favoriten", L"10", L"lieblings.exe");
  Start(Sent(L"qxc"));
  ASSERT_EQ(root->List(L"LPrograms").Count(), 3);

  Event right{EventKind::MouseUp};
  right.button = 2;
  prompts.buttons = {IDNO};
  root->Raise(L"LPrograms", right);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, L"Wirklich alle Anwendungen für diesen Datentypen löschen ? ");
  EXPECT_EQ(prompts.messages[0].title, L" Kalmiro");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
  EXPECT_EQ(root->List(L"LPrograms").Count(), 3);
  EXPECT_EQ(Stored(L"Link", L"qxc"), L"PLAIN.EXE|LINKED.EXE");

  prompts.buttons = {IDYES};
  root->Raise(L"LPrograms", right);
  EXPECT_EQ(Stored(L"Link", L"qxc"), L"<missing>");
  EXPECT_EQ(Listed(), std::vector<std::wstring>{Entry(L"lieblings", favourite)});
}

// The middle button (4) asks whether to rename, proposes the current name and always reports the
// answer; only Plain, which differs from plain and is not empty, is stored and shown.
TEST_F(LauncherLogic, MiddleClickRenamesOnlyOnAChange) {
  const std::wstring plain = StoredProgram(kUnversioned, L"plain.exe");
  Store(L"Link", L"qxd", L"PLAIN.EXE");
  struct Case {
    const wchar_t* answer;
    const wchar_t* stored;
  } cases[] = {{L"plain", L"<missing>"}, {L"", L"<missing>"}, {L"Plain", L"Plain"}};
  for (const Case& c : cases) {
    DeleteIniSection(database, L"Rename");
    prompts = ScriptedPrompts();
    Start(Sent(L"qxd"));
    prompts.buttons = {IDYES};
    prompts.inputs = {c.answer};
    Event middle{EventKind::MouseUp};
    middle.button = 4;
    root->Raise(L"LPrograms", middle);

    ASSERT_EQ(prompts.messages.size(), 2u) << c.answer;
    EXPECT_EQ(prompts.messages[0].text, RenameQuestion(L"plain", LowerCase(plain)));
    EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(prompts.inputPrompts.size(), 1u);
    EXPECT_EQ(prompts.inputPrompts[0].prompt, RenamePrompt(L"plain.exe"));
    EXPECT_EQ(prompts.inputPrompts[0].title, L" Kalmiro");
    EXPECT_EQ(prompts.inputPrompts[0].proposed, L"plain");
    EXPECT_EQ(prompts.messages[1].text, RenameReport(database, L"plain", c.answer));
    EXPECT_EQ(prompts.messages[1].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Stored(L"Rename", L"plain.exe"), c.stored) << c.answer;
    // A missing value reads as <missing>, so an expectation beginning with < means the list still
    // shows plain.
    const std::wstring shown = *c.stored == L'<' ? L"plain" : c.stored;
    EXPECT_EQ(Listed(), std::vector<std::wstring>{Entry(shown, plain)}) << c.answer;
  }
}

// Each pass opens the warning dialog for exe; its tick is saved under System with the type
// upper-cased, as 1 or 0, and the dialog unloads on BReady.
TEST_F(LauncherLogic, WarnungRemembersTheTickPerType) {
  for (bool ticked : {true, false}) {
    WarnungDialog warning(database, L"exe", prompts);
    warning.LoadHidden();
    warning.SetChecked(L"BWarnung", ticked);
    warning.Raise(L"BReady", EventKind::Click);
    EXPECT_FALSE(warning.IsLoaded());
    EXPECT_EQ(Stored(L"System", L"EXE"), ticked ? L"1" : L"0");
  }
}

TEST_F(LauncherLogic, BrowsingAddsAndSelectsTheChosenProgram) {
  const std::wstring product = CopyProgram(programs, kVersioned, L"prod.exe");
  Start(Sent(L"qxd"));
  // The dialog is cancelled, then answered with the versioned copy, then cancelled again. A cancel
  // changes nothing; a chosen program is listed and selected, and its folder is stored with a
  // trailing backslash, where the next dialog starts instead of Program Files.
  prompts.files = {std::nullopt, product, std::nullopt};

  root->Raise(L"BDurchsuchen", EventKind::Click);
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  const OpenFileRequest& request = prompts.fileRequests[0];
  EXPECT_EQ(request.title, L" Durchsuchen");
  EXPECT_EQ(request.filter, L"Programme|*.exe|Alle Dateitypen|*.*");
  EXPECT_EQ(request.flags, 0x20180Eu);
  EXPECT_EQ(request.initialFolder, GetSpecialFolder(SpecialFolder::ProgramFiles));
  EXPECT_EQ(root->List(L"LPrograms").Count(), 0);
  EXPECT_EQ(Stored(L"System", L"Ordner"), L"<missing>");

  root->Raise(L"BDurchsuchen", EventKind::Click);
  EXPECT_EQ(root->List(L"LPrograms").Items(),
            std::vector<std::wstring>{Entry(L"Prüfprogramm für Versionsangaben", product)});
  EXPECT_EQ(root->List(L"LPrograms").Selected(), 0);
  EXPECT_FALSE(root->IsVisible(L"RDurchsuchen"));
  EXPECT_TRUE(root->IsVisible(L"BFavoriten"));
  EXPECT_TRUE(root->IsEnabled(L"BReady"));
  EXPECT_EQ(Stored(L"System", L"Ordner"), programs.path() + L"\\");

  root->Raise(L"BDurchsuchen", EventKind::Click);
  EXPECT_EQ(prompts.fileRequests[2].initialFolder, programs.path() + L"\\");
}
