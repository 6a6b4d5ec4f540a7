// Drives the real ORBELKA.EXE: what it lists, what it copies and moves, and
// what it leaves in its data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CopierSetup.h"
#include "base/FileDirPath.h"
#include "base/WindowsOrdner.h"
#include "rules/FileEntry.h"
#include "testing/ProgramTest.h"

using namespace driver;

namespace {

// A dialog of the process that the system shows (the shell's questions).
HWND WaitForSystemDialog(DWORD processId, DWORD timeoutMs = 10000) {
  // EnumWindows passes one LPARAM to a callback that cannot capture, so this struct carries the
  // wanted process id in and the found window out.
  struct Search {
    DWORD processId;
    HWND found;
  };
  // Each poll enumerates all top-level windows afresh; as the tests with timeouts of 0 and 300
  // show, the result is null when no such dialog appears in time.
  return WaitUntil(
      [&] {
        Search search{processId, nullptr};
        EnumWindows(
            [](HWND hwnd, LPARAM param) {
              auto* search = reinterpret_cast<Search*>(param);
              DWORD pid = 0;
              GetWindowThreadProcessId(hwnd, &pid);
              // A class name longer than the buffer is cut short and so never equals the dialog
              // class that is compared below.
              wchar_t className[16] = L"";
              GetClassNameW(hwnd, className, 16);
              // Returning TRUE goes on to the next window, so other processes' windows, hidden
              // windows and non-dialog classes are skipped.
              if (pid != search->processId || !IsWindowVisible(hwnd) || lstrcmpW(className, L"#32770") != 0)
                return TRUE;
              search->found = hwnd;
              // Stopping at the first match means that with several dialogs open, the one returned
              // depends on the enumeration order.
              return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
      },
      timeoutMs);
}

class OrbelkaEndToEnd : public ProgramTest {
 protected:
  TempFolder appData;
  TempFolder files;
  TempFolder targets;
  ShellFolderRedirect redirect{L"Local AppData", appData.path()};
  const std::wstring database = appData / L"ORBELKA.DAT";

  // Starts the copier and waits for its main window.
  HWND StartOrbelka(const std::wstring& sent) { return Start(L"ORBELKA.EXE", sent, L"Orbelka"); }
  // Reads one key of the test's data file; an absent key comes back as "<missing>", as the first
  // test shows.
  std::wstring Stored(const std::wstring& section, const std::wstring& key) {
    return StoredValue(database, section, key);
  }
  // The edit field of the target combo box, which takes the typing.
  HWND TargetField(HWND window) const {
    // The target combo box takes its typing in a child Edit control, not in the combo itself.
    return FindWindowExW(FindControl(window, L"LZielordner"), nullptr, L"Edit", nullptr);
  }
  // Types a target and presses "&Ok".
  void CopyTo(HWND window, const std::wstring& target) {
    // The text is set before the click, because Ok is enabled only while the field holds text, as
    // the later Ok test shows.
    SetText(TargetField(window), target);
    Click(FindControl(window, L"BReady"));
  }
};

}  // namespace

TEST_F(OrbelkaEndToEnd, ListsTheSentItemsAndOffersTheDesktopOnFirstUse) {
  CreateDirectoryW((files / L"anna").c_str(), nullptr);
  const std::wstring desktop = files / L"anna\\desktop";
  CreateDirectoryW(desktop.c_str(), nullptr);
  // This redirect lasts only for this test, so the first-use target is a folder that the test made
  // itself.
  ShellFolderRedirect desktopRedirect{L"Desktop", desktop};
  const std::wstring letter = MakeFile(files / L"Brief.doc", 5000);
  const std::wstring note = MakeFile(files / L"a b.txt", 1000);

  // As Explorer writes it, and a quoted text that names nothing.
  StartOrbelka(letter + L" " + Quoted(note) + L" " + Quoted(files / L"nicht da.txt"));
  ASSERT_NE(window, nullptr);

  // The trailing blank that the first path keeps names the same file.
  EXPECT_EQ(ListItems(FindControl(window, L"LDateien")),
            (std::vector<std::wstring>{FileEntry(note), L"Brief.doc \t" + files.path() + L"\\", L"da.txt\t",
                                       FileEntry(files / L"nicht")}));
  // 5000 + 1000 bytes; the missing items add nothing, and below 12,000 the size stays in bytes
  // with German grouping.
  EXPECT_EQ(Text(FindControl(window, L"RGrösse")), L"6.000 Byte");
  // The quoted missing path was split at its blank into "nicht" and "da.txt", so four entries are
  // counted, not three.
  EXPECT_EQ(Text(FindControl(window, L"RAnzahl")), L"4 Datei(en)");
  HWND targets = FindControl(window, L"LZielordner");
  // Before any copy, the desktop is both offered and stored under key 10, in its proper case.
  EXPECT_EQ(ComboItems(targets), std::vector<std::wstring>{ProperCasePath(desktop)});
  EXPECT_EQ(ComboSelection(targets), 0);
  EXPECT_EQ(Stored(L"Data", L"10"), ProperCasePath(desktop));
  EXPECT_EQ(WaitForFocus(window, TargetField(window)), TargetField(window));

  // Cancel does not write the window position, unlike the title-bar close in the Ok test below.
  Click(FindControl(window, L"BAbbrechen"));
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(Stored(L"System", L"Left"), L"<missing>");
}

TEST_F(OrbelkaEndToEnd, WithoutItemsTheMessageEndsTheProgram) {
  // An empty command line and a single unquoted path that does not exist both leave no items.
  for (const std::wstring& sent : {std::wstring(), files / L"fehlt.txt"}) {
    // An empty window title here: this run is not expected to show its main window.
    Start(L"ORBELKA.EXE", sent, L"");
    // The message box title starts with a blank.
    HWND box = WaitForMessageBox(id(), L" Orbelka");
    ASSERT_NE(box, nullptr) << sent;
    EXPECT_EQ(MessageBoxText(box),
              L"Fehler beim Auslesen der gesendeten Dateien. \nDer Vorgang wird jetzt abgebrochen.\n" + sent);
    EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONERROR));
    // While the message is up, the main window must not appear, checked for 200 ms.
    EXPECT_EQ(WaitForWindow(id(), L"Orbelka", 200), nullptr);
    PressButton(box, IDOK);
    EXPECT_EQ(WaitForExit(), 0) << sent;
  }
}

