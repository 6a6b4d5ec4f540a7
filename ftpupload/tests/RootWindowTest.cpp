// The uploader's main window with a real staging folder, settings file and
// FTP server; the user's answers come from a script and the waits of the run
// pass at once.
#include "forms/RootWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FtpServer.h"
#include "base/IniFiles.h"
#include "forms/Animationen.h"
#include "rules/ServerAddress.h"
#include "rules/TransferFlags.h"
#include "rules/UploaderTexts.h"
#include "store/StoreNames.h"
#include "testing/FileBytes.h"
#include "testing/ScriptedPrompts.h"
#include "testing/ShellFolderRedirect.h"
#include "testing/TempFolder.h"
#include "ui/MessageLoop.h"

namespace {

// MB_OK is 0, so this equals the exclamation icon alone; it is the style expected for
// single-button messages.
constexpr UINT kExclamation = MB_OK | MB_ICONEXCLAMATION;

// Takes its argument by value, so the caller's vector is left as it was.
std::vector<std::wstring> Sorted(std::vector<std::wstring> items) {
  std::sort(items.begin(), items.end());
  return items;
}

// Runs RootWindow inside the test process with ScriptedPrompts in place of real boxes. Inputs and
// buttons come from lists a test fills in beforehand, and every message and input prompt is
// recorded.
class PeltrixLogic : public ::testing::Test {
 protected:
  // The window is destroyed and any exit request is forgotten, so the next test does not inherit a
  // pending end.
  void TearDown() override {
    root.reset();
    ForgetExitRequest();
  }

  // Starts the window as the program starts it, and so runs its start-up;
  // `whileWaiting` runs at every look of the run's waits at the clock.
  void Start(
      const std::wstring& commandLine, std::function<void()> whileWaiting = [] {}) {
    // A new window starts only after the old one is gone and the exit request is cleared. Recorded
    // messages and prompts are cleared too, while scripted inputs and buttons stay as the test set
    // them.
    root.reset();
    ForgetExitRequest();
    prompts.messages.clear();
    prompts.inputPrompts.clear();
    root = std::make_unique<RootWindow>(commandLine, prompts);
    // settingsFile, clock and ftpDeadline are set after construction but before LoadHidden, which
    // runs the start-up that reads them.
    root->settingsFile = settings;
    // Each look at the clock first runs whileWaiting and then returns one second more than before.
    // seconds is never reset, so it keeps counting across Starts within a test.
    root->clock = [this, whileWaiting] {
      whileWaiting();
      return seconds += 1;
    };
    root->ftpDeadline = std::chrono::milliseconds(3000);
    root->LoadHidden();
  }
  // A file to send, and its quoted path.
  std::wstring Sent(const std::wstring& name, const std::string& content) {
    WriteFileBytes(files / name, content);
    return L"\"" + (files / name) + L"\"";
  }
  // Stores settings whose location is the server address followed by folder, e.g. "/www/" gives
  // address + "/www/".
  void StoreSettingsFor(const FtpServer& server, const std::wstring& folder,
                        const std::wstring& password = FtpServer::kPassword) {
    StoreSettings(settings, SettingsOnDisconnect::Store,
                  {server.address(), server.address() + folder, FtpServer::kUser, password});
  }
  std::vector<std::wstring> Staged() { return Sorted(StagedFiles(staging)); }
  std::vector<std::wstring> MessageTexts() {
    std::vector<std::wstring> texts;
    for (const auto& message : prompts.messages) texts.push_back(message.text);
    return texts;
  }
  // The client after a single path that does not exist, connected to the server.
  void ConnectClient(const FtpServer& server) {
    Start(L"\"" + (files / L"fehlt.txt") + L"\"");
    prompts.messages.clear();
    prompts.inputs = {server.address(), FtpServer::kUser, FtpServer::kPassword};
    root->Raise(L"Label10", EventKind::DoubleClick);
    root->Raise(L"Label13", EventKind::DoubleClick);
    root->Raise(L"LabPasswd", EventKind::DoubleClick);
    root->Raise(L"Command5", EventKind::Click);
  }
  std::vector<std::wstring> Lines() { return root->List(L"List1").Items(); }
  // An ASSERT inside a void helper returns only from the helper, so a missing line stops the
  // selection but not the calling test.
  void SelectLine(const std::wstring& line) {
    const auto lines = Lines();
    const auto found = std::find(lines.begin(), lines.end(), line);
    ASSERT_NE(found, lines.end()) << line;
    root->List(L"List1").Select(static_cast<int>(found - lines.begin()));
  }

