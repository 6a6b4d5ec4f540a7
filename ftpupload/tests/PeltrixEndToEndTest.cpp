// Drives the real PELTRIX.EXE against a real FTP server on loopback: the
// questions of a first run, the stored settings of the next, the client
// window, and the faults that must end in their message in time.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "FtpServer.h"
#include "store/Settings.h"
#include "store/Staging.h"
#include "store/StoreNames.h"
#include "testing/Driver.h"
#include "testing/ShellFolderRedirect.h"

using namespace driver;

namespace {

// Each test runs its own copy of the executable in a temporary folder, with the AppData shell
// folder redirected to another temporary folder. Settings and staged files therefore start empty
// and stay apart from the user's. program is declared last, so it is destroyed before the
// temporary folders it uses.
class PeltrixEndToEnd : public ::testing::Test {
 protected:
  // The copy overwrites any existing file (FALSE), and the settings file is the one that lies
  // beside it.
  void SetUp() override { CopyFileW((ProgramFolder() + L"PELTRIX.EXE").c_str(), exe.c_str(), FALSE); }

  // Starts the copy of the program, whose settings file lies beside it.
  void Start(const std::wstring& arguments) {
    // The previous Program is destroyed before the next is made, so the fixture never holds two at
    // once.
    program.reset();
    program = std::make_unique<Program>(exe, arguments);
  }
  DWORD id() const { return program->id(); }
  // Writes the content into the files folder and returns its path in double quotes, the form the
  // command line expects. Callers join several of these with blanks.
  std::wstring Sent(const std::wstring& name, const std::string& content) {
    WriteFileBytes(files / name, content);
    return L"\"" + (files / name) + L"\"";
  }
  // Answers the next input box; its prompt.
  std::wstring Answer(const std::wstring& answer) {
    // Waits for an input box of the program's process. If none comes, it returns a marker text, so
    // a comparison with the expected prompt fails readably.
    HWND box = WaitForForm(id(), L"InputBox");
    if (!box) return L"<no input box>";
    const std::wstring prompt = InputBoxPrompt(box);
    AnswerInputBox(box, answer);
    // Waiting until the box is gone keeps the next Answer from finding this same box again.
    WaitUntil([&] { return !IsWindow(box); });
    return prompt;
  }
  // Presses OK on the next message box with this title; its text.
  std::wstring Confirm(const std::wstring& title, DWORD timeoutMs = 15000) {
    // Same as Answer but for message boxes matched by title. The default wait is 15 s, and slower
    // faults pass a longer one.
    HWND box = WaitForMessageBox(id(), title, timeoutMs);
    if (!box) return L"<no message>";
    const std::wstring text = MessageBoxText(box);
    PressButton(box, IDOK);
    WaitUntil([&] { return !IsWindow(box); });
    return text;
  }
  // Writes a settings file that makes the next run ask nothing: the server address, a location of
  // that address plus "/html/", and the server's user and password, stored with
  // SettingsOnDisconnect::Store.
  void StoreSettingsFor(const FtpServer& server) {
    StoreSettings(settings, SettingsOnDisconnect::Store,
                  {server.address(), server.address() + L"/html/", FtpServer::kUser, FtpServer::kPassword});
  }
  // Sorted, so comparisons do not depend on the order the folder is read in.
  std::vector<std::wstring> Staged() {
    auto names = StagedFiles(staging);
    std::sort(names.begin(), names.end());
    return names;
  }
  // Index of the first list line equal to the text, or -1. Tests wait on >= 0 to see a line appear
  // and on < 0 to see it go.
  static int LineOf(HWND list, const std::wstring& line) {
    const auto lines = ListItems(list);
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
  }