TEST_F(OrbelkaEndToEnd, CopiesAndMovesFilesAndAFolderTreeIntoNewNestedTargets) {
  const std::wstring letter = MakeFile(files / L"Brief.doc", 5000);
  const std::wstring tree = MakeTree(files / L"Ordner mit Blank");
  const std::wstring sent = letter + L" " + Quoted(tree);
  // An older target is seeded first, so the test can see where new ones are appended.
  WriteIniString(database, L"Data", L"10", L"C:\\Alt");
  const std::wstring copies = targets / L"Neu1\\Neu2";
  const std::wstring moved = targets / L"Verschoben\\Tief";

  StartOrbelka(sent);
  ASSERT_NE(window, nullptr);
  // The trailing backslash is typed but not stored: the history below holds copies without it.
  CopyTo(window, copies + L"\\");
  EXPECT_EQ(WaitForExit(), 0);
  // The copy creates both new levels, Neu1 and Neu2, of the target.
  EXPECT_EQ(ReadFileBytes(copies + L"\\Brief.doc").size(), 5000u);
  EXPECT_TRUE(Exists(copies + L"\\Ordner mit Blank\\Unter\\b.txt"));
  EXPECT_TRUE(Exists(letter));
  // StoredHistory returns the targets oldest first, so the new target comes after the seeded one.
  EXPECT_EQ(StoredHistory(database), (std::vector<std::wstring>{L"C:\\Alt", copies}));

  StartOrbelka(sent);
  ASSERT_NE(window, nullptr);
  // The combo lists newest first, so the target of the first run is preselected.
  EXPECT_EQ(Text(FindControl(window, L"LZielordner")), copies);  // the newest first
  Click(FindControl(window, L"BVerschieben"));
  // The click is handled in the other process, so the test waits until the box shows checked
  // before it types and presses Ok.
  WaitUntil([&] { return IsChecked(FindControl(window, L"BVerschieben")); });
  CopyTo(window, moved);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(ReadFileBytes(moved + L"\\Brief.doc").size(), 5000u);
  EXPECT_TRUE(Exists(moved + L"\\Ordner mit Blank\\Unter\\b.txt"));
  // Moving removes both the sent file and the sent folder tree.
  EXPECT_FALSE(Exists(letter));
  EXPECT_FALSE(Exists(tree));
  EXPECT_EQ(StoredHistory(database), (std::vector<std::wstring>{L"C:\\Alt", copies, moved}));
  // After the move no key is left in the Temp section of the data file.
  EXPECT_TRUE(KeysOf(database, L"Temp").empty());
}