  // Declaration order matters: appData precedes the redirect and staging, and programFolder
  // precedes settings.
  TempFolder appData;
  ShellFolderRedirect redirect{L"AppData", appData.path()};
  const std::wstring staging = appData / L"Brisquel\\Peltrix";
  TempFolder files;
  TempFolder programFolder;
  const std::wstring settings = programFolder / L"PELTRIX.dat";
  ScriptedPrompts prompts;
  std::unique_ptr<RootWindow> root;
  double seconds = 0;
};

}  // namespace

// First run with four scripted answers: the fourth question proposes "html" under the title "
// Ftp-Client". Both files are sent, staging is emptied, and no message appears.
TEST_F(PeltrixLogic, AFirstRunAsksUploadsEverythingStagedAndEnds) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  prompts.inputs = {server.address(), FtpServer::kUser, FtpServer::kPassword, L"html"};
  Start(Sent(L"Seite.html", "<p>Seite</p>") + L" " + Sent(L"bild.png", std::string(70000, 'b')));

  ASSERT_EQ(prompts.inputPrompts.size(), 4u);
  const std::wstring asked[][3] = {
      {kServerPrompt, kClientTitle, kPlaceholderServer},
      {kUserPrompt, kClientTitle, kPlaceholderUser},
      {kPasswordPrompt, kClientTitle, kPlaceholderPassword},
      {L"Bitte geben Sie den Subfolder des Ftp-Server ein:\nTrennen Sie mehrere Ordner mit '/' voneinander.",
       L" Ftp-Client", L"html"},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(prompts.inputPrompts[i].prompt, asked[i][0]) << i;
    EXPECT_EQ(prompts.inputPrompts[i].title, asked[i][1]) << i;
    EXPECT_EQ(prompts.inputPrompts[i].proposed, asked[i][2]) << i;
  }
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(ReadFileBytes(server / L"html\\Seite.html"), "<p>Seite</p>");
  EXPECT_EQ(ReadFileBytes(server / L"html\\bild.png"), std::string(70000, 'b'));
  EXPECT_TRUE(Staged().empty());
  EXPECT_EQ(Form::EndRequested(), 0);
  // The remember box was never ticked: nothing is kept.
  EXPECT_FALSE(LoadSettings(settings));
}

// A stored folder of "/www/" is used as it is. Command0 shows ticked, and the settings read back
// hold the same server, location and password.
TEST_F(PeltrixLogic, StoredSettingsAreUsedWithTheirFolderAndWrittenBack) {
  FtpServer server;
  CreateDirectoryW((server / L"www").c_str(), nullptr);
  StoreSettingsFor(server, L"/www/");
  Start(Sent(L"Seite.html", "neu"));

  EXPECT_TRUE(prompts.inputPrompts.empty());
  EXPECT_TRUE(prompts.messages.empty()) << (prompts.messages.empty() ? L"" : prompts.messages[0].text);
  EXPECT_EQ(ReadFileBytes(server / L"www\\Seite.html"), "neu");
  EXPECT_TRUE(Staged().empty());
  EXPECT_TRUE(root->IsChecked(L"Command0"));
  const auto stored = LoadSettings(settings);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->values.server, server.address());
  EXPECT_EQ(stored->values.location, server.address() + L"/www/");
  EXPECT_EQ(stored->values.password, FtpServer::kPassword);
}