  // Members initialise in declaration order, so appData must precede the redirect and staging,
  // which use its path.
  TempFolder appData;
  ShellFolderRedirect redirect{L"AppData", appData.path()};
  const std::wstring staging = appData / L"Brisquel\\Peltrix";
  // programFolder must precede exe and settings, which are built from it.
  TempFolder programFolder;
  const std::wstring exe = programFolder / L"PELTRIX.EXE";
  const std::wstring settings = programFolder / L"PELTRIX.dat";
  TempFolder files;
  std::unique_ptr<Program> program;
};

// A visible top-level window of any process whose title holds the text.
HWND WindowTitled(const std::wstring& part) {
  // Search travels to the callback through the LPARAM; found stays nullptr when no window matches.
  struct Search {
    const std::wstring* part;
    HWND found;
  } search{&part, nullptr};
  EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        // Returning TRUE continues the enumeration, and FALSE stops it at the first visible window
        // whose title contains the text.
        if (!IsWindowVisible(hwnd) || Text(hwnd).find(*s->part) == std::wstring::npos) return TRUE;
        s->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What a control shows on the screen, as bytes.
std::string Snapshot(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return {};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  // The negative height makes the bitmap top-down, and with 32 bits per pixel each row has no
  // padding, so the buffer is exactly width * height * 4 bytes.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  // GdiFlush makes sure the BitBlt has finished before the bits are read through the pointer.
  GdiFlush();
  std::string bytes(static_cast<const char*>(bits), static_cast<size_t>(width) * height * 4);
  // The old object is selected back before the bitmap is deleted, so nothing is deleted while
  // still selected into the DC.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return bytes;
}

}  // namespace

// First run: four questions are answered, both files reach the server, and the settings are
// scrambled into the file beside the copy. A second run of the same copy then asks nothing and
// sends at once.
TEST_F(PeltrixEndToEnd, AFirstRunAsksAndRemembersANextRunUsesWhatItRemembered) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  Start(Sent(L"Seite.html", "<p>eins</p>") + L" " + Sent(L"Bild.png", std::string(300000, 'p')));
  HWND root = WaitForWindow(id(), L"Peltrix");
  ASSERT_NE(root, nullptr);
  // Before any answer, Label10 shows "ftp.beispiel.de".
  EXPECT_TRUE(WaitForText(FindControl(root, L"Label10"), L"ftp.beispiel.de"));
  // The user ticks the remember box while the questions are asked.
  SendMessageW(FindControl(root, L"Command0"), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(Answer(server.address()), L"Bitte geben Sie den Ftp-Server ein:");
  EXPECT_EQ(Answer(FtpServer::kUser), L"Bitte geben Sie den Benutzernamen ein:");
  EXPECT_EQ(Answer(FtpServer::kPassword), L"Bitte geben Sie das Kennwort ein:");
  EXPECT_EQ(Answer(L"html"),
            L"Bitte geben Sie den Subfolder des Ftp-Server ein:\nTrennen Sie mehrere Ordner mit '/' voneinander.");
  // The run ends with exit code 0 within 30 s, with no further interaction.
  EXPECT_EQ(program->WaitForExit(30000), 0);

  EXPECT_EQ(ReadFileBytes(server / L"html\\Seite.html"), "<p>eins</p>");
  EXPECT_EQ(ReadFileBytes(server / L"html\\Bild.png"), std::string(300000, 'p'));
  EXPECT_TRUE(Staged().empty());
  // Four scrambled keys, and none of the values readable.
  wchar_t keys[256] = L"";
  // A null key name makes GetPrivateProfileStringW return every key of the section, each ending in
  // a NUL. The returned length counts all of these but not the list's final NUL, so the keys match
  // kSettingsKeys in order.
  const DWORD length = GetPrivateProfileStringW(kSettingsSection, nullptr, L"", keys, 256, settings.c_str());
  std::wstring expected;
  for (const wchar_t* key : kSettingsKeys) expected += std::wstring(key) + L'\0';
  EXPECT_EQ(std::wstring(keys, length), expected);
  const std::string bytes = ReadFileBytes(settings);
  // None of these plain strings may appear anywhere in the file bytes.
  for (const char* plain : {"127.0.0.1", "html", "eva", "geheim7"}) EXPECT_EQ(bytes.find(plain), std::string::npos);

  // The next run asks nothing.
  Start(Sent(L"zwei.txt", "zwei"));
  EXPECT_EQ(program->WaitForExit(30000), 0);
  EXPECT_EQ(ReadFileBytes(server / L"html\\zwei.txt"), "zwei");
  EXPECT_TRUE(Staged().empty());
  EXPECT_TRUE(LoadSettings(settings));
}

// A missing single path shows its message and leaves the client open. The client is then given
// server, user and password by mouse, connects, and browses, renames, deletes, makes a folder,
// fetches and views a file.
TEST_F(PeltrixEndToEnd, TheClientWorksOnTheServerAfterTheMissingPathMessage) {
  FtpServer server;
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  CreateDirectoryW((server / L"html\\Sub").c_str(), nullptr);
  WriteFileBytes(server / L"html\\b.txt", "bbb");
  WriteFileBytes(server / L"html\\A.txt", "a");
  // The file is never written, so the path does not exist.
  Start(L"\"" + (files / L"fehlt.txt") + L"\"");
  // This message box's title starts with a blank.
  HWND box = WaitForMessageBox(id(), L" Peltrix", 20000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"Das Dokument konnte nicht gefunden und kopiert werden.  ");
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONEXCLAMATION));
  PressButton(box, IDOK);
  HWND root = WaitForWindow(id(), L"Peltrix");
  ASSERT_NE(root, nullptr);

  // Double-clicking Label10 asks for the server and Label13 for the user; a single click on label4
  // asks for the password.
  MouseDoubleClick(FindControl(root, L"Label10"));
  EXPECT_EQ(Answer(server.address()), L"Bitte geben Sie den Ftp-Server ein:");
  MouseDoubleClick(FindControl(root, L"Label13"));
  Answer(FtpServer::kUser);
  MouseClick(FindControl(root, L"label4"));
  Answer(FtpServer::kPassword);
  // Command5 starts the connect.
  Click(FindControl(root, L"Command5"));
  HWND list = FindControl(root, L"List1");
  // The connect ends with the client shown again, connected.
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(root) && !IsEnabled(FindControl(root, L"Command5")); }, 20000));
  // No wait form shows up within 200 ms of the connect.
  EXPECT_EQ(WaitForForm(id(), L"FilesDialog", 200), nullptr);
  // Folders show in upper case and come first, after the dot lines.
  EXPECT_EQ(ListItems(list), (std::vector<std::wstring>{L".", L"..", L"SUB", L"a.txt", L"b.txt"}));

  HWND location = FindControl(root, L"Label1");
  DoubleClickLine(list, LineOf(list, L"SUB"));
  // The location shows the folder as the server spells it, "Sub", not as it is listed.
  EXPECT_TRUE(WaitForText(location, server.address() + L"/html/Sub/"));
  Click(FindControl(root, L"Command3(0)"));
  EXPECT_TRUE(WaitForText(location, server.address() + L"/html/"));
  ClickLine(list, LineOf(list, L"b.txt"));
  // Label12 shows 3, the byte count of b.txt.
  EXPECT_TRUE(WaitForText(FindControl(root, L"Label12"), L"3"));

  ClickLine(list, LineOf(list, L"a.txt"));
  Click(FindControl(root, L"Command3(4)"));
  // The rename takes a.txt to c.txt, so the server's c.txt holds a.txt's content.
  Answer(L"c.txt");
  EXPECT_TRUE(WaitUntil([&] { return LineOf(list, L"c.txt") >= 0; }));
  EXPECT_EQ(ReadFileBytes(server / L"html\\c.txt"), "a");
  ClickLine(list, LineOf(list, L"c.txt"));
  Click(FindControl(root, L"Command3(3)"));
  EXPECT_TRUE(WaitUntil([&] { return LineOf(list, L"c.txt") < 0; }));
  Click(FindControl(root, L"Command3(5)"));
  EXPECT_EQ(Answer(L"neu"), L"Neuen Ordnernamen eingeben:");
  // The new folder "neu" is listed in upper case.
  EXPECT_TRUE(WaitUntil([&] { return LineOf(list, L"NEU") >= 0; }));
  Click(FindControl(root, L"Command3(1)"));

  // "-->" on the hidden panel fetches into the staging folder; "View File"
  // shows a fresh copy in the text editor.
  ClickLine(list, LineOf(list, L"b.txt"));
  Click(FindControl(root, L"Command2"));
  EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(staging + L"\\b.txt") == "bbb"; }));
  Click(FindControl(root, L"Command3(2)"));
  // The editor may belong to any process, so its window is found by title and closed with
  // WM_CLOSE.
  HWND editor = WaitUntil([] { return WindowTitled(L"b.txt"); }, 15000);
  EXPECT_NE(editor, nullptr);
  if (editor) PostMessageW(editor, WM_CLOSE, 0, 0);

  PostMessageW(root, WM_CLOSE, 0, 0);
  // Closing the main window ends the program with code 0.
  EXPECT_EQ(program->WaitForExit(), 0);
}