TEST_F(OrbelkaEndToEnd, AFolderThatCannotBeMadeLeavesTheWindowOpenForAnotherTry) {
  const std::wstring letter = MakeFile(files / L"Brief.doc", 1);
  // A file stands where the target folder's parent should be, so the folder below it cannot be
  // created.
  const std::wstring blocker = MakeFile(targets / L"Datei", 1);
  StartOrbelka(letter);
  ASSERT_NE(window, nullptr);
  CopyTo(window, blocker + L"\\Neu");
  HWND box = WaitForMessageBox(id(), L" Orbelka");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"Erstellung des Ordners fehlgeschlagen. ");
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONERROR));
  PressButton(box, IDOK);
  // The controls are checked only after the message is gone, so that the restored state is what
  // gets seen.
  EXPECT_TRUE(WaitUntilGone(id(), L" Orbelka"));
  // Every control is usable again, so the user can correct the target in the same run.
  for (const wchar_t* name : {L"LDateien", L"LZielordner", L"BReady", L"BAbbrechen", L"BZielordner", L"BErweitert"})
    EXPECT_TRUE(IsEnabled(FindControl(window, name))) << name;
  EXPECT_TRUE(IsVisible(window));

  // The second try, in the same process, goes to a folder that can be made and completes the copy.
  CopyTo(window, targets / L"Neu");
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_TRUE(Exists(targets / L"Neu\\Brief.doc"));
}

// One case deletes a listed item after the window shows; the other aims at drive Q:, which the
// test expects not to be present.
TEST_F(OrbelkaEndToEnd, AVanishedItemOrAMissingDriveEndsWithItsMessage) {
  struct Case {
    std::wstring target;
    bool removeSecond;
    const wchar_t* message;
  } cases[] = {
      {targets / L"Ziel", true, L"Fehler bei Dateiauswahl aufgetreten. "},
      {L"Q:\\Ablage", false,
       L"Der Datenträger ist nicht vorhanden oder derzeit nicht verfügbar.   \n"
       L"Kopiervorgang konnte nicht erfolgreich durchgeführt werden."},
  };
  // Neither failure may record its target, so after each case the history still holds only this
  // seeded entry.
  WriteIniString(database, L"Data", L"10", L"C:\\Alt");
  for (const Case& c : cases) {
    // The files are made again on each pass, because the first case deletes b.txt.
    const std::wstring first = MakeFile(files / L"a.txt", 1);
    const std::wstring second = MakeFile(files / L"b.txt", 1);
    const std::wstring third = MakeFile(files / L"c.txt", 1);
    StartOrbelka(first + L" " + second + L" " + third);
    ASSERT_NE(window, nullptr);
    // Deleting after the window shows keeps b.txt in the list, so the failure arises only during
    // the copy.
    if (c.removeSecond) DeleteFileW(second.c_str());
    CopyTo(window, c.target);
    HWND box = WaitForMessageBox(id(), L" Orbelka");
    ASSERT_NE(box, nullptr) << c.target;
    EXPECT_EQ(MessageBoxText(box), c.message);
    EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONERROR));
    PressButton(box, IDOK);
    EXPECT_EQ(WaitForExit(), 0);
    // Where b.txt vanished, a.txt before it was already copied; c.txt after it never is, so the
    // run stops at the failure.
    EXPECT_EQ(Exists(c.target + L"\\a.txt"), c.removeSecond) << c.target;
    EXPECT_FALSE(Exists(c.target + L"\\c.txt")) << c.target;
    EXPECT_EQ(StoredHistory(database), std::vector<std::wstring>{L"C:\\Alt"});
  }
}

