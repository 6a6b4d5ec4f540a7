/*
 * A small FTP client window whose start-up stages the files named on the command line into a
 * staging folder. If another copy is running it hands over; otherwise it connects with stored or
 * asked-for settings, uploads the staged files and ends the program. Every FtpSession call goes
 * through Remember into lastReply_, which the status line and the following ok checks read.
 * listing_ mirrors List1 line for line, so every change to the remote folder rereads and reshows
 * both. During a connect the client hides behind a FilesDialog, and closing that dialog marks the
 * run cancelled and disconnects.
 */
#include "forms/RootWindow.h"

#include <windows.h>

#include "base/Dateiexistenz.h"
#include "base/StartProgram.h"
#include "base/Text.h"
#include "forms/Handover.h"
#include "rules/EntryDetails.h"
#include "rules/ListSelection.h"
#include "rules/ListingOrder.h"
#include "rules/Location.h"
#include "rules/SentPaths.h"
#include "rules/ServerAddress.h"
#include "rules/TransferFlags.h"
#include "rules/TransferNames.h"
#include "rules/UploaderTexts.h"
#include "store/ViewerCopy.h"
#include "ui/RefusedCharacters.h"

namespace {

const FormDef kForm{L"Root", kProgramTitle, 4665, 6735, L"Tahoma"};

std::vector<ControlDef> Controls() {
  return {
      // clang-format off
      // name           kind                caption                  left  top   width height style          container    font
      {L"Label2",       Kind::Label,        L"FTP Server Name:",     120,  210,  1095, 285},
      {L"Label10",      Kind::Label,        L" ",                    1080, 210,  3375, 285,  Style::Border},
      {L"Label3",       Kind::Label,        L"User Name",            120,  570,  1095, 285},
      {L"Label13",      Kind::Label,        L" ",                    1080, 570,  3375, 285,  Style::Border},
      {L"label4",       Kind::Label,        L"Password",             120,  930,  1095, 285},
      // Covers the password, which no window holds (RootWindow::Label14).
      {L"LabPasswd",    Kind::Label,        L"xxxxxxxxxxxxxxxx",     1080, 930,  3375, 285,  Style::Border},
      {L"Command0",     Kind::CheckBox,     L"Benutzerdaten und Kennwort merken ",
                                                                     1125, 1260, 3345, 285},
      {L"Label1",       Kind::Label,        L"",                     120,  1575, 4365, 285,  Style::Border},
      {L"Text1",        Kind::TextBox,      L"*.*",                  120,  1935, 1095, 270},
      {L"List1",        Kind::ListBox,      L"",                     1320, 1935, 3165, 3840, Style::MultiSelect},
      {L"Command3(0)",  Kind::Button,       L"Up Dir",               120,  2220, 1095, 375},
      {L"Command3(1)",  Kind::Button,       L"Refresh",              120,  2580, 1095, 375},
      {L"Command3(2)",  Kind::Button,       L"View File",            120,  2940, 1095, 375},
      {L"Command3(3)",  Kind::Button,       L"Delete",               120,  3300, 1095, 375},
      {L"Command3(4)",  Kind::Button,       L"Rename",               120,  3660, 1095, 375},
      {L"Command3(5)",  Kind::Button,       L"MakeDir",              120,  4020, 1095, 375},
      {L"Command4",     Kind::Button,       L"Disconnect",           120,  4500, 1095, 375},
      {L"Command5",     Kind::Button,       L"Connect",              120,  4860, 1095, 375},
      {L"Label11",      Kind::Label,        L"Veränderung",          120,  5925, 1335, 285},
      {L"Label15",      Kind::Label,        L"",                     1215, 5925, 1665, 285},
      {L"Label8",       Kind::Label,        L"Größe",                2910, 5925, 630,  285},
      {L"Label12",      Kind::Label,        L"",                     3465, 5925, 1080, 285},
      {L"Label9",       Kind::Label,        L"",                     120,  6300, 4410, 300,  Style::None,      nullptr,     L"Lucida Sans"},
      // The transfer options and the local side sit on a panel beyond the
      // client area: never seen, out of the tab order, but working.
      {L"Picture1",     Kind::Frame,        L"",                     6030, 120,  4400, 3000},
      {L"Check1",       Kind::CheckBox,     L"Passive Transfers",    120,  240,  2000, 285,  Style::Checked | Style::NoTabStop, L"Picture1"},
      {L"Check2",       Kind::CheckBox,     L"Aus Cache laden",      120,  560,  2000, 285,  Style::NoTabStop, L"Picture1"},
      {L"Option1(0)",   Kind::OptionButton, L"ASCII",                120,  880,  1000, 285,  Style::NoTabStop, L"Picture1"},
      {L"Option1(1)",   Kind::OptionButton, L"Binary",               1200, 880,  1000, 285,  Style::NoTabStop, L"Picture1"},
      {L"Command1",     Kind::Button,       L"<--",                  120,  1240, 800,  375,  Style::NoTabStop, L"Picture1"},
      {L"Command2",     Kind::Button,       L"-->",                  1000, 1240, 800,  375,  Style::NoTabStop, L"Picture1"},
      {L"Label5",       Kind::Label,        L"",                     120,  1700, 4000, 285,  Style::None,      L"Picture1"},
      {L"Label6",       Kind::Label,        L"Attribute",            120,  2040, 1000, 285,  Style::None,      L"Picture1"},
      {L"Label7",       Kind::Label,        L"",                     1200, 2040, 2000, 285,  Style::None,      L"Picture1"},
      // clang-format on
  };
}

// The buttons that need a connection; "Connect" and "Passive Transfers" do the opposite.
const wchar_t* const kConnectedButtons[] = {L"Command1",    L"Command2",    L"Command3(0)",
                                            L"Command3(1)", L"Command3(2)", L"Command3(3)",
                                            L"Command3(4)", L"Command3(5)", L"Command4"};

}  // namespace