// A server that never answers must end in the connection message within the deadline. The wait
// form shows its text and plays its clip while the run waits.
TEST_F(PeltrixEndToEnd, AServerThatNeverAnswersEndsInTheMessageAfterTheDeadline) {
  FtpServer server("stall");
  StoreSettingsFor(server);
  Start(Sent(L"Seite.html", "x"));
  HWND wait = WaitForForm(id(), L"FilesDialog", 20000);
  ASSERT_NE(wait, nullptr);
  // Timing starts when the wait form appears, which is after the run has started connecting.
  const auto connecting = std::chrono::steady_clock::now();
  EXPECT_EQ(Text(wait), L"Peltrix");
  EXPECT_EQ(Text(FindControl(wait, L"Label1")),
            L"Bitte warten Sie einen Moment, bis die Dateien an der Server übertragen wurden ...");
  HWND clip = FindControl(wait, L"ASequenzen");
  EXPECT_TRUE(IsVisible(clip));
  // The clip plays: what the control shows changes.
  const std::string frame = Snapshot(clip);
  // The clip plays if the pixels under it change within 3 s.
  EXPECT_TRUE(WaitUntil([&] { return Snapshot(clip) != frame; }, 3000));

  EXPECT_EQ(Confirm(L" Peltrix", 45000),
            L"Die Verbindung zum Ftp-Server konnte nicht hergestellt werden. \n"
            L"Eventuell ist der Benuternamen oder das Passwort fehlerhaft.");
  // The deadline, the two seconds the run waits after a connect, and room
  // for a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - connecting, std::chrono::seconds(38));
  EXPECT_EQ(program->WaitForExit(), 0);
  // The unsent file stays in the staging folder.
  EXPECT_EQ(Staged(), std::vector<std::wstring>{L"Seite.html"});
}