TEST_F(OrbelkaEndToEnd, DroppedFilesCountExactlyAndADoubleClickShowsThePath) {
  const std::wstring big = MakeFile(files / L"gross.bin", 20480);
  const std::wstring small = MakeFile(files / L"klein.txt", 5000);
  StartOrbelka(big);
  ASSERT_NE(window, nullptr);
  HWND list = FindControl(window, L"LDateien");
  HWND size = FindControl(window, L"RGrösse");
  // 20480 bytes are exactly 20 KB, since 20480 / 1024 = 20.
  EXPECT_EQ(Text(size), L"20 KB");
  EXPECT_TRUE(GetWindowLongW(list, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) << "Explorer would not drop onto the list";

  DropFiles(list, {small});
  // 20480 + 5000 = 25480 bytes give 25 KB from the exact sum, not from adding rounded figures.
  EXPECT_TRUE(WaitForText(size, L"25 KB"));
  DropFiles(list, {small, files.path()});
  // The repeated file counts again and the folder adds nothing: 30480 bytes are about 29.77 KB,
  // shown as 30 KB.
  EXPECT_TRUE(WaitForText(size, L"30 KB"));
  EXPECT_EQ(ListItems(list),
            (std::vector<std::wstring>{FileEntry(big), FileEntry(small), FileEntry(small), FileEntry(files.path())}));
  EXPECT_TRUE(WaitForText(FindControl(window, L"RAnzahl"), L"4 Datei(en)"));

  DoubleClickLine(list, 1);
  HWND box = WaitForMessageBox(id(), L" Orbelka");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), small + L"   ");
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONINFORMATION));
  PressButton(box, IDOK);
  EXPECT_TRUE(WaitUntilGone(id(), L" Orbelka"));
}

