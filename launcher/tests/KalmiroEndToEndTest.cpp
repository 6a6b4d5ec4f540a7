// Drives the real KALMIRO.EXE: the list it shows, the program it starts and
// what it leaves in the registry and the database.
#include <gtest/gtest.h>

#include <algorithm>

#include "LauncherSetup.h"
#include "base/TextCase.h"
#include "store/StoreNames.h"
#include "testing/CommandRecording.h"
#include "testing/FileBytes.h"
#include "testing/ProgramTest.h"

using namespace driver;

namespace {

// Local AppData is redirected so the launcher's KALMIRO.DAT lands in a temporary folder, and
// RegistryCleanup removes the keys each test registers.
class KalmiroEndToEnd : public ProgramTest {
 protected:
  TempFolder appData;
  TempFolder files;
  ShellFolderRedirect redirect{L"Local AppData", appData.path()};
  RegistryCleanup registry;
  const std::wstring database = appData / L"KALMIRO.DAT";

  // Starts the launcher and waits for its main window.
  HWND StartKalmiro(const std::wstring& sent) { return Start(L"KALMIRO.EXE", sent, L"Kalmiro"); }
  std::wstring Stored(const std::wstring& section, const std::wstring& key) {
    return StoredValue(database, section, key);
  }
};

}  // namespace

// The list holds two lines: rekorder from Link through Data, and prod from the Open-With letter
// through its application command. A double-click starts the recorder with its quoted path and the
// whole sent line. Afterwards rekorder.exe takes the free letter b and MRUList becomes "ba", App
// Paths gets its path, Link is unchanged, Data gains PROD.EXE and no position is saved.
TEST_F(KalmiroEndToEnd, DoubleClickStartsTheProgramWithTheSentFilesAndRecordsIt) {
  const std::wstring recorder = LowerCase(CopyProgram(files, L"command_recorder.exe", L"rekorder.exe"));
  const std::wstring product = CopyProgram(files, L"fixture_versioned_de.EXE", L"prod.exe");
  const CommandRecording recording(files / L"received.txt");

  WriteIniString(database, L"Data", L"REKORDER.EXE", recorder);
  WriteIniString(database, L"Link", L"qxz", L"REKORDER.EXE");
  registry.Add(HKEY_CURRENT_USER, FileExtsKey(L"qxz"));
  registry.Add(HKEY_CURRENT_USER, L"Software\\Classes\\Applications\\prod.exe");
  registry.Add(HKEY_LOCAL_MACHINE, AppPathsKey(L"rekorder.exe"));
  SetRegText(HKEY_CURRENT_USER, ApplicationCommandKey(L"prod.exe"), L"", L"\"" + product + L"\" \"%1\"");
  SetRegText(HKEY_CURRENT_USER, OpenWithListKey(L"qxz"), L"a", L"prod.exe");
  SetRegText(HKEY_CURRENT_USER, OpenWithListKey(L"qxz"), L"MRUList", L"a");

  const std::wstring sent = L"\"" + (files / L"Notiz eins.txt") + L"\" \"" + (files / L"Brief.qxz") + L"\"";
  StartKalmiro(sent);
  ASSERT_NE(window, nullptr);
  HWND list = FindControl(window, L"LPrograms");
  const std::vector<std::wstring> items = ListItems(list);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(ListSelection(list), 0);
  auto recorderLine = std::find(items.begin(), items.end(), L"rekorder\t" + recorder + L"\trekorder.exe");
  ASSERT_NE(recorderLine, items.end());

  DoubleClickLine(list, static_cast<int>(recorderLine - items.begin()));
  EXPECT_EQ(WaitForExit(), 0);

  EXPECT_EQ(recording.Wait(), L"\"" + recorder + L"\" " + sent);
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, OpenWithListKey(L"qxz"), L"b"), L"rekorder.exe");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, OpenWithListKey(L"qxz"), L"MRUList"), L"ba");
  EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, AppPathsKey(L"rekorder.exe"), L""), recorder);
  EXPECT_EQ(Stored(L"Link", L"qxz"), L"REKORDER.EXE");
  EXPECT_EQ(Stored(L"Data", L"PROD.EXE"), LowerCase(product));
  EXPECT_EQ(Stored(L"System", L"Left"), L"<missing>");
}