TEST_F(PeltrixLogic, NothingStagedKeepsTheConnectionUntilTheWaitWindowCloses) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  StoreSettingsFor(server, L"/html/");
  // An empty command line sends nothing.
  Start(L"");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Form::EndRequested(), 0);
  // The disconnect came with the wait window's close and stored the settings.
  EXPECT_TRUE(LoadSettings(settings));
}

// whileWaiting runs at each clock read and posts WM_CLOSE to the wait form if this process has
// one, so the close arrives during the run's wait.
TEST_F(PeltrixLogic, ClosingTheWaitWindowCancelsTheRunAndEndsIt) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  StoreSettingsFor(server, L"/html/");
  // The user closes the wait window during the wait after the connect.
  Start(Sent(L"Seite.html", "x"), [] {
    if (HWND wait = driver::WaitForForm(GetCurrentProcessId(), L"FilesDialog", 0)) PostMessageW(wait, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(Form::EndRequested(), 0);
  EXPECT_TRUE(prompts.messages.empty());
  // The server copy of the file reads as empty, so nothing was sent, and the file stays staged.
  EXPECT_EQ(ReadFileBytes(server / L"html\\Seite.html"), "");
  EXPECT_EQ(Staged(), std::vector<std::wstring>{L"Seite.html"});
  // The disconnect on the way out kept the settings.
  EXPECT_TRUE(LoadSettings(settings));
  // After this cancelled run, Command4 is disabled.
  EXPECT_FALSE(root->IsEnabled(L"Command4"));
}

// A wrong password, a refusal and a stall each give the same OK/Cancel message with status
// kStatusConnectFailed. The staged file survives and the settings bytes are unchanged. Cancel is
// scripted for the refused case.
TEST_F(PeltrixLogic, AFailedConnectionLosesNothingStagedAndCancelEndsAtOnce) {
  struct Case {
    const char* what;
    std::string mode;
    const wchar_t* password;
    int answer;
  } cases[] = {
      {"wrong password", "normal", L"falsch", IDOK},
      {"refused", "refuse", FtpServer::kPassword, IDCANCEL},
      {"stalled", "stall", FtpServer::kPassword, IDOK},
  };
  for (const auto& c : cases) {
    FtpServer server(c.mode);
    StoreSettingsFor(server, L"/html/", c.password);
    // The settings bytes are read right after storing them, so any later write by the run would
    // show as a difference.
    const std::string before = ReadFileBytes(settings);
    prompts.buttons = {c.answer};
    Start(Sent(L"Seite.html", c.what));

    ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts.messages[0].text,
              L"Die Verbindung zum Ftp-Server konnte nicht hergestellt werden. \n"
              L"Eventuell ist der Benuternamen oder das Passwort fehlerhaft.")
        << c.what;
    EXPECT_EQ(prompts.messages[0].title, L" Peltrix") << c.what;
    EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OKCANCEL | MB_ICONEXCLAMATION)) << c.what;
    EXPECT_EQ(root->Text(L"Label9"), kStatusConnectFailed) << c.what;
    EXPECT_EQ(Form::EndRequested(), 0) << c.what;
    EXPECT_EQ(Staged(), std::vector<std::wstring>{L"Seite.html"}) << c.what;
    // Never connected: the stored settings stay as they were.
    EXPECT_EQ(ReadFileBytes(settings), before) << c.what;
  }
}

