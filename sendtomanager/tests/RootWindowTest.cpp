// The Send-To manager's window on a real Send To folder, the user's answers
// coming from a script.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <gtest/gtest.h>

#include <memory>

#include "SendToSetup.h"
#include "base/Dateiexistenz.h"
#include "base/OwnProgram.h"
#include "forms/RootWindow.h"
#include "rules/DescriptionFile.h"
#include "rules/InfoMessage.h"
#include "rules/WindowsTargets.h"
#include "store/StoreNames.h"
#include "testing/CommandRecording.h"
#include "testing/RegistryHelpers.h"
#include "testing/ScriptedPrompts.h"
#include "ui/Layout.h"

namespace {

// Each test gets a fresh temporary folder that the shell's SendTo folder points to, and scripted
// answers for message boxes and file dialogs. The root window is made only by Start, so a test can
// lay out files first and then open the window on them.
class TessavinLogic : public ::testing::Test {
 protected:
  // The window goes first, then the description file the test may have written beside the test
  // program, so the next test starts without one.
  ~TessavinLogic() override {
    root.reset();
    DeleteFileW(descriptions.c_str());
  }

  TempFolder sendTo;
  // The folder must be declared above this member, because the redirect is built from its path and
  // members are built in declaration order.
  ShellFolderRedirect redirect{L"SendTo", sendTo.path()};
  ScriptedPrompts prompts;
  // Stays empty until Start, and every helper below dereferences it, so they work only after
  // Start.
  std::unique_ptr<RootWindow> root;
  // Beside the test program, named like it, as the real program keeps its own.
  const std::wstring descriptions = DescriptionFilePath(OwnProgramPath());

