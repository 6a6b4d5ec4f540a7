/*
 * Runs the main window that lists the entries of Explorer's Send To folder as a check list, where
 * a tick shows or hides the entry file by setting its attribute word. Load fills lines_ and the
 * list from the located folder; both share line indices, and every handler maps a line back to its
 * file through lines_ and sendTo_, doing nothing when either is missing. Adding a Windows target
 * or shortcut, or deleting an entry, changes the folder and then refills the list. The bDownload
 * tag records whether the add-on page, which hides the details and disables the entry controls, is
 * up.
 */
#include "forms/RootWindow.h"

#include <commdlg.h>

#include "base/Dateiexistenz.h"
#include "base/OwnProgram.h"
#include "base/StartProgram.h"
#include "base/WebSupports.h"
#include "rules/ChosenFile.h"
#include "rules/DescriptionFile.h"
#include "rules/InfoMessage.h"
#include "rules/SelectionDisplay.h"
#include "rules/WindowsTargets.h"
#include "store/EntryFiles.h"
#include "store/RecycleBin.h"
#include "store/SendToFolder.h"
#include "store/StoreNames.h"

namespace {

const FormDef kForm{L"Root", L"Tessavin", 8430, 6045, L"DejaVu Sans Condensed", 9};

// The file dialogs: file and path must exist, no read-only box.
constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;

// The controls that the add-on page covers.
constexpr const wchar_t* kEntryControls[] = {L"LEinträge", L"bAddEntry", L"bViewEntry", L"bKillEntry"};
// Hidden on the add-on page, where bDownload is moved into their place.
constexpr const wchar_t* kDetailControls[] = {L"Image1", L"tFileName", L"tFiletype", L"tFileDate"};

// The four mnuWinExt items share one name; a click passes the item's index in event.item to
// AddWindowsTarget, which hands it to WindowsTargetFileName, so their order follows
// kWindowsTargets. bBeenden is placed here but moved out of sight on Load.
std::vector<ControlDef> Controls() {
  return {
      // clang-format off
      // name            kind             caption                       left  top   width height style            container
      // Decoration without an image of its own; it stays out of the way of the controls it lies under.
      {L"Picture3",      Kind::Picture,   L"",                          -45,  -45,  9840, 5415, Style::Hidden},
      {L"Picture2",      Kind::Picture,   L"",                          -90,  -90,  3450, 7095, Style::Hidden},
      {L"pHlpEditor",    Kind::Picture,   L"PFEILE",                    2970, 360,  200,  285,  Style::Stretch | Style::HandCursor},
      {L"tInfoTipp",     Kind::Label,     L"Kopiert die Namen der gewählten Dateien in die Zwischenablage.",
                                                                        450,  900,  2670, 2265, Style::NoPrefix},
      {L"Image1",        Kind::Picture,   L"EINTRAG",                   405,  3330, 480,  480},
      {L"tFileName",     Kind::Label,     L"Name: Zwischenablage",      1035, 3285, 1950, 210,  Style::NoPrefix},
      {L"tFiletype",     Kind::Label,     L"Typ: Anwendung",            1035, 3510, 1380, 210},
      {L"tFileDate",     Kind::Label,     L"Datum: 06.09.2003",         1035, 3755, 1590, 210},
      {L"Label4",        Kind::Label,     L"Vorhandene Einträge im Menü \"Senden an\" des Explorers:",
                                                                        3465, 315,  4785, 210},
      {L"LEinträge",     Kind::CheckList, L"",                          3465, 630,  4785, 3420},
      {L"tStartinfos",   Kind::Label,
       L"Einträge werden im Menü \"Senden an\" angezeigt, wenn sie markiert sind. Zusätzliche Addns von Brisquel "
       L"können Sie in \"Erweiterungen\" installieren. Beschreibungen bearbeiten Sie über die zwei Pfeile, mit Esc "
       L"verlassen Sie das Programm.",
                                                                        3465, 4140, 4740, 1020},
      {L"bDownload",     Kind::Picture,   L"DOWNLOAD",                  405,  5310, 2745, 645,  Style::Hidden | Style::Stretch | Style::HandCursor},
      {L"Frame1",        Kind::Frame,     L"",                          -45,  5310, 9795, 105},
      {L"bWebAddon",     Kind::Button,    L"&Erweiterungen laden ...",  135,  5535, 2220, 420},
      {L"bAddEntry",     Kind::Button,    L"&Hinzufügen",               4410, 5535, 1230, 420},
      {L"bViewEntry",    Kind::Button,    L"&Anzeigen",                 5760, 5535, 1230, 420},
      {L"bKillEntry",    Kind::Button,    L"&Löschen",                  7110, 5535, 1230, 420},
      {L"bBeenden",      Kind::Button,    L"BEENDEN",                   7110, 5040, 1230, 420,  Style::Cancel},
      {L"mnuAddFunction", Kind::Menu,     L"Link hinzufügen",           0,    0,    0,    0},
      {L"mnuWinFunction", Kind::Menu,     L"Windows Funktionen ",       0,    0,    0,    0,    Style::None,     L"mnuAddFunction"},
      {L"mnuWinExt",     Kind::MenuItem,  kWindowsTargets[0].caption,   0,    0,    0,    0,    Style::None,     L"mnuWinFunction"},
      {L"mnuWinExt",     Kind::MenuItem,  kWindowsTargets[1].caption,   0,    0,    0,    0,    Style::None,     L"mnuWinFunction"},
      {L"mnuWinExt",     Kind::MenuItem,  kWindowsTargets[2].caption,   0,    0,    0,    0,    Style::None,     L"mnuWinFunction"},
      {L"mnuWinExt",     Kind::MenuItem,  kWindowsTargets[3].caption,   0,    0,    0,    0,    Style::None,     L"mnuWinFunction"},
      {L"mnuAppLink",    Kind::MenuItem,  L"Programm-Verknüpfungen ",   0,    0,    0,    0,    Style::None,     L"mnuAddFunction"},
      {L"mnuAppFile",    Kind::MenuItem,  L"Anwendungen ",              0,    0,    0,    0,    Style::None,     L"mnuAddFunction"},
      // clang-format on
  };
}

// The first call returns the buffer length including the terminating null, the second the
// characters written without it, so the resize drops the null: for C:\Work that is 8, then 7.
std::wstring CurrentFolder() {
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

}  // namespace

// Only wires the handlers; nothing is read from the Send To folder until Load.
RootWindow::RootWindow(std::wstring argumentText, Prompts& prompts)
    : Form(kForm, Controls(), prompts),
      argumentText_(std::move(argumentText)),
      descriptionFile_(DescriptionFilePath(OwnProgramPath())) {
  On(L"LEinträge", EventKind::Click, [this](Event& event) { ShowSelection(event.item); });
  On(L"LEinträge", EventKind::Change, [this](Event& event) { TickChanged(event.item); });
  // Back in the list (from the editor, say), the current entry shows what its files say now.
  On(L"LEinträge", EventKind::GotFocus, [this](Event&) { ShowSelection(Checks(L"LEinträge").Selected()); });
  On(L"bViewEntry", EventKind::Click, [this](Event&) { ViewEntry(); });
  On(L"bKillEntry", EventKind::Click, [this](Event&) { KillEntry(); });
  On(L"bAddEntry", EventKind::Click, [this](Event&) { PopupMenu(L"mnuAddFunction", 4410, 4410); });
  On(L"mnuWinExt", EventKind::Click, [this](Event& event) { AddWindowsTarget(event.item); });
  On(L"mnuAppLink", EventKind::Click, [this](Event&) { AddShortcut(); });
  On(L"mnuAppFile", EventKind::Click, [this](Event&) { AddProgram(); });
  // The bDownload tag says which page is up: 1 means the add-on page, so the button leads back to
  // the entries, and 0 leads to the add-ons.
  On(L"bWebAddon", EventKind::Click, [this](Event&) {
    if (Tag(L"bDownload") == L"1")
      ShowEntries();
    else
      ShowAddOns();
  });
  On(L"bDownload", EventKind::Click, [this](Event&) { Download(); });
  On(L"pHlpEditor", EventKind::Click, [this](Event&) { EditDescriptions(); });
  On(L"bBeenden", EventKind::Click, [](Event&) { EndProgram(); });
}

void RootWindow::Load() {
  // With the info switch in the arguments the window only shows the info message and ends, before
  // any tag is set or the list is filled.
  if (IsInfoSwitch(argumentText_)) {
    prompts().Message(nullptr, InfoMessage(), kInfoTitle, MB_OK | MB_ICONINFORMATION);
    DoEvents();
    EndProgram();
    return;
  }
  // The view button's tag starts in the mode for a hidden entry, and bDownload's at 0 for the
  // entries page.
  SetTag(L"bViewEntry", ViewButtonFor(false).tag);
  SetTag(L"bDownload", L"0");
  // Out of sight, and still the button that Esc presses.
  MoveControl(L"bBeenden", 7110, SizeTwips().cy + 300);
  FillList();
  DoEvents();
}

// Locates the Send To folder again on each fill. Without it, LExtensions, lines_ and the list are
// emptied together, so no old line is left to act on, and the user is told on each fill.
void RootWindow::FillList() {
  CheckList list = Checks(L"LEinträge");
  sendTo_ = LocateSendToFolder();
  if (!sendTo_) {
    LExtensions.clear();
    lines_.clear();
    list.Clear();
    prompts().Message(hwnd(), L"Der Ordner ''Senden an'' wurde nicht gefunden. Es werden keine Einträge angezeigt. ",
                      Title(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  LExtensions = ListSendToFolder(*sendTo_);
  // lines_ keeps one EntryLine per list line in the same order, which is what lets every handler
  // turn a list index back into a file.
  lines_ = EntryLines(LExtensions);
  // The list's own ticks raise no Change, so they never count as the user's.
  std::vector<CheckLine> shown;
  shown.reserve(lines_.size());
  for (const EntryLine& line : lines_) shown.push_back({line.text, line.ticked});
  list.Fill(shown);
  DoEvents();
}

void RootWindow::ShowSelection(int line) {
  const std::optional<std::wstring> file = EntryFileOfLine(lines_, line);
  // Relies on EntryFileOfLine having found a file for the line before lines_ is indexed with it.
  if (!file || !sendTo_) return;
  const EntryLine& entry = lines_[static_cast<size_t>(line)];
  SetText(L"tInfoTipp", ReadDescription(descriptionFile_, entry.text));
  SetText(L"tFileName", NameCaption(entry.text));
  SetText(L"tFiletype", L"Typ: Anwendung");
  // The date and the view button come from the file as it is now, so they follow changes made
  // outside the list.
  const EntryFacts facts = ReadEntryFacts(EntryPath(*sendTo_, *file));
  SetText(L"tFileDate", DateCaption(facts.lastChange));
  SetViewButton(ViewButtonFor(IsFileShown(facts.attributeWord)));
}

void RootWindow::SetViewButton(const ViewButtonMode& mode) {
  SetText(L"bViewEntry", mode.caption);
  SetTag(L"bViewEntry", mode.tag);
}

void RootWindow::TickChanged(int line) {
  // Out-of-range lines are ignored before lines_ is indexed.
  if (line < 0 || static_cast<size_t>(line) >= lines_.size()) return;
  CheckList list = Checks(L"LEinträge");
  if (!IsEnabled(L"LEinträge")) {
    // Not the user's to change now (the add-on page): the tick stays true to the file.
    list.SetChecked(line, lines_[static_cast<size_t>(line)].ticked);
    return;
  }
  // The line whose box changed becomes the current one, with its own details.
  list.Select(line);
  ShowSelection(line);
  // ChangeForTick turns the new tick into the attribute word and button mode that go with it;
  // ApplyChange then writes it to the file.
  ApplyChange(line, ChangeForTick(list.IsChecked(line)));
}

void RootWindow::ViewEntry() {
  // Without a current line there is nothing to hide or show.
  const int line = Checks(L"LEinträge").Selected();
  if (line < 0) return;
  // The tag left by the last SetViewButton decides whether this click shows or hides; a tag it
  // does not know makes nothing happen.
  if (const std::optional<VisibilityChange> change = ChangeForViewButton(Tag(L"bViewEntry")))
    ApplyChange(line, *change);
}

void RootWindow::ApplyChange(int line, const VisibilityChange& change) {
  const std::optional<std::wstring> file = EntryFileOfLine(lines_, line);
  if (!file || !sendTo_) return;
  const std::wstring path = EntryPath(*sendTo_, *file);
  bool ticked = change.ticked;
  ViewButtonMode button = change.button;
  if (!SetEntryAttributes(path, change.attributeWord)) {
    // The file kept its word: tick and button say what it is, not what was wanted.
    ticked = IsFileShown(ReadEntryFacts(path).attributeWord);
    button = ViewButtonFor(ticked);
  }
  // Tick, lines_ and button are set from one result, so they agree; lines_ must follow too,
  // because TickChanged restores ticks from it while the list is disabled.
  lines_[static_cast<size_t>(line)].ticked = ticked;
  Checks(L"LEinträge").SetChecked(line, ticked);
  SetViewButton(button);
}

// Acts on the selected line only after a Yes; the file goes to the recycle bin and the list is
// refilled from the folder, so the deleted line disappears and the indices are rebuilt.
void RootWindow::KillEntry() {
  const std::optional<std::wstring> file = EntryFileOfLine(lines_, Checks(L"LEinträge").Selected());
  if (!file || !sendTo_) return;
  if (prompts().Message(hwnd(),
                        L"Möchten Sie die Erweiterung aus ''Senden an'' wirklich löschen ?\n"
                        L"Alternativ verstecken Sie Einträge um diese auszublenden ...\n"
                        L" \n"
                        L"Der Eintrag wird in den Papierkorb verschoben.",
                        Title(), MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  RecycleKillFiles({EntryPath(*sendTo_, *file)}, kEntryRecycling);
  DoEvents();
  FillList();
  DoEvents();
}

void RootWindow::AddWindowsTarget(int menuItem) {
  // An index without a target file name, or a missing folder, does nothing; the list is refilled
  // only when a new file was made.
  const std::optional<std::wstring> fileName = WindowsTargetFileName(menuItem);
  if (!fileName || !sendTo_) return;
  // A target that is there already stays as it is.
  if (!CreateWindowsTarget(EntryPath(*sendTo_, *fileName))) return;
  FillList();
  DoEvents();
}

// Returns nullopt when the dialog is cancelled or the chosen file is not a usable choice, so
// callers only test for a value.
std::optional<ChosenFile> RootWindow::ChooseFile(const wchar_t* title, const wchar_t* filter,
                                                 const std::wstring& folder, const wchar_t* extension) {
  OpenFileRequest request;
  request.title = title;
  request.filter = filter;
  request.initialFolder = folder;
  request.flags = kOpenFlags;
  request.defaultExtension = extension;
  const std::optional<std::wstring> path = prompts().OpenFile(hwnd(), request);
  if (!path) return std::nullopt;
  const ChosenFile chosen = ChosenFileOf(*path);
  if (!IsUsableChoice(chosen)) return std::nullopt;
  return chosen;
}

void RootWindow::AddShortcut() {
  const std::optional<ChosenFile> chosen =
      ChooseFile(L"Verknüpfung hinzufügen", L"Verknüpfung|*.lnk|Alle Dateitypen|*.*", StartMenuPrograms(), L"lnk");
  if (!chosen || !sendTo_) return;
  // The chosen link is copied into Send To under its own name; on failure an error is shown, and
  // the list is refilled either way.
  if (!CopyIntoSendTo(chosen->folder + chosen->name, EntryPath(*sendTo_, chosen->name)))
    prompts().Message(hwnd(), CopyFailedMessage(*chosen), Title(), MB_OK | MB_ICONERROR);
  DoEvents();
  FillList();
  DoEvents();
}

void RootWindow::AddProgram() {
  const std::optional<ChosenFile> chosen = ChooseFile(
      L"Anwendung hinzufügen", L"Programme|*.exe; *.com; *.bat|Alle Dateitypen|*.*", CurrentFolder(), L"exe");
  if (!chosen) return;
  // A program is no entry by itself; the user is told so and nothing changes.
  prompts().Message(hwnd(), NotLinkedMessage(*chosen), Caption(), MB_OK);
  DoEvents();
}

// Disabling LEinträge is what makes TickChanged put ticks back while this page is up, and the tag
// set last lets bWebAddon switch back.
void RootWindow::ShowAddOns() {
  SetText(L"bWebAddon", L"&Einträge bearbeiten ...");
  SetText(L"tInfoTipp",
          L"Die Erweiterungen enthalten das Ändern von Attributen, Programme mit dieser Datei öffnen, in der "
          L"Zwischenablage speichern, Verknüpfung im Startmenü erstellen und das Senden an einen Ftp-Ordner. Die "
          L"Addons werden kostenlos zur Verfügung gestellt von Brisquel.");
  MoveControl(L"bDownload", 405, 3310);
  // The download picture takes the place of the entry's details.
  for (const wchar_t* name : kDetailControls) Show(name, false);
  Show(L"bDownload", true);
  for (const wchar_t* name : kEntryControls) Enable(name, false);
  SetTag(L"bDownload", L"1");
}

// Undoes ShowAddOns and refreshes tip and details for the selected line, or clears the tip when
// none is selected, since it still holds the add-on text.
void RootWindow::ShowEntries() {
  SetText(L"bWebAddon", L"&Erweiterungen laden ...");
  Show(L"bDownload", false);
  for (const wchar_t* name : kDetailControls) Show(name, true);
  for (const wchar_t* name : kEntryControls) Enable(name, true);
  SetTag(L"bDownload", L"0");
  const int line = Checks(L"LEinträge").Selected();
  if (line >= 0)
    ShowSelection(line);
  else
    SetText(L"tInfoTipp", L"");
}

void RootWindow::Download() {
  // Only Cancel stops; Retry opens the download page and goes back to the entries page.
  if (prompts().Message(hwnd(),
                        L"Die Erweiterungen werden im Webbrowser heruntergeladen und müssen danach in Windows "
                        L"installiert werden.",
                        L"Erweiterungen installieren", MB_RETRYCANCEL | MB_ICONINFORMATION) == IDCANCEL)
    return;
  OpenWebPage(kAddOnDownloadAddress);
  ShowEntries();
  DoEvents();
}

void RootWindow::EditDescriptions() {
  // EditorCommandLine builds the command that opens descriptionFile_; a missing file gets an error
  // message and nothing is started.
  if (FileExists(descriptionFile_))
    StartProgram(EditorCommandLine(descriptionFile_));
  else
    prompts().Message(hwnd(), L"Datenbank mit Hilfethemen konnte nicht gefunden werden. ", Title(),
                      MB_OK | MB_ICONERROR);
  DoEvents();
}