// A drop during the upload gives the upload error and then the folder message. A stored folder the
// server lacks gives the folder message three times. Either way the file stays staged.
TEST_F(PeltrixLogic, FailedUploadsStayStaged) {
  struct Case {
    const char* what;
    std::string mode;
    const wchar_t* folder;
    std::vector<std::wstring> messages;
  } cases[] = {
      // The dropped connection fails the upload and the listing after it.
      {"dropped", "drop:65536", L"/html/", {kUploadFailed, kFolderMissing}},
      {"no folder", "normal", L"/fehlt/", {kFolderMissing, kFolderMissing, kFolderMissing}},
  };
  for (const auto& c : cases) {
    FtpServer server(c.mode);
    CreateDirectoryW((server / L"html").c_str(), nullptr);
    StoreSettingsFor(server, c.folder);
    Start(Sent(L"gross.bin", std::string(3 * 1024 * 1024, 'g')));
    EXPECT_EQ(MessageTexts(), c.messages) << c.what;
    EXPECT_EQ(Staged(), std::vector<std::wstring>{L"gross.bin"}) << c.what;
    EXPECT_EQ(Form::EndRequested(), 0) << c.what;
    // Deleting the staged file lets the next case start with an empty staging folder.
    DeleteFileW((staging + L"\\gross.bin").c_str());
  }
}

TEST_F(PeltrixLogic, WithoutAStagingFolderNothingIsCopiedAndTheRunEnds) {
  // A file named Brisquel sits where the staging folder's parent should be, so the folder cannot
  // be made.
  WriteFileBytes(appData / L"Brisquel", "kein Ordner");
  Start(Sent(L"Seite.html", "x"));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, StagingFolderFailedText(staging));
  EXPECT_EQ(prompts.messages[0].style, kExclamation);
  EXPECT_TRUE(prompts.inputPrompts.empty());
  EXPECT_EQ(Form::EndRequested(), 0);
}

// While an InstanceMark exists, the window takes the caption "PeltrixZweite Instanz", asks
// nothing, and stages the file.
TEST_F(PeltrixLogic, ASecondCopyStagesItsFilesAndHandsOver) {
  InstanceMark running;
  Start(Sent(L"Seite.html", "x"));
  EXPECT_EQ(root->Caption(), L"PeltrixZweite Instanz");
  EXPECT_EQ(Form::EndRequested(), 0);
  EXPECT_TRUE(prompts.inputPrompts.empty());
  EXPECT_EQ(Staged(), std::vector<std::wstring>{L"Seite.html"});
}

// A missing single path leaves the client open with blank labels, its buttons enabled and no
// option chosen. Command4 followed by closing the window leaves the stored settings byte for byte
// as they were.
TEST_F(PeltrixLogic, AMissingSinglePathLeavesTheClientOpenAndItsSettingsAlone) {
  StoreSettings(settings, SettingsOnDisconnect::Store, {L"ftp.x.de", L"ftp.x.de/html/", L"eva", L"pw"});
  const std::string before = ReadFileBytes(settings);
  // Two paths without quotes are one path, which does not exist.
  Start((files / L"a.txt") + L" " + (files / L"b.txt"));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, L"Das Dokument konnte nicht gefunden und kopiert werden.  ");
  EXPECT_EQ(prompts.messages[0].title, L" Peltrix");
  EXPECT_EQ(prompts.messages[0].style, kExclamation);
  EXPECT_FALSE(Form::EndRequested());
  EXPECT_EQ(root->Text(L"Label10"), L" ");
  EXPECT_EQ(root->Text(L"Label13"), L" ");
  for (const wchar_t* button : {L"Command1", L"Command3(0)", L"Command3(5)", L"Command4", L"Command5"})
    EXPECT_TRUE(root->IsEnabled(button)) << button;
  EXPECT_FALSE(root->IsChecked(L"Option1(0)") || root->IsChecked(L"Option1(1)"));

  root->Raise(L"Command4", EventKind::Click);
  root->Raise(L"Root", EventKind::Close);
  EXPECT_EQ(ReadFileBytes(settings), before);
}