  // A second call replaces the window, and the new window reads the folder again. LoadHidden fills
  // the list, which the checks made right after Start rely on.
  void Start(const std::wstring& arguments = L"") {
    root = std::make_unique<RootWindow>(arguments, prompts);
    root->LoadHidden();
  }
  // By default an entry has archive alone, word 32, which the list shows ticked. The full path is
  // returned for later attribute checks.
  std::wstring Entry(const std::wstring& name, DWORD attributes = kShown) {
    return MakeEntry(sendTo, name, attributes);
  }
  // The list wrapper is fetched anew on each call, so it belongs to the window created by the
  // latest Start.
  CheckList List() { return root->Checks(L"LEinträge"); }
  // Reads each line's check box in list order.
  std::vector<bool> Ticks() {
    std::vector<bool> ticks;
    for (int i = 0; i < List().Count(); ++i) ticks.push_back(List().IsChecked(i));
    return ticks;
  }
  // What the user does with the mouse or the keyboard: the list reports it.
  void SelectLine(int line) {
    // Setting the selected and focused state through the list view makes the list notify its
    // parent of the change, the same path a real click takes.
    ListView_SetItemState(List().hwnd(), line, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  // Changing the state image is reported to the window as an item change, like a tick made by the
  // user.
  void TickLine(int line, bool ticked) { ListView_SetCheckState(List().hwnd(), line, ticked); }
  void Click(const wchar_t* name) { root->Raise(name, EventKind::Click); }
  // The item index tells the handler which entry of the menu was chosen.
  void ChooseMenu(const wchar_t* name, int item) {
    Event event{EventKind::Click};
    event.item = item;
    root->Raise(name, event);
  }
  std::wstring Text(const wchar_t* name) { return root->Text(name); }
};

}  // namespace

// Seven files, including desktop.ini, the txt file and the name without a point, reach
// LExtensions, but the folder named Ordner.lnk does not. Only four entries are listed, and Alt is
// unticked because it carries word 34.
TEST_F(TessavinLogic, StartUpListsTheEntriesAndLeavesTheDetailsAsDesigned) {
  Entry(L"Zugriff.lnk", FILE_ATTRIBUTE_READONLY | kShown);
  Entry(L"System.lnk", FILE_ATTRIBUTE_SYSTEM | kShown);
  Entry(L"Alt.lnk", kHidden);
  Entry(L"Übersicht.lnk");
  Entry(L"desktop.ini", FILE_ATTRIBUTE_SYSTEM | kHidden);
  Entry(L"Notiz.txt");
  Entry(L"Ohne Punkt");
  CreateDirectoryW((sendTo / L"Ordner.lnk").c_str(), nullptr);

  Start();

  EXPECT_EQ(List().Items(), (std::vector<std::wstring>{L"Alt", L"System", L"Zugriff", L"Übersicht"}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(root->LExtensions.size(), 7u);  // every file, no folder
  EXPECT_EQ(root->SendToFolder(), sendTo.path());
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(List().Selected(), -1);
  // With no line selected, the detail captions keep their design-time texts.
  EXPECT_EQ(Text(L"tFileName"), L"Name: Zwischenablage");
  EXPECT_EQ(Text(L"tFileDate"), L"Datum: 06.09.2003");
  EXPECT_EQ(Text(L"bViewEntry"), L"&Anzeigen");
  EXPECT_EQ(root->Tag(L"bViewEntry"), L"0");
  EXPECT_FALSE(root->IsVisible(L"bDownload"));

  // The end button lies below the window and still answers Esc.
  RECT client, button;
  GetClientRect(root->hwnd(), &client);
  GetWindowRect(root->Handle(L"bBeenden"), &button);
  MapWindowPoints(nullptr, root->hwnd(), reinterpret_cast<POINT*>(&button), 2);
  EXPECT_GT(button.top, client.bottom);
  // IDCANCEL is the command that Esc sends to a dialog-managed window. The test expects
  // EndRequested to read 0 afterwards.
  SendMessageW(root->hwnd(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(Form::EndRequested(), 0);
}

TEST_F(TessavinLogic, EmptyFolderAndFiveHundredEntries) {
  Start();
  EXPECT_EQ(List().Count(), 0);
  EXPECT_TRUE(prompts.messages.empty());

  // Made in an order of their own; listed in name order.
  for (int i = 0; i < 500; ++i) {
    // Because 7 and 500 share no factor, (i * 7) % 500 reaches each n from 0 to 499 once; i = 72
    // gives 504 % 500 = 4. Each n divisible by 3 is made hidden.
    const int n = (i * 7) % 500;
    Entry(L"Eintrag " + std::to_wstring(1000 + n) + L".lnk", n % 3 ? kShown : kHidden);
  }
  // Start runs again so that a new window reads the 500 files.
  Start();
  const std::vector<std::wstring> items = List().Items();
  ASSERT_EQ(items.size(), 500u);
  for (int n = 0; n < 500; ++n) {
    // All names from 1000 to 1499 have four digits, so name order matches the numbers.
    EXPECT_EQ(items[n], L"Eintrag " + std::to_wstring(1000 + n)) << n;
    EXPECT_EQ(List().IsChecked(n), n % 3 != 0) << n;
  }
}

TEST_F(TessavinLogic, WithoutASendToFolderNothingIsListedAndTheUserIsTold) {
  // Neither Explorer's nor the shell's folder exists: no other folder's files
  // are offered, the current one's neither, and the user learns why.
  Entry(L"Brief.lnk");
  // The current folder is set to one that holds an entry, so the test can show it is not used in
  // place of Send To. It is restored right after Start so later tests are not affected.
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  SetCurrentDirectoryW(sendTo.path().c_str());
  // Pointing the redirect at a path that does not exist leaves no Send To folder.
  redirect.Set(sendTo / L"fehlt");
  Start();
  SetCurrentDirectoryW(current);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Der Ordner ''Senden an'' wurde nicht gefunden. Es werden keine Einträge angezeigt. ");
  EXPECT_EQ(prompts.messages[0].title, L" Tessavin");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(List().Count(), 0);
  EXPECT_EQ(root->SendToFolder(), std::nullopt);
  // Choosing a Windows target without a folder must not create the missing folder.
  ChooseMenu(L"mnuWinExt", 4);
  EXPECT_FALSE(PathExists(sendTo / L"fehlt"));
}

TEST_F(TessavinLogic, SelectionShowsDescriptionShortenedNameDateAndWhatTheButtonDoes) {
  // The date is set to a known day so that the date caption can be compared exactly.
  SetLastChange(Entry(L"Brief.lnk"), 2003, 9, 6);
  Entry(L"Fünfundzwanzig Zeichen ab.lnk");
  Entry(L"Übersicht & Suche.lnk", kHidden);
  // Keys are entry texts, the names before their first point, and the ampersand and umlauts must
  // survive the Windows-1252 file.
  WriteDescriptions(descriptions, L"Brief=Schreibt einen Brief.\nÜbersicht & Suche=Zeigt Größe & Ort.\n");
  Start();

  // The first line is Brief: its description, type and date are shown, and since the entry is
  // shown the button offers hiding with tag 1.
  SelectLine(0);
  EXPECT_EQ(Text(L"tInfoTipp"), L"Schreibt einen Brief.");
  EXPECT_EQ(Text(L"tFileName"), L"Name: Brief");
  EXPECT_EQ(Text(L"tFiletype"), L"Typ: Anwendung");
  EXPECT_EQ(Text(L"tFileDate"), L"Datum: 06.09.2003");
  EXPECT_EQ(Text(L"bViewEntry"), L"&Verstecken");
  EXPECT_EQ(root->Tag(L"bViewEntry"), L"1");

  SelectLine(1);
  EXPECT_EQ(Text(L"tInfoTipp"), L"");
  // Twenty-five characters are cut to seventeen, followed by an ellipsis.
  EXPECT_EQ(Text(L"tFileName"), L"Name: Fünfundzwanzig Ze...");

  SelectLine(2);
  EXPECT_EQ(Text(L"tInfoTipp"), L"Zeigt Größe & Ort.");
  EXPECT_EQ(Text(L"bViewEntry"), L"&Anzeigen");
  EXPECT_EQ(root->Tag(L"bViewEntry"), L"0");

  // The file is read at every selection, and when the list is entered again
  // (back from the editor): an edit shows at once, a missing file as no description.
  SelectLine(0);
  WriteDescriptions(descriptions, L"Brief=Schreibt Briefe an alle.\n");
  root->Raise(L"LEinträge", EventKind::GotFocus);
  EXPECT_EQ(Text(L"tInfoTipp"), L"Schreibt Briefe an alle.");
  DeleteFileW(descriptions.c_str());
  // Selecting another line and coming back forces a new read, which finds no file and shows an
  // empty description.
  SelectLine(2);
  SelectLine(0);
  EXPECT_EQ(Text(L"tInfoTipp"), L"");
}

TEST_F(TessavinLogic, ATickHidesOrShowsTheFileOfItsOwnLine) {
  const std::wstring briefLnk = Entry(L"Brief.lnk");
  const std::wstring briefPif = Entry(L"Brief.pif");
  const std::wstring desktopIni = Entry(L"desktop.ini", FILE_ATTRIBUTE_SYSTEM | kHidden);
  const std::wstring desktopLnk = Entry(L"desktop.lnk");
  const std::wstring system = Entry(L"System.lnk", FILE_ATTRIBUTE_SYSTEM | kShown);
  const std::wstring readOnly = Entry(L"Zugriff.lnk", FILE_ATTRIBUTE_READONLY | kShown);
  Start();
  // Two lines read Brief, and desktop.ini is left out, so only the index ties a line to its file.
  ASSERT_EQ(List().Items(), (std::vector<std::wstring>{L"Brief", L"Brief", L"desktop", L"System", L"Zugriff"}));

  struct Case {
    int line;
    bool ticked;
    std::wstring file;
    DWORD written;
    const wchar_t* button;
  } cases[] = {
      {1, false, briefPif, kHidden, L"&Anzeigen"},    // the second of two lines with the same text
      {2, false, desktopLnk, kHidden, L"&Anzeigen"},  // not desktop.ini, whose text is the same
      {3, false, system, kHidden, L"&Anzeigen"},      // system and read-only bits go with the new word
      {4, false, readOnly, kHidden, L"&Anzeigen"},   {4, true, readOnly, kShown, L"&Verstecken"},
      {1, true, briefPif, kShown, L"&Verstecken"},
  };
  // Each tick writes exactly the hidden or the shown word, dropping system and read-only bits,
  // makes its line current and flips the button. The cases run in order, so the read-only entry is
  // hidden and then shown again.
  for (const Case& c : cases) {
    TickLine(c.line, c.ticked);
    EXPECT_EQ(Attributes(c.file), c.written) << c.line << c.ticked;
    EXPECT_EQ(List().IsChecked(c.line), c.ticked) << c.line;
    EXPECT_EQ(List().Selected(), c.line);  // the line whose box changed is the current one
    EXPECT_EQ(Text(L"bViewEntry"), c.button) << c.line;
    EXPECT_EQ(root->Tag(L"bViewEntry"), c.ticked ? L"1" : L"0") << c.line;
  }
  // The other Brief and desktop.ini must keep their words, because no tick reached them.
  EXPECT_EQ(Attributes(briefLnk), kShown);
  EXPECT_EQ(Attributes(desktopIni), FILE_ATTRIBUTE_SYSTEM | kHidden);
}

TEST_F(TessavinLogic, TheButtonHidesAndShowsOnlyTheCurrentLine) {
  const std::wstring alt = Entry(L"Alt.lnk", kHidden);
  const std::wstring brief = Entry(L"Brief.lnk");
  Start();

  Click(L"bViewEntry");  // no current line: nothing to change
  EXPECT_EQ(Attributes(alt), kHidden);
  EXPECT_EQ(Attributes(brief), kShown);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true}));

  SelectLine(1);
  Click(L"bViewEntry");
  EXPECT_EQ(Attributes(brief), kHidden);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false}));
  EXPECT_EQ(Text(L"bViewEntry"), L"&Anzeigen");
  Click(L"bViewEntry");
  EXPECT_EQ(Attributes(brief), kShown);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true}));
  EXPECT_EQ(Text(L"bViewEntry"), L"&Verstecken");
  EXPECT_EQ(Attributes(alt), kHidden);
}