TEST_F(OrbelkaEndToEnd, OkWaitsForATargetAndTheTitleBarCloseSavesThePosition) {
  StartOrbelka(MakeFile(files / L"Brief.doc", 1));
  ASSERT_NE(window, nullptr);
  HWND ready = FindControl(window, L"BReady");
  EXPECT_TRUE(IsEnabled(ready));
  // An empty target disables Ok, and a single letter enables it again; the target is not checked
  // to be a folder.
  SetText(TargetField(window), L"");
  EXPECT_TRUE(WaitUntil([&] { return !IsEnabled(ready); }, 1000));
  SetText(TargetField(window), L"D");
  EXPECT_TRUE(WaitUntil([&] { return IsEnabled(ready); }, 1000));

  // Moving the window to pixel position 100,50 leads to the stored values 1500 and 750 below.
  SetWindowPos(window, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A posted WM_CLOSE acts like the title-bar close button, which does save the position.
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(Stored(L"System", L"Left"), L"1500");
  EXPECT_EQ(Stored(L"System", L"Top"), L"750");
  EXPECT_EQ(StoredHistory(database).size(), 1u);  // only the first-use default
}

TEST_F(OrbelkaEndToEnd, ClearingTheHistoryInTheOptionsAsksOnce) {
  // Left is seeded so the test can show that clearing the history leaves the System section alone.
  WriteIniString(database, L"System", L"Left", L"1500");
  WriteIniString(database, L"Data", L"10", L"C:\\Alt");
  WriteIniString(database, L"Data", L"11", L"D:\\Neu");
  StartOrbelka(MakeFile(files / L"Brief.doc", 1));
  ASSERT_NE(window, nullptr);

  Click(FindControl(window, L"BErweitert"));
  HWND options = WaitForWindow(id(), L" Info ... Orbelka");
  ASSERT_NE(options, nullptr);
  // The options window is modal: the main window stays disabled while it is open.
  EXPECT_FALSE(IsEnabled(window));
  EXPECT_EQ(Text(FindControl(options, L"RName")), L"Orbelka 1.06 Build 400");
  Click(FindControl(options, L"BVerlauf"));
  // The click switches the button's caption, which is why the test waits for the new text.
  EXPECT_TRUE(WaitForText(FindControl(options, L"BVerlauf"), L"&Ordnereinträge in der Verlaufsanzeige löschen. "));
  Click(FindControl(options, L"BReady"));
  HWND question = WaitForMessageBox(id(), L" Orbelka");
  ASSERT_NE(question, nullptr);
  // Confirming the changed settings is the one question; Yes applies them.
  EXPECT_EQ(MessageBoxText(question), L"Geränderte Einstellungen übernehmen ? ");
  PressButton(question, IDYES);
  EXPECT_TRUE(WaitUntilGone(id(), L" Info ... Orbelka"));
  // No dialog appears within 300 ms after the Yes, so the clearing is not asked a second time.
  EXPECT_EQ(WaitForSystemDialog(id(), 300), nullptr);  // no second question

  HWND targetList = FindControl(window, L"LZielordner");
  const std::vector<std::wstring> offered = ComboItems(targetList);
  // After clearing, the list holds one entry, which is also the only key left in Data; the seeded
  // targets are gone.
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(Text(targetList), offered[0]);
  EXPECT_EQ(KeysOf(database, L"Data"), std::vector<std::wstring>{L"10"});
  EXPECT_EQ(Stored(L"Data", L"10"), offered[0]);
  EXPECT_EQ(Stored(L"System", L"Left"), L"1500");
}

TEST_F(OrbelkaEndToEnd, DurchsuchenPutsThePickedFolderIntoTheField) {
  WriteIniString(database, L"Data", L"10", L"C:\\Alt");
  const std::wstring picked = targets / L"Gewählt";
  CreateDirectoryW(picked.c_str(), nullptr);
  StartOrbelka(MakeFile(files / L"Brief.doc", 1));
  ASSERT_NE(window, nullptr);

  Click(FindControl(window, L"BZielordner"));
  HWND picker = WaitForFolderPicker(id());
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(SelectFolder(picker, picked));
  PressButton(picker, IDOK);
  HWND targetList = FindControl(window, L"LZielordner");
  EXPECT_TRUE(WaitForText(targetList, picked));
  // The picked folder joins the combo after the stored entry, but it is not written, since the run
  // is cancelled.
  EXPECT_EQ(ComboItems(targetList), (std::vector<std::wstring>{L"C:\\Alt", picked}));

  Click(FindControl(window, L"BAbbrechen"));
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(StoredHistory(database), std::vector<std::wstring>{L"C:\\Alt"});
}

TEST_F(OrbelkaEndToEnd, CopiersThatFinishTogetherKeepEveryTarget) {
  WriteIniString(database, L"Data", L"10", L"C:\\Alt");
  std::vector<std::unique_ptr<Program>> copiers;
  std::vector<HWND> windows;
  for (int i = 1; i <= 4; ++i) {
    const std::wstring item = MakeFile(files / (L"Datei" + std::to_wstring(i) + L".txt"), 1);
    // Programs are started here directly rather than through the fixture, so that all four run at
    // once; each is owned by its unique_ptr.
    copiers.push_back(std::make_unique<Program>(ProgramFolder() + L"ORBELKA.EXE", item));
    windows.push_back(WaitForWindow(copiers.back()->id(), L"Orbelka"));
    ASSERT_NE(windows.back(), nullptr);
    SetText(TargetField(windows.back()), targets / (L"Ziel" + std::to_wstring(i)));
  }
  // Every target is typed before any Ok is pressed, so the four copiers finish close together and
  // write the shared data file at nearly the same time.
  for (HWND copier : windows) Click(FindControl(copier, L"BReady"));
  for (auto& copier : copiers) EXPECT_EQ(copier->WaitForExit(), 0);

  std::vector<std::wstring> history = StoredHistory(database);
  // Seed plus four targets: no writer may overwrite another's entry.
  ASSERT_EQ(history.size(), 5u);
  // The four targets arrive in whatever order the copiers finished, so only the part after the
  // seed is sorted.
  std::sort(history.begin() + 1, history.end());
  EXPECT_EQ(history, (std::vector<std::wstring>{L"C:\\Alt", targets / L"Ziel1", targets / L"Ziel2", targets / L"Ziel3",
                                                targets / L"Ziel4"}));
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(Exists(targets / (L"Ziel" + std::to_wstring(i) + L"\\Datei" + std::to_wstring(i) + L".txt")));
}

TEST_F(OrbelkaEndToEnd, TwoThousandSentPathsAreListedWhenTheWindowShows) {
  // Short paths, so that 2,000 of them fit into one command line.
  const std::wstring folder = L"C:\\o" + std::to_wstring(GetCurrentProcessId() % 1000);
  // This folder is not a TempFolder, so the loop at the end removes its files and the folder by
  // hand.
  CreateDirectoryW(folder.c_str(), nullptr);
  std::vector<std::wstring> paths;
  std::wstring sent;
  for (int i = 0; i < 2000; ++i) {
    paths.push_back(folder + L"\\" + std::to_wstring(i) + L".t");
    HANDLE file = CreateFileW(paths.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    // Three bytes each: 2000 * 3 = 6000, shown as "6.000 Byte".
    WriteFile(file, "abc", 3, &written, nullptr);
    CloseHandle(file);
    sent += (i ? L" " : L"") + paths.back();
  }
  // This keeps the command line below the Windows limit of 32,767 characters.
  ASSERT_LT(sent.size(), 32000u);

  StartOrbelka(sent);
  ASSERT_NE(window, nullptr);
  HWND list = FindControl(window, L"LDateien");
  // All 2000 entries are in the list as soon as the window shows.
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2000);
  EXPECT_EQ(Text(FindControl(window, L"RGrösse")), L"6.000 Byte");
  EXPECT_EQ(Text(FindControl(window, L"RAnzahl")), L"2000 Datei(en)");
  Click(FindControl(window, L"BAbbrechen"));
  EXPECT_EQ(WaitForExit(), 0);

  for (const std::wstring& path : paths) DeleteFileW(path.c_str());
  RemoveDirectoryW(folder.c_str());
}

TEST_F(OrbelkaEndToEnd, TheShellAsksBeforeItReplacesAnItem) {
  const std::wstring letter = files / L"Brief.doc";
  // The sent file and the file already in the target differ, so the result shows which one
  // survived.
  WriteFileBytes(letter, "neu");
  WriteFileBytes(targets / L"Brief.doc", "alt");
  struct Case {
    int answer;
    const char* content;
  } cases[] = {{IDNO, "alt"}, {IDYES, "neu"}};
  for (const Case& c : cases) {
    StartOrbelka(letter);
    ASSERT_NE(window, nullptr);
    CopyTo(window, targets.path());
    // The question comes from the shell, not from the program, so the test looks for the process's
    // system dialog.
    HWND question = WaitForSystemDialog(id());
    ASSERT_NE(question, nullptr);
    PressButton(question, c.answer);
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(ReadFileBytes(targets / L"Brief.doc"), c.content);
  }
}

TEST_F(OrbelkaEndToEnd, ATargetInsideTheSentFolderEndsCleanly) {
  const std::wstring tree = MakeTree(files / L"Ordner");
  StartOrbelka(tree);
  ASSERT_NE(window, nullptr);
  CopyTo(window, tree + L"\\Kopie");
  // Whatever the shell makes of it, and whatever it reports, the run ends
  // and the sent folder is still there.
  EXPECT_TRUE(WaitUntil(
      [&] {
        // Each poll answers any shell report with OK and then checks without waiting whether the
        // process has ended with exit code 0.
        if (HWND report = WaitForSystemDialog(id(), 0)) PressButton(report, IDOK);
        return WaitForExit(0) == 0;
      },
      10000));
  EXPECT_TRUE(Exists(tree + L"\\Unter\\b.txt"));
}

TEST_F(OrbelkaEndToEnd, AnOldDataFileMovesOutOfTheWindowsFolder) {
  // The old data file sits in the Windows folder, outside the redirected folder.
  const std::wstring old = GetWindowsFolder() + L"\\ORBELKA.DAT";
  WriteIniString(old, L"Data", L"10", L"C:\\Von Früher");
  StartOrbelka(MakeFile(files / L"Brief.doc", 1));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(FindControl(window, L"LZielordner")), L"C:\\Von Früher");
  EXPECT_EQ(Stored(L"Data", L"10"), L"C:\\Von Früher");
  // Its entries now show and sit in the new data file, and the old file is gone before the window
  // is closed.
  EXPECT_FALSE(Exists(old));
  Click(FindControl(window, L"BAbbrechen"));
  EXPECT_EQ(WaitForExit(), 0);
  // Removes the old data file in case the run left it in place.
  DeleteFileW(old.c_str());
}