// Cancel leaves no position behind; a title-bar close saves one, and the tolerance of 15 allows it
// to differ slightly from the values loaded.
TEST_F(KalmiroEndToEnd, CancelEndsAtOnceAndTheTitleBarCloseSavesThePosition) {
  const std::wstring sent = files / L"Brief.qxy";
  {
    StartKalmiro(sent);
    ASSERT_NE(window, nullptr);
    Click(FindControl(window, L"BAbbrechen"));
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(Stored(L"System", L"Left"), L"<missing>");
  }
  WriteIniString(database, L"System", L"Left", L"1500");
  WriteIniString(database, L"System", L"Top", L"900");
  StartKalmiro(sent);
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_NEAR(std::stoi(Stored(L"System", L"Left")), 1500, 15);
  EXPECT_NEAR(std::stoi(Stored(L"System", L"Top")), 900, 15);
}

// An .exe file shows the warning form before the main window. Ticking its box stores "1" under the
// lower-case type, and the next start shows no warning within half a second.
TEST_F(KalmiroEndToEnd, SystemFileWarningCanBeTurnedOffForTheType) {
  const std::wstring sent = L"\"" + (files / L"Werkzeug.exe") + L"\"";
  Start(L"KALMIRO.EXE", sent, L"");
  HWND warning = WaitForForm(id(), L"Warnung");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(Text(warning), L" Kalmiro");
  Click(FindControl(warning, L"BWarnung"));
  WaitUntil([&] { return IsChecked(FindControl(warning, L"BWarnung")); });
  Click(FindControl(warning, L"BReady"));
  window = WaitForWindow(id(), L"Kalmiro");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Stored(L"System", L"exe"), L"1");

  Click(FindControl(window, L"BAbbrechen"));
  EXPECT_EQ(WaitForExit(), 0);
  Start(L"KALMIRO.EXE", sent, L"");
  EXPECT_NE(WaitForWindow(id(), L"Kalmiro"), nullptr);
  EXPECT_EQ(WaitForForm(id(), L"Warnung", 500), nullptr);
}

// While the options are open the main window is disabled. On OK, focus returns to its list and
// AppPath is written as "0".
TEST_F(KalmiroEndToEnd, OptionsOpenModallyAndShowTheFavourites) {
  const std::wstring favourite = LowerCase(CopyProgram(files, L"fixture_unversioned.exe", L"lieblings.exe"));
  WriteIniString(database, L"Data", L"LIEBLINGS.EXE", favourite);
  WriteIniString(database, L"Favoriten", L"10", L"lieblings.exe");
  StartKalmiro(files / L"Brief.qxw");
  ASSERT_NE(window, nullptr);

  Click(FindControl(window, L"BErweitert"));
  HWND options = WaitForWindow(id(), L" Info ... Kalmiro");
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(IsEnabled(window));
  EXPECT_EQ(Text(FindControl(options, L"RName")), L"Kalmiro 1.06 Build 400");
  Click(FindControl(options, L"BFavoriten"));
  HWND box = WaitForMessageBox(id(), L"  Info ... Kalmiro");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONINFORMATION));
  PressButton(box, IDOK);
  HWND favourites = FindControl(options, L"LPrograms");
  WaitUntil([&] { return IsVisible(favourites); });
  EXPECT_EQ(ListItems(favourites), std::vector<std::wstring>{L"lieblings\t" + favourite + L"\tlieblings.exe"});

  Click(FindControl(options, L"BReady"));
  EXPECT_TRUE(WaitUntilGone(id(), L" Info ... Kalmiro"));
  HWND list = FindControl(window, L"LPrograms");
  EXPECT_EQ(WaitForFocus(window, list), list);
  EXPECT_EQ(Stored(L"System", L"AppPath"), L"0");
}