TEST_F(TessavinLogic, TickAndButtonNeverContradictTheFile) {
  const std::wstring alt = Entry(L"Alt.lnk", kHidden);
  const std::wstring brief = Entry(L"Brief.lnk");
  Start();

  // The file went after the listing: the change fails and the line stays as the file reads.
  DeleteFileW(brief.c_str());
  TickLine(1, false);
  EXPECT_TRUE(List().IsChecked(1));
  EXPECT_EQ(Text(L"bViewEntry"), L"&Verstecken");

  // On the add-on page the list is not the user's to change.
  Click(L"bWebAddon");
  TickLine(0, true);
  // The tick is reverted and the file keeps its hidden word.
  EXPECT_FALSE(List().IsChecked(0));
  EXPECT_EQ(Attributes(alt), kHidden);
}

TEST_F(TessavinLogic, DeleteAsksAndMovesOnlyTheCurrentEntryToTheRecycleBin) {
  // The tick count makes the name unique, so a file left in the recycle bin by an earlier run
  // cannot satisfy the check below.
  const std::wstring name = L"Schreibgeschützt " + std::to_wstring(GetTickCount64()) + L".lnk";
  // Read-only and system bits show that such an entry can still be recycled.
  const std::wstring readOnly = Entry(name, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM | kShown);
  const std::wstring brief = Entry(L"Brief.lnk");
  Start();

  Click(L"bKillEntry");  // no current line: no question
  EXPECT_TRUE(prompts.messages.empty());

  // Index 1 is this entry, because its name sorts after Brief.
  SelectLine(1);
  // buttons holds the answer for the next message box; No must leave the file and the list as they
  // were.
  prompts.buttons = {IDNO};
  Click(L"bKillEntry");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Möchten Sie die Erweiterung aus ''Senden an'' wirklich löschen ?\n"
            L"Alternativ verstecken Sie Einträge um diese auszublenden ...\n \n"
            L"Der Eintrag wird in den Papierkorb verschoben.");
  EXPECT_EQ(prompts.messages[0].title, L" Tessavin");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
  EXPECT_TRUE(PathExists(readOnly));
  EXPECT_EQ(List().Count(), 2);

  prompts.buttons = {IDYES};
  Click(L"bKillEntry");
  EXPECT_FALSE(PathExists(readOnly));
  // The recycled file is expected under the trash folder of the test environment.
  EXPECT_TRUE(PathExists(TrashFolder(L"files\\") + name));
  EXPECT_EQ(List().Items(), std::vector<std::wstring>{L"Brief"});
  EXPECT_EQ(List().Selected(), -1);
  EXPECT_TRUE(PathExists(brief));
}