// After the connect, Label1 shows only the remote path "/html/". After moving into a folder and
// back up, it shows the address with the path.
TEST_F(PeltrixLogic, TheClientBrowsesTheServerAndComesBackAfterItsConnect) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  CreateDirectoryW((server / L"html\\Sub").c_str(), nullptr);
  WriteFileBytes(server / L"html\\b.txt", "bbb");
  WriteFileBytes(server / L"html\\A.txt", "a");
  ConnectClient(server);

  EXPECT_TRUE(IsWindowVisible(root->hwnd()));
  EXPECT_TRUE(root->IsEnabled(L"Command4"));
  EXPECT_FALSE(root->IsEnabled(L"Command5"));
  EXPECT_EQ(root->Text(L"Label1"), L"/html/");
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L".", L"..", L"SUB", L"a.txt", L"b.txt"}));

  SelectLine(L"b.txt");
  root->Raise(L"List1", EventKind::Click);
  EXPECT_EQ(root->Text(L"Label12"), L"3");
  // Label15 shows something for the selected file; only its being non-empty is checked.
  EXPECT_FALSE(root->Text(L"Label15").empty());

  SelectLine(L"SUB");
  root->Raise(L"List1", EventKind::DoubleClick);
  EXPECT_EQ(root->Text(L"Label1"), server.address() + L"/html/Sub/");
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L".", L".."}));
  root->Raise(L"Command3(0)", EventKind::Click);
  EXPECT_EQ(root->Text(L"Label1"), server.address() + L"/html/");
  EXPECT_EQ(Lines().size(), 5u);

  // Rename, make a folder, delete; each shows the folder afresh.
  SelectLine(L"a.txt");
  // The two answers serve the rename and then the new folder. The folder answer's blanks are
  // trimmed, so it lists as "NEU".
  prompts.inputs = {L"c.txt", L"  neu  "};
  root->Raise(L"Command3(4)", EventKind::Click);
  // The rename proposes the name as the server spells it, "A.txt", not the shown "a.txt".
  EXPECT_EQ(prompts.inputPrompts.back().proposed, L"A.txt");
  root->Raise(L"Command3(5)", EventKind::Click);
  EXPECT_EQ(prompts.inputPrompts.back().title, L" Umbenennen");
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L".", L"..", L"NEU", L"SUB", L"b.txt", L"c.txt"}));
  SelectLine(L"c.txt");
  root->Raise(L"Command3(3)", EventKind::Click);
  EXPECT_EQ(ReadFileBytes(server / L"html\\c.txt"), "");
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L".", L"..", L"NEU", L"SUB", L"b.txt"}));

  // "-->" fetches the selected files into the staging folder.
  SelectLine(L"b.txt");
  root->Raise(L"Command2", EventKind::Click);
  EXPECT_EQ(ReadFileBytes(staging + L"\\b.txt"), "bbb");
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{});

  // An empty answer keeps the server name; a cancelled location is empty
  // and lists nothing, without a message.
  root->Raise(L"Label2", EventKind::Click);
  EXPECT_EQ(root->Text(L"Label10"), server.address());
  root->Raise(L"Label1", EventKind::Click);
  EXPECT_EQ(root->Text(L"Label1"), L"");
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{});

  root->Raise(L"Root", EventKind::Close);
  EXPECT_TRUE(root->IsEnabled(L"Command5"));
  EXPECT_EQ(root->Text(L"Label1"), L"");
}

// A line that was selected and then deselected counts as no selection, for both delete and rename.
// A selected ".." is refused with its own message, and all three lines stay.
TEST_F(PeltrixLogic, OnlyASelectedLineIsDeletedAndTheDotLinesNever) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  WriteFileBytes(server / L"html\\a.txt", "a");
  ConnectClient(server);

  // The user selects a.txt and takes the selection back.
  SelectLine(L"a.txt");
  ListBox list = root->List(L"List1");
  // Index 2 is a.txt, after the two dot lines.
  list.SetSelected(2, false);
  root->Raise(L"Command3(3)", EventKind::Click);
  root->Raise(L"Command3(4)", EventKind::Click);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{kNothingSelected, kNothingSelected}));
  EXPECT_EQ(ReadFileBytes(server / L"html\\a.txt"), "a");

  SelectLine(L"..");
  root->Raise(L"Command3(3)", EventKind::Click);
  EXPECT_EQ(prompts.messages.back().text, L"Datei konnte nicht gelöscht werden !");
  EXPECT_EQ(Lines().size(), 3u);
}