// In "drop:65536" mode, a 3 MiB upload fails with the transfer error, followed by the
// folder-missing message, and the file stays staged.
TEST_F(PeltrixEndToEnd, AConnectionDroppedMidUploadLeavesTheFileStaged) {
  FtpServer server("drop:65536");
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  StoreSettingsFor(server);
  Start(Sent(L"gross.bin", std::string(3 * 1024 * 1024, 'g')));
  EXPECT_EQ(Confirm(L"Peltrix", 20000), L"Übertragungsfehler!");
  EXPECT_EQ(Confirm(L"Peltrix"), L"Der Ordner ist nicht vorhanden !");
  EXPECT_EQ(program->WaitForExit(), 0);
  EXPECT_EQ(Staged(), std::vector<std::wstring>{L"gross.bin"});
}

// While a first copy stays open after its missing-path message, a second copy with a file stages
// it, exits with 0, and brings the first copy's window to the front.
TEST_F(PeltrixEndToEnd, ASecondCopyStagesItsFileAndBringsTheRunningOneToTheFront) {
  Start(L"\"" + (files / L"fehlt.txt") + L"\"");
  Confirm(L" Peltrix", 20000);
  HWND running = WaitForWindow(id(), L"Peltrix");
  ASSERT_NE(running, nullptr);
  // Something else has the focus when the second copy starts.
  HWND other = CreateWindowExW(0, L"STATIC", L"Anderes Fenster", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
  SetForegroundWindow(other);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }));

  Program second(exe, Sent(L"Seite.html", "zwei"));
  EXPECT_EQ(second.WaitForExit(20000), 0);
  EXPECT_EQ(Staged(), std::vector<std::wstring>{L"Seite.html"});
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == running; }));
  // The helper window goes before the running copy is closed.
  DestroyWindow(other);
  PostMessageW(running, WM_CLOSE, 0, 0);
  EXPECT_EQ(program->WaitForExit(), 0);
}