TEST_F(TessavinLogic, WindowsTargetsAreMadeOnceAsOneEmptyLine) {
  const std::wstring mail = MakeEntry(sendTo, L"Mail Recipient.MAPIMail", kShown, "eigener Inhalt");
  Start();
  // Each of the three menu items writes its target file with nothing in it but CR LF.
  for (int item = 1; item <= 3; ++item) {
    ChooseMenu(L"mnuWinExt", item);
    EXPECT_EQ(ReadFileBytes(sendTo / kWindowsTargets[item - 1].fileName), "\r\n") << item;
  }
  // Item 4 leaves the existing Mail Recipient file with its own content.
  ChooseMenu(L"mnuWinExt", 4);
  EXPECT_EQ(ReadFileBytes(mail), "eigener Inhalt");
  EXPECT_EQ(List().Items(), (std::vector<std::wstring>{L"Bluetooth", L"Desktop (create shortcut)",
                                                       L"Komprimierter Zip-Ordner", L"Mail Recipient"}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(TessavinLogic, AShortcutIsCopiedFromTheChosenFileAndAFailedCopyIsReported) {
  TempFolder programs;
  // The Programs shell folder is redirected as well, because the shortcut dialog must open there.
  ShellFolderRedirect startMenu{L"Programs", programs.path()};
  const std::wstring source = MakeEntry(programs, L"Rechner.lnk", kShown, "Verknüpfung zum Rechner");
  Start();

  Click(L"mnuAppLink");  // cancelled: nothing
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  const OpenFileRequest& request = prompts.fileRequests[0];
  EXPECT_EQ(request.title, L"Verknüpfung hinzufügen");
  EXPECT_EQ(request.filter, L"Verknüpfung|*.lnk|Alle Dateitypen|*.*");
  EXPECT_EQ(request.initialFolder, programs.path());
  EXPECT_EQ(request.fileName, L"");
  EXPECT_EQ(request.defaultExtension, L"lnk");
  EXPECT_EQ(request.flags, static_cast<DWORD>(0x1804));
  EXPECT_EQ(List().Count(), 0);

  // With a file chosen, it is copied under its own name and shows up as a line.
  prompts.files = {source};
  Click(L"mnuAppLink");
  EXPECT_EQ(ReadFileBytes(sendTo / L"Rechner.lnk"), "Verknüpfung zum Rechner");
  EXPECT_EQ(List().Items(), std::vector<std::wstring>{L"Rechner"});
  EXPECT_TRUE(prompts.messages.empty());

  // A file of the name that another program holds open cannot be replaced.
  const std::wstring blocked = MakeEntry(programs, L"Gesperrt.lnk", kShown, "neu");
  const std::wstring held = MakeEntry(sendTo, L"Gesperrt.lnk", kShown, "alt");
  // Opening the file without sharing blocks any replacement until CloseHandle, so the copy fails
  // and the old content stays.
  HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  prompts.files = {blocked};
  Click(L"mnuAppLink");
  CloseHandle(holder);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Die Verknüpfung Gesperrt.lnk konnte nicht in den Ordner ''Senden an'' "
            L"kopiert werden.\n \n" +
                blocked);
  EXPECT_EQ(prompts.messages[0].title, L" Tessavin");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(ReadFileBytes(sendTo / L"Gesperrt.lnk"), "alt");
  // The failed copy still leaves the old Gesperrt entry in the list.
  EXPECT_EQ(List().Items(), (std::vector<std::wstring>{L"Gesperrt", L"Rechner"}));

  // A shortcut chosen from the Send To folder itself is there already.
  prompts.files = {sendTo / L"Rechner.lnk"};
  Click(L"mnuAppLink");
  // No further message: copying a file onto itself is not reported, and its content is unchanged.
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(ReadFileBytes(sendTo / L"Rechner.lnk"), "Verknüpfung zum Rechner");
}

TEST_F(TessavinLogic, AProgramIsNamedButNoEntryIsMade) {
  Start();
  Click(L"mnuAppFile");  // cancelled: no message
  ASSERT_EQ(prompts.fileRequests.size(), 1u);
  const OpenFileRequest& request = prompts.fileRequests[0];
  EXPECT_EQ(request.title, L"Anwendung hinzufügen");
  EXPECT_EQ(request.filter, L"Programme|*.exe; *.com; *.bat|Alle Dateitypen|*.*");
  // The program dialog opens in the current folder, not in a shell folder.
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  EXPECT_EQ(request.initialFolder, current);
  EXPECT_EQ(request.defaultExtension, L"exe");
  EXPECT_EQ(request.flags, static_cast<DWORD>(0x1804));
  EXPECT_TRUE(prompts.messages.empty());

  prompts.files = {L"C:\\Tools\\calc.exe"};
  Click(L"mnuAppFile");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, L"Keine Verknüpfung erstellt: C:\\Tools\\calc.exe");
  // Unlike the other messages, this title has no leading space.
  EXPECT_EQ(prompts.messages[0].title, L"Tessavin");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK));
  EXPECT_EQ(List().Count(), 0);
  // Naming a program copies nothing into the folder.
  EXPECT_FALSE(PathExists(sendTo / L"calc.exe"));
}