// Names with a backslash or a colon are put on the server through an FtpSession of their own.
// Fetching them must give the transfer message and write nothing beside or inside the staging
// folder.
TEST_F(PeltrixLogic, RemoteNamesThatLeadOutOfTheFolderAreNeverWritten) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  // Names that a server may list: a backslash and a colon are plain
  // characters on its disk.
  {
    TempFolder local;
    WriteFileBytes(local / L"x.bat", "@echo boese");
    FtpSession upload;
    ASSERT_TRUE(upload.Open(SplitServerAddress(server.address()), FtpServer::kUser, FtpServer::kPassword, true).ok);
    upload.SetCurrentFolder(L"/html/");
    ASSERT_TRUE(upload.Upload(local / L"x.bat", L"..\\x.bat", kBinaryTransfer).ok);
    ASSERT_TRUE(upload.Upload(local / L"x.bat", L"c:x.bat", kBinaryTransfer).ok);
  }
  ConnectClient(server);
  for (const wchar_t* line : {L"..\\x.bat", L"c:x.bat"}) {
    SelectLine(line);
    root->Raise(L"Command2", EventKind::Click);
  }
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{L"Übertragunsfehler", L"Übertragunsfehler"}));
  EXPECT_EQ(ReadFileBytes(appData / L"Brisquel\\x.bat"), "");
  EXPECT_TRUE(StagedFiles(staging).empty());
}

// With Command0 ticked, the location answer ends in U+0141, which the scrambler refuses. Clicking
// Command4 gives one " Datenbankfehler" message, stores the location empty while the server is
// kept, and disables Command4.
TEST_F(PeltrixLogic, AValueTheScramblerRefusesIsToldAndStoredEmpty) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  ConnectClient(server);
  root->SetChecked(L"Command0", true);
  prompts.inputs = {server.address() + L"/html/\u0141"};
  root->Raise(L"Label1", EventKind::Click);
  // Earlier messages are cleared so only those from Command4 are counted.
  prompts.messages.clear();
  root->Raise(L"Command4", EventKind::Click);

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, L" Datenbankfehler");
  const auto stored = LoadSettings(settings);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->values.server, server.address());
  EXPECT_EQ(stored->values.location, L"");
  EXPECT_FALSE(root->IsEnabled(L"Command4"));
}

TEST_F(PeltrixLogic, TheClipComesFromTheProgramAndAMissingOneIsTold) {
  // The animation window class has to be registered before an animate control can be created.
  INITCOMMONCONTROLSEX animate{sizeof animate, ICC_ANIMATE_CLASS};
  InitCommonControlsEx(&animate);
  // The hidden popup only serves as a parent. Destroying it at the end destroys the player with
  // it.
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  HWND player = CreateWindowExW(0, ANIMATE_CLASSW, L"", WS_CHILD, 0, 0, 100, 50, parent, nullptr, nullptr, nullptr);
  // LoadAnimation returns 1 and says nothing when the clip is found in the program's resources.
  // For an unknown ID it returns 0 and shows a message that names the ID.
  EXPECT_EQ(LoadAnimation(prompts, player, L"SEARCHING"), 1);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(LoadAnimation(prompts, player, L"FEHLT"), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Die Sequenz(en) mit benutzter ResID konnten nicht geladen werden ... \nResource-ID angegeben: FEHLT");
  EXPECT_EQ(prompts.messages[0].title, L" Animationen überprüfen");
  EXPECT_EQ(prompts.messages[0].style, kExclamation);
  DestroyWindow(parent);
}