RootWindow::RootWindow(std::wstring commandLine, Prompts& prompts)
    : Form(kForm, Controls(), prompts), commandLine_(std::move(commandLine)) {
  // Each value can be edited two ways: by clicking its caption label or by double-clicking the
  // bordered value label.
  auto editServer = [this](Event&) { EditCaption(L"Label10", kServerPrompt); };
  auto editUser = [this](Event&) { EditCaption(L"Label13", kUserPrompt); };
  auto editPassword = [this](Event&) { EditPassword(); };
  On(L"Label2", EventKind::Click, editServer);
  On(L"Label10", EventKind::DoubleClick, editServer);
  On(L"Label3", EventKind::Click, editUser);
  On(L"Label13", EventKind::DoubleClick, editUser);
  On(L"label4", EventKind::Click, editPassword);
  On(L"LabPasswd", EventKind::DoubleClick, editPassword);
  On(L"Label1", EventKind::Click, [this](Event&) { EditLocation(); });
  On(L"Command3(0)", EventKind::Click, [this](Event&) { UpDir(); });
  On(L"Command3(1)", EventKind::Click, [this](Event&) { Refresh(); });
  On(L"Command3(2)", EventKind::Click, [this](Event&) { ViewFile(); });
  On(L"Command3(3)", EventKind::Click, [this](Event&) { DeleteEntry(); });
  On(L"Command3(4)", EventKind::Click, [this](Event&) { RenameEntry(); });
  On(L"Command3(5)", EventKind::Click, [this](Event&) { MakeFolder(); });
  On(L"Command4", EventKind::Click, [this](Event&) { DisconnectServer(); });
  On(L"Command5", EventKind::Click, [this](Event&) {
    ConnectServer();
    // If the program's end was requested during the connect, the client is not shown again.
    if (EndRequested()) return;
    // A connect of the client's own button gives the client back once it
    // has ended, connected or not; only the upload run hides it for good.
    if (filesDialog_) filesDialog_->Dismiss();
    ShowWindow(hwnd(), SW_SHOW);
  });
  On(L"Command1", EventKind::Click, [this](Event&) { UploadSelectedLocalFiles(); });
  On(L"Command2", EventKind::Click, [this](Event&) { DownloadSelectedEntries(); });
  On(L"List1", EventKind::Click, [this](Event&) { ShowDetails(); });
  On(L"List1", EventKind::DoubleClick, [this](Event&) { EnterSelectedFolder(); });
  // transferType_ changes only on these clicks; Load sets the Binary default itself because
  // checking the option from code does not go through this handler.
  On(L"Option1(0)", EventKind::Click, [this](Event&) { transferType_ = TransferTypeOfOption(0); });
  On(L"Option1(1)", EventKind::Click, [this](Event&) { transferType_ = TransferTypeOfOption(1); });
  On(L"Root", EventKind::Close, [this](Event&) {
    // Disconnect is enabled only in the connected state, so an open session is closed, and its
    // settings handled, before the window goes.
    if (IsEnabled(L"Command4")) DisconnectServer();
    DoEvents();
  });
}