TEST_F(TessavinLogic, TheAddOnPageCoversTheEntriesUntilTheDownloadOrTheWayBack) {
  Entry(L"Brief.lnk");
  WriteDescriptions(descriptions, L"Brief=Schreibt einen Brief.\n");
  Start();
  const wchar_t* entryControls[] = {L"LEinträge", L"bAddEntry", L"bViewEntry", L"bKillEntry"};
  // Checks one state of the add-on page: button captions and tag, whether the download picture is
  // visible, the detail name hidden, and the entry controls disabled while the page is shown.
  auto expectAddOnPage = [&](bool shown) {
    EXPECT_EQ(Text(L"bWebAddon"), shown ? L"&Einträge bearbeiten ..." : L"&Erweiterungen laden ...");
    EXPECT_EQ(root->Tag(L"bDownload"), shown ? L"1" : L"0");
    EXPECT_EQ(root->IsVisible(L"bDownload"), shown);
    EXPECT_EQ(root->IsVisible(L"tFileName"), !shown);
    for (const wchar_t* name : entryControls) EXPECT_EQ(root->IsEnabled(name), !shown) << name;
  };

  Click(L"bWebAddon");
  expectAddOnPage(true);
  EXPECT_EQ(Text(L"tInfoTipp"),
            L"Die Erweiterungen enthalten das Ändern von Attributen, Programme mit dieser Datei öffnen, in der "
            L"Zwischenablage speichern, Verknüpfung im Startmenü erstellen und das Senden an einen Ftp-Ordner. Die "
            L"Addons werden kostenlos zur Verfügung gestellt von Brisquel.");
  RECT picture;
  GetWindowRect(root->Handle(L"bDownload"), &picture);
  MapWindowPoints(nullptr, root->hwnd(), reinterpret_cast<POINT*>(&picture), 2);
  // The picture's top is 3310 twips, turned into pixels with the window's DPI at 1440 twips per
  // inch.
  EXPECT_EQ(picture.top, MulDiv(3310, WindowDpi(root->hwnd()), 1440));

  // Cancel at the download question keeps the add-on page open.
  prompts.buttons = {IDCANCEL};
  Click(L"bDownload");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Die Erweiterungen werden im Webbrowser heruntergeladen und müssen danach in Windows installiert "
            L"werden.");
  EXPECT_EQ(prompts.messages[0].title, L"Erweiterungen installieren");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_RETRYCANCEL | MB_ICONINFORMATION));
  expectAddOnPage(true);

  Click(L"bWebAddon");  // back without a current line: no entry's description
  expectAddOnPage(false);
  EXPECT_EQ(Text(L"tInfoTipp"), L"");

  // The download goes to the browser, which the test replaces with the recorder.
  const std::wstring https = L"Software\\Classes\\https";
  RegistryKeyStandIn standIn(HKEY_LOCAL_MACHINE, https);
  // Registering https with an open command sends URL launches to the recorder, which writes down
  // the command line it was started with.
  SetRegText(HKEY_LOCAL_MACHINE, https, L"URL Protocol", L"");
  SetRegText(HKEY_LOCAL_MACHINE, https + L"\\shell\\open\\command", L"",
             L"\"" + CommandRecording::Recorder() + L"\" \"%1\"");
  TempFolder records;
  CommandRecording recording(records / L"browser.txt");
  // A line is made current before the page opens, so its description comes back once the download
  // leaves the page.
  SelectLine(0);
  Click(L"bWebAddon");
  // Retry is the answer that starts the download, and the page closes afterwards.
  prompts.buttons = {IDRETRY};
  Click(L"bDownload");
  EXPECT_EQ(recording.Wait(), L"\"" + CommandRecording::Recorder() + L"\" \"" + kAddOnDownloadAddress + L"\"");
  expectAddOnPage(false);
  EXPECT_EQ(Text(L"tInfoTipp"), L"Schreibt einen Brief.");
}

TEST_F(TessavinLogic, OnlyTheExactInfoSwitchShowsTheInformationInsteadOfTheWindow) {
  Entry(L"Brief.lnk");
  // With the exact switch, the message takes the place of the window, so no entries are loaded.
  Start(L"/info");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, InfoMessage());
  EXPECT_EQ(prompts.messages[0].title, L"Informationen für Tessavin");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(Form::EndRequested(), 0);
  EXPECT_EQ(List().Count(), 0);
}

TEST_F(TessavinLogic, TheEditorIsNotStartedWithoutADescriptionFile) {
  Start();
  // No description file exists beside the test program, so the editor is not started and an error
  // message is shown.
  Click(L"pHlpEditor");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, L"Datenbank mit Hilfethemen konnte nicht gefunden werden. ");
  EXPECT_EQ(prompts.messages[0].title, L" Tessavin");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
}