// The AppPath and FileExts switches keep the registry untouched. The failure message shows only
// the program's path, and the Data entry survives it.
TEST_F(KalmiroEndToEnd, AProgramThatCannotStartIsReportedWithItsPath) {
  const std::wstring broken = LowerCase(files / L"kaputt.exe");
  WriteFileBytes(broken, "kein Programm");
  WriteIniString(database, L"Data", L"KAPUTT.EXE", broken);
  WriteIniString(database, L"Link", L"qxv", L"KAPUTT.EXE");
  WriteIniString(database, L"System", L"AppPath", L"1");
  WriteIniString(database, L"System", L"FileExts", L"1");

  StartKalmiro(files / L"Brief.qxv");
  ASSERT_NE(window, nullptr);
  Click(FindControl(window, L"BReady"));
  HWND box = WaitForMessageBox(id(), L" Kalmiro");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), broken);
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONERROR));
  PressButton(box, IDOK);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(Stored(L"Data", L"KAPUTT.EXE"), broken);
}

// Wine's per-program AppDefaults Version makes the launcher see Windows 98. Cancel exits and
// stores nothing, while OK stores XXX together with AppPath and FileExts as "1", so the third
// start asks nothing.
TEST_F(KalmiroEndToEnd, OnWindows98TheWarningIsConfirmedOnce) {
  const std::wstring appDefaults = L"Software\\Wine\\AppDefaults\\KALMIRO.EXE";
  registry.Add(HKEY_CURRENT_USER, appDefaults);
  SetRegText(HKEY_CURRENT_USER, appDefaults, L"Version", L"win98");
  const std::wstring sent = files / L"Brief.qxu";
  {
    Start(L"KALMIRO.EXE", sent, L"");
    HWND box = WaitForMessageBox(id(), L" Kalmiro");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box),
              L"Diese Anwendung ist nicht vollständig kompatibel mit ihrem Betriebssystem.  \n"
              L"Verwendete Programme merken, wird erst ab Windows Me unterstützt.\n"
              L"Deshalb werden nicht alle Funktionen vollständig funktionsfähig sein.");
    EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONWARNING));
    PressButton(box, IDCANCEL);
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(Stored(L"System", L"XXX"), L"<missing>");
  }
  {
    Start(L"KALMIRO.EXE", sent, L"");
    HWND box = WaitForMessageBox(id(), L" Kalmiro");
    ASSERT_NE(box, nullptr);
    PressButton(box, IDOK);
    window = WaitForWindow(id(), L"Kalmiro");
    ASSERT_NE(window, nullptr);
    for (const wchar_t* key : {L"XXX", L"AppPath", L"FileExts"}) EXPECT_EQ(Stored(L"System", key), L"1") << key;
    Click(FindControl(window, L"BAbbrechen"));
    EXPECT_EQ(WaitForExit(), 0);
  }
  Start(L"KALMIRO.EXE", sent, L"");
  EXPECT_NE(WaitForWindow(id(), L"Kalmiro"), nullptr);
  EXPECT_EQ(WaitForMessageBox(id(), L" Kalmiro", 500), nullptr);
}

// The last line is near the 32767-character limit a Windows command line may have.
TEST_F(KalmiroEndToEnd, OddCommandLinesStartCleanly) {
  // Unbalanced quotes, several files with umlauts, a four-letter type and a
  // command line near the system's limit: each shows its window and closes.
  const std::wstring commandLines[] = {
      L"\"C:\\Ordner mit Blank\\halb.txt",
      L"\"C:\\Grüße\\Brief.doc\" \"C:\\Büro\\Angebot.pdf\"",
      L"C:\\bild.jpeg",
      L"\"C:\\" + std::wstring(31900, L'a') + L".txt\"",
  };
  for (const auto& commandLine : commandLines) {
    StartKalmiro(commandLine);
    ASSERT_NE(window, nullptr) << commandLine.substr(0, 40);
    EXPECT_TRUE(IsVisible(FindControl(window, L"LPrograms")));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(), 0) << commandLine.substr(0, 40);
  }
}

// A folder in place of the database gives an empty list with Ready disabled, and the folder is
// removed so cleanup of the temporary folder can proceed.
TEST_F(KalmiroEndToEnd, AnUnreadableDatabaseStartsWithAnEmptyList) {
  CreateDirectoryW(database.c_str(), nullptr);  // a folder where the file should be
  StartKalmiro(files / L"Brief.qxy");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ListItems(FindControl(window, L"LPrograms")).empty());
  EXPECT_FALSE(IsEnabled(FindControl(window, L"BReady")));
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(), 0);
  RemoveDirectoryW(database.c_str());
}