RootWindow::~RootWindow() = default;

void RootWindow::Load() {
  // Uses the public ftpDeadline, which must be set before Load runs.
  session_ = std::make_unique<FtpSession>(ftpDeadline);
  // Set first, so that a copy started while this one stages sees it.
  instance_ = std::make_unique<InstanceMark>();

  // Nothing may be staged, uploaded or deleted anywhere but in the staging
  // folder: without it the run ends before it starts.
  const StagingFolderState staging = PrepareStagingFolder();
  if (!staging.ready) {
    prompts().Message(hwnd(), StagingFolderFailedText(staging.folder), L" " + Caption(), MB_OK | MB_ICONEXCLAMATION);
    EndProgram();
    return;
  }
  stagingFolder_ = staging.folder;
  // Gives waiting messages a turn; the user may already have asked to end, hence the check.
  DoEvents();
  if (EndRequested()) return;
  RefreshLocalFiles();

  const SentPaths sent = SplitSentPaths(commandLine_);
  // With exactly one sent path that does not exist, start-up stops here: nothing is staged,
  // nothing is uploaded and the program does not end.
  if (sent.single && !FileExists(sent.paths.front())) {
    // The window stays as it was designed, an FTP client for the user.
    prompts().Message(hwnd(), kDocumentNotFound, L" " + Caption(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Staging happens before the instance check, so a second copy still leaves its files for the
  // running one.
  for (const auto& path : sent.paths) StageFile(stagingFolder_, path);

  if (instance_->AnotherRuns()) {
    // The running copy uploads the staged files, now or on its next run.
    const std::wstring caption = Caption();
    SetCaption(SecondInstanceCaption(caption));
    DoEvents();
    BringToFront(caption);
    EndProgram();
    return;
  }

  // The start values and the disconnected state are set before the window
  // shows, so that it appears with them at once.
  RefreshLocalFiles();
  startServer_ = kPlaceholderServer;
  SetText(L"Label10", kPlaceholderServer);
  SetText(L"Label13", kPlaceholderUser);
  Label14 = kPlaceholderPassword;
  // Binary is the default transfer type for both uploads and downloads.
  SetChecked(L"Option1(1)", true);
  transferType_ = TransferTypeOfOption(1);
  SetDisconnectedState();
  ShowLocalPath();
  ShowWindow(hwnd(), SW_SHOW);
  DoEvents();
  if (EndRequested()) return;

  AutoUpload();
  if (EndRequested()) return;
  NormalCursor();
  // Unload runs WaitWindowClosing, which disconnects a connection left open after the upload and
  // may end the program itself, hence the check below.
  if (filesDialog_) filesDialog_->Unload();
  if (EndRequested()) return;
  DoEvents();
  // Start-up always finishes by ending the program, unless an end was already requested on the
  // way.
  EndProgram();
}

void RootWindow::AutoUpload() {
  // Stored settings fill the captions and the password and tick Command0, so they are stored again
  // on disconnect. Without stored settings the user is asked for server, user, password and
  // subfolder.
  if (auto loaded = LoadSettings(settingsFile)) {
    SetText(L"Label10", loaded->values.server);
    SetText(L"Label1", loaded->values.location);
    SetText(L"Label13", loaded->values.user);
    Label14 = loaded->values.password;
    // The message is shown once for each refusal LoadSettings counts.
    for (int i = 0; i < loaded->refused; ++i) ShowRefusedCharacters(prompts(), hwnd());
    startServer_ = Text(L"Label10");
    SetChecked(L"Command0", true);
    // The stored location is where this user's files go; without one the
    // connect goes to the start server's "/html/".
    folderChosen_ = !loaded->values.location.empty();
  } else {
    EditCaption(L"Label10", kServerPrompt);
    EditCaption(L"Label13", kUserPrompt);
    EditPassword();
    const std::wstring folder = prompts().Input(hwnd(), kSubfolderPrompt, kClientTitle, kSubfolderProposal);
    // ChosenLocation builds the location from the server text and the answer, which may be empty.
    SetText(L"Label1", ChosenLocation(Text(L"Label10"), folder));
    // Naming a subfolder keeps the connection open after the upload; it then ends when the wait
    // window closes.
    if (!folder.empty()) disconnectAfterUpload_ = false;
    folderChosen_ = true;
  }

  // A run already cancelled from the wait window does not connect.
  if (runState_ == RunState::Cancelled) return;
  ConnectServer();
  if (EndRequested()) return;
  DoEventsAndWait(1);
  if (EndRequested()) return;
  DoEventsAndWait(1);
  if (EndRequested()) return;

  // Connect stays enabled only when the connect failed, because SetConnectedState disables it.
  // Either way nothing is uploaded: Cancel ends the program here, while OK returns to Load, which
  // closes the wait window and then ends.
  if (IsEnabled(L"Command5")) {
    if (prompts().Message(hwnd(), kConnectionFailed, L" " + Caption(), MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
      EndProgram();
    return;
  }

  RefreshLocalFiles();
  // Every staged file is selected, so the upload takes all of them; an empty staging folder also
  // keeps the connection open.
  localSelected_.assign(localFiles_.size(), true);
  if (localFiles_.empty()) disconnectAfterUpload_ = false;

  std::vector<StagedFile> uploaded;
  if (runState_ != RunState::Cancelled) {
    // `uploaded` holds the snapshots taken before each successful upload, and these decide what is
    // deleted afterwards.
    uploaded = UploadSelectedLocalFiles();
    if (EndRequested()) return;
    DoEventsAndWait(2);
    if (EndRequested()) return;
    // Passing the wait times lets the server finish before the logoff.
    if (disconnectAfterUpload_) DisconnectServer();
    DoEvents();
    if (EndRequested()) return;
  }

  if (runState_ != RunState::Cancelled) {
    // The list is reread because UploadSelectedLocalFiles' own rereads may be out of date by now.
    RefreshLocalFiles();
    DoEvents();
    if (EndRequested()) return;
    // Only what went up goes: a failed upload, a hidden file and a file that
    // another copy staged meanwhile stay for the next run.
    DeleteUploadedFiles(stagingFolder_, uploaded);
    RefreshLocalFiles();
  }
}

void RootWindow::ExitConnection() {
  DisconnectServer();
  DoEvents();
  // Only a connect started through StartConnecting, or a cancelled run, ends the program; in Idle
  // the client just disconnects.
  if (runState_ != RunState::Idle) EndProgram();
}

void RootWindow::WaitWindowClosing() {
  // Set first, so that the checks in AutoUpload see the cancel even when the disconnect below runs
  // its own message loop.
  runState_ = RunState::Cancelled;
  if (IsEnabled(L"Command4")) ExitConnection();
  DoEvents();
}

void RootWindow::DoEventsAndWait(double seconds) {
  DoEvents();
  // The wait is skipped once an end is requested, so closing never waits out the seconds.
  if (!EndRequested()) WaitSeconds(seconds, clock);
}

void RootWindow::ConnectServer() {
  Hourglass();
  // Without a chosen folder, each connect resets the location to the start server's default.
  // folderChosen_ is cleared at the end, so a choice applies only to the next connect.
  if (!folderChosen_) SetText(L"Label1", DefaultLocation(startServer_));
  ShowStatus(kStatusConnecting);
  StartConnecting();
  if (EndRequested()) return;
  // The passive flag is read at open time, which is why SetConnectedState locks Check1 while
  // connected.
  Remember(session_->Open(SplitServerAddress(Text(L"Label10")), Text(L"Label13"), Label14, IsChecked(L"Check1")));
  ShowLastResponse();
  if (lastReply_.ok) {
    ReadListing(Text(L"Label1"));
    ShowListing();
    SetConnectedState();
    // ShowListing left the generic ok text, so the server's last reply is shown again.
    ShowLastResponse();
  } else {
    ShowStatus(kStatusConnectFailed);
  }
  NormalCursor();
  folderChosen_ = false;
}

void RootWindow::StartConnecting() {
  ShowWindow(hwnd(), SW_HIDE);
  // The dialog is created once and reused; its callback marks the run cancelled.
  if (!filesDialog_) filesDialog_ = std::make_unique<FilesDialog>([this] { WaitWindowClosing(); }, prompts());
  // The first connect shows it modeless; later connects only show the hidden window again.
  if (!filesDialog_->IsLoaded())
    filesDialog_->ShowModeless();
  else
    ShowWindow(filesDialog_->hwnd(), SW_SHOW);
  runState_ = RunState::Connecting;
  DoEvents();
}

void RootWindow::DisconnectServer() {
  // Settings are stored, or handled as the chosen action decides, on every call, even when no
  // session is open; only the logoff itself needs an open session.
  const SettingsOnDisconnect action =
      SettingsActionOnDisconnect(session_->HadConnection(), session_->IsOpen(), IsChecked(L"Command0"));
  const int refused =
      StoreSettings(settingsFile, action, {Text(L"Label10"), Text(L"Label1"), Text(L"Label13"), Label14});
  // The message is shown once for each value StoreSettings refused.
  for (int i = 0; i < refused; ++i) ShowRefusedCharacters(prompts(), hwnd());
  if (!session_->IsOpen()) return;
  ShowStatus(kStatusLoggingOff);
  Remember(session_->Close());
  ShowLastResponse();
  SetDisconnectedState();
  // List1 and listing_ are cleared together to keep line i matching entry i.
  List(L"List1").Clear();
  listing_.clear();
  SetText(L"Label1", L"");
}

bool RootWindow::SetRemoteFolder(std::wstring& location) {
  // An empty location fails at once, with no server call and no message.
  if (location.empty()) return false;
  // The caller's string now holds the remote path, which later calls use.
  location = RemotePath(location, Text(L"Label10"));
  Hourglass();
  ShowStatus(kStatusSettingFolder);
  Remember(session_->SetCurrentFolder(location));
  ShowLastResponse();
  NormalCursor();
  if (lastReply_.ok) return true;
  prompts().Message(hwnd(), kFolderMissing, kProgramTitle, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void RootWindow::ReadListing(std::wstring location) {
  // Cleared first, so a folder the server refuses leaves an empty listing.
  listing_.clear();
  if (!SetRemoteFolder(location)) return;
  Hourglass();
  ShowStatus(kStatusReadingFolder);
  std::vector<ListingEntry> listed;
  // The filter is Text1 with blanks trimmed, "*.*" by default.
  Remember(session_->List(TrimBlanks(Text(L"Text1")), listed));
  ShowLastResponse();
  NormalCursor();
  listing_ = WithDotEntries(std::move(listed));
}

void RootWindow::ShowListing() {
  Hourglass();
  ShowStatus(kStatusSorting);
  // The reorder must come before filling the list, so that line i shows the entry now at index i.
  listing_ = OrderListing(std::move(listing_));
  ListBox list = List(L"List1");
  list.Clear();
  for (const auto& entry : listing_) list.Add(ListingLine(entry));
  NormalCursor();
  ShowStatus(kStatusOk);
}

void RootWindow::DeleteEntry() {
  const auto line = SelectedLineOrSay();
  if (!line) return;
  // The entry is copied because listing_ is rebuilt before this method ends.
  const ListingEntry entry = listing_[*line];
  std::wstring location = Text(L"Label1");
  bool deleted = false;
  if (SetRemoteFolder(location)) {
    Hourglass();
    switch (DeleteActionFor(entry)) {
      case DeleteAction::RemoveFolder:
        ShowStatus(kStatusRemovingFolder);
        deleted = Remember(session_->RemoveFolder(entry.name)).ok;
        break;
      case DeleteAction::RemoveFile:
        ShowStatus(kStatusDeletingFile);
        deleted = Remember(session_->RemoveFile(entry.name)).ok;
        break;
      // A refused entry leaves `deleted` false, so the user gets the failure message and nothing
      // is sent to the server.
      case DeleteAction::Refuse:
        break;
    }
    ShowLastResponse();
    NormalCursor();
  }
  if (deleted) {
    ReadListing(Text(L"Label1"));
    ShowListing();
  } else {
    prompts().Message(hwnd(), kDeleteFailed, kProgramTitle, MB_OK | MB_ICONEXCLAMATION);
  }
}

void RootWindow::MakeFolder() {
  const std::wstring name = TrimBlanks(prompts().Input(hwnd(), kMakeFolderPrompt, kMakeFolderTitle, L""));
  // A blank or cancelled answer creates nothing.
  if (name.empty()) return;
  std::wstring location = Text(L"Label1");
  if (!SetRemoteFolder(location)) return;
  ShowStatus(kStatusMakingFolder);
  Hourglass();
  Remember(session_->MakeFolder(name));
  NormalCursor();
  ShowLastResponse();
  if (lastReply_.ok) {
    ReadListing(Text(L"Label1"));
    ShowListing();
  } else {
    prompts().Message(hwnd(), kMakeFolderFailed, kProgramTitle, MB_OK | MB_ICONEXCLAMATION);
  }
}

void RootWindow::RenameEntry() {
  const auto line = SelectedLineOrSay();
  if (!line) return;
  const std::wstring oldName = listing_[*line].name;
  const std::wstring newName = prompts().Input(hwnd(), kRenamePrompt, kRenameTitle, oldName);
  // An empty answer cancels; a name equal to the old one is still sent.
  if (newName.empty()) return;
  std::wstring location = Text(L"Label1");
  if (!SetRemoteFolder(location)) return;
  ShowStatus(kStatusRenaming);
  Hourglass();
  Remember(session_->Rename(oldName, newName));
  ShowLastResponse();
  if (lastReply_.ok) {
    ReadListing(Text(L"Label1"));
    ShowListing();
  } else {
    prompts().Message(hwnd(), kRenameFailed, kProgramTitle, MB_OK);
  }
  NormalCursor();
}

void RootWindow::ViewFile() {
  const auto line = SelectedLineOrSay();
  if (!line) return;
  const ListingEntry entry = listing_[*line];
  // Folders are passed over silently.
  if (IsFolder(entry)) return;
  // The editor gets a fresh copy of the remote file, never a local file
  // that happens to have its name.
  const std::wstring folder = NewViewerFolder();
  // DownloadFile returns true only when DownloadTarget gave a path for the same folder and name,
  // so this dereference has a value.
  if (DownloadFile(Text(L"Label1"), entry.name, folder, IsChecked(L"Check2")))
    StartProgram(ViewerCommandLine(*DownloadTarget(folder, entry.name)));
}

bool RootWindow::DownloadFile(const std::wstring& location, const std::wstring& remoteName,
                              const std::wstring& localFolder, bool fromCache) {
  // A name from the server that could lead out of the folder is refused
  // before anything is written.
  const auto target = DownloadTarget(localFolder, remoteName);
  if (!target) {
    prompts().Message(hwnd(), kDownloadFailed, kProgramTitle, MB_OK);
    return false;
  }
  std::wstring folder = location;
  SetRemoteFolder(folder);
  Hourglass();
  ShowStatus(kStatusDownloading);
  // The flags combine the current transfer type and the cache checkbox.
  Remember(session_->Download(remoteName, *target, DownloadFlags(transferType_, fromCache)));
  ShowLastResponse();
  NormalCursor();
  if (!lastReply_.ok) prompts().Message(hwnd(), kDownloadFailed, kProgramTitle, MB_OK);
  return lastReply_.ok;
}

bool RootWindow::UploadFile(const std::wstring& localPath) {
  std::wstring location = Text(L"Label1");
  if (!SetRemoteFolder(location)) return false;
  const auto remoteName = UploadName(localPath);
  // A local path that UploadName rejects is skipped without a message.
  if (!remoteName) return false;
  Hourglass();
  ShowStatus(kStatusUploading);
  Remember(session_->Upload(localPath, *remoteName, transferType_));
  ShowLastResponse();
  NormalCursor();
  if (!lastReply_.ok) prompts().Message(hwnd(), kUploadFailed, kProgramTitle, MB_OK);
  return lastReply_.ok;
}

void RootWindow::ShowLastResponse() { ShowStatus(lastReply_.status); }

void RootWindow::ShowStatus(const std::wstring& text) {
  SetText(L"Label9", text);
  // Repaints right away so the text shows before the next long FTP call holds up the message loop.
  if (HWND status = Handle(L"Label9")) UpdateWindow(status);
}

void RootWindow::SetConnectedState() {
  for (const wchar_t* button : kConnectedButtons) Enable(button, true);
  Enable(L"Command5", false);
  // Passive mode is fixed for the open session, so it cannot be changed while connected.
  Enable(L"Check1", false);
}

void RootWindow::SetDisconnectedState() {
  for (const wchar_t* button : kConnectedButtons) Enable(button, false);
  Enable(L"Command5", true);
  Enable(L"Check1", true);
}

void RootWindow::EditCaption(const wchar_t* label, const wchar_t* prompt) {
  const std::wstring answer = prompts().Input(hwnd(), prompt, kClientTitle, Text(label));
  // An empty answer, as from a cancel, keeps the old text.
  if (!answer.empty()) SetText(label, answer);
}

void RootWindow::EditPassword() {
  const std::wstring answer = prompts().Input(hwnd(), kPasswordPrompt, kClientTitle, Label14);
  // The same rule as EditCaption: an empty answer keeps the old password.
  if (!answer.empty()) Label14 = answer;
}

void RootWindow::EditLocation() {
  // Unlike EditCaption, an empty answer is taken; the refresh then gets false from SetRemoteFolder
  // and leaves an empty listing.
  SetText(L"Label1", prompts().Input(hwnd(), kLocationPrompt, kLocationTitle, Text(L"Label1")));
  Refresh();
}

void RootWindow::Refresh() {
  ReadListing(Text(L"Label1"));
  ShowListing();
}

void RootWindow::UpDir() {
  ListBox list = List(L"List1");
  if (list.Count() < 2) return;
  list.Select(1);
  EnterSelectedFolder();
}

void RootWindow::EnterSelectedFolder() {
  const auto line = SelectedLine();
  // Files and missing selections are ignored.
  if (!line || !IsFolder(listing_[*line])) return;
  Hourglass();
  // When EnterFolder gives no move, the listing and captions stay as they were.
  const auto move = EnterFolder(listing_[*line].name, Text(L"Label1"), Text(L"Label10"), startServer_);
  if (move) {
    // The listing is read before the captions change, since it uses the move's own read location.
    ReadListing(move->readLocation);
    ShowListing();
    SetText(L"Label10", move->serverCaption);
    SetText(L"Label1", move->location);
  }
  NormalCursor();
}

void RootWindow::ShowDetails() {
  const auto line = SelectedLine();
  if (!line) return;
  const ListingEntry& entry = listing_[*line];
  // Label7 is on the hidden panel; size and time go to the visible labels.
  SetText(L"Label7", AttributeLetters(entry.attributes));
  SetText(L"Label12", SizeText(entry.size));
  SetText(L"Label15", FormatFileTime(entry.lastWriteTime));
}

std::optional<int> RootWindow::SelectedLine() const {
  const ListBox list = List(L"List1");
  std::vector<bool> selected;
  // One flag per line is passed, so LineToActOn can choose among several selected lines.
  for (int i = 0, count = list.Count(); i < count; ++i) selected.push_back(list.IsSelected(i));
  const auto line = LineToActOn(list.Selected(), selected);
  // Lines beyond listing_ are rejected, so callers can index listing_ with the result.
  if (!line || static_cast<size_t>(*line) >= listing_.size()) return std::nullopt;
  return line;
}

std::optional<int> RootWindow::SelectedLineOrSay() {
  const auto line = SelectedLine();
  if (!line) prompts().Message(hwnd(), kNothingSelected, kProgramTitle, MB_OK | MB_ICONEXCLAMATION);
  return line;
}

void RootWindow::RefreshLocalFiles() {
  localFiles_ = StagedFiles(stagingFolder_);
  // Every refresh clears the local selection; the vector stays the same length as the file list.
  localSelected_.assign(localFiles_.size(), false);
}

void RootWindow::ShowLocalPath() {
  std::wstring name;
  // The first selected file, or none, which shows the bare folder.
  for (size_t i = 0; i < localFiles_.size(); ++i)
    if (localSelected_[i]) {
      name = localFiles_[i];
      break;
    }
  SetText(L"Label5", WithBackslash(stagingFolder_) + name);
}

std::vector<StagedFile> RootWindow::UploadSelectedLocalFiles() {
  std::vector<StagedFile> uploaded;
  // Copies are taken because DoEvents inside the loop can run handlers that rebuild localFiles_
  // and localSelected_.
  const auto files = localFiles_;
  const auto selected = localSelected_;
  // With no staged files, the remote listing is not reread either.
  if (files.empty()) return uploaded;
  for (size_t i = 0; i < files.size(); ++i) {
    if (!selected[i]) continue;
    const std::wstring path = WithBackslash(stagingFolder_) + files[i];
    if (!IsUploadable(path)) continue;
    // The snapshot is taken before the upload and kept only when the upload succeeded and the file
    // was there to snapshot.
    const auto before = StagedFileNow(stagingFolder_, files[i]);
    if (UploadFile(path) && before) uploaded.push_back(*before);
    DoEvents();
    // An end request returns what went up so far and skips the reread.
    if (EndRequested()) return uploaded;
  }
  ReadListing(Text(L"Label1"));
  ShowListing();
  return uploaded;
}

void RootWindow::DownloadSelectedEntries() {
  // The chosen line only proves that something is selected; all selected lines are downloaded, not
  // just that one.
  if (!SelectedLineOrSay()) return;
  const auto entries = listing_;
  const ListBox list = List(L"List1");
  std::vector<size_t> chosen;
  // Bounded by both the listing and the list, in case they differ in length.
  for (size_t i = 0; i < entries.size() && static_cast<int>(i) < list.Count(); ++i)
    if (!IsFolder(entries[i]) && list.IsSelected(static_cast<int>(i))) chosen.push_back(i);
  for (size_t i : chosen) {
    // Downloads go into the staging folder, so they count as staged files afterwards.
    DownloadFile(Text(L"Label1"), entries[i].name, stagingFolder_, IsChecked(L"Check2"));
    RefreshLocalFiles();
    DoEvents();
    if (EndRequested()) return;
  }
}

void RootWindow::Hourglass() { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }

void RootWindow::NormalCursor() { SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }

const FtpReply& RootWindow::Remember(FtpReply reply) {
  lastReply_ = std::move(reply);
  // Returns the stored reply, so a call and its ok check fit in one expression.
  return lastReply_;
}
