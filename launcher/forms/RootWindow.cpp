/*
 * Shows the programs known for the sent file's type and launches the one the user picks. The
 * constructor starts reading the type's programs in the background and wires the events; Load then
 * runs StartUp, which checks the system, may show the type warning and fills the list, first from
 * the background read, later from the database directly. Launch records the choice in the
 * Open-With list, the links, the favourites and the data section before ending the program.
 * Forgetting and renaming change the database and then run StartUp again to rebuild the list.
 */
#include "forms/RootWindow.h"

#include "base/DataFileLocation.h"
#include "base/StartProgram.h"
#include "base/Win32Version.h"
#include "forms/ErweitertDialog.h"
#include "forms/WarnungDialog.h"
#include "rules/CommandLine.h"
#include "rules/LaunchRules.h"
#include "rules/RenameTexts.h"
#include "rules/SleepClock.h"
#include "store/Launch.h"
#include "store/LauncherSettings.h"
#include "store/StoreNames.h"

namespace {

constexpr wchar_t kTitle[] = L" Kalmiro";
const FormDef kForm{L"Root", L"Kalmiro", 6000, 4500};

std::vector<ControlDef> Controls() {
  return {
      // clang-format off
      // name            kind             caption                 left  top   width height style            container
      {L"PRahmen",       Kind::Frame,     L"",                    120,  60,   5760, 3660},
      {L"RAktivität",    Kind::Label,
       L"Wählen Sie ein Programm oder Anwendung, welche Sie zum Öffnen dieses Dateityps verwendet möchten:",
                                                                  120,  240,  5520, 435,  Style::None,      L"PRahmen"},
      {L"LPrograms",     Kind::ListBox,   L"",                    120,  735,  5520, 2340, Style::Sorted | Style::TabStops, L"PRahmen"},
      {L"RDurchsuchen",  Kind::Label,     L"Klicken Sie auf \"Durchsuchen\" um weitere Programme hinzuzufügen.",
                                                                  120,  3180, 5520, 285,  Style::None,      L"PRahmen"},
      {L"BFavoriten",    Kind::CheckBox,  L"&Selektiertes Programm favoritisieren ",
                                                                  120,  3150, 5520, 315,  Style::Hidden,    L"PRahmen"},
      {L"FRahmen",       Kind::Frame,     L"",                    120,  3780, 5760, 630},
      {L"BReady",        Kind::Button,    L"&Ok",                 120,  180,  1260, 375,  Style::Default | Style::Disabled, L"FRahmen"},
      {L"BAbbrechen",    Kind::Button,    L"&Abbrechen",          1500, 180,  1260, 375,  Style::Cancel,    L"FRahmen"},
      {L"BDurchsuchen",  Kind::Button,    L"&Durchsuchen",        2880, 180,  1260, 375,  Style::None,      L"FRahmen"},
      {L"BErweitert",    Kind::Button,    L"&Erweitert",          4380, 180,  1260, 375,  Style::None,      L"FRahmen"},
  };
  // clang-format on
}

double SecondOfDay() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // Seconds since local midnight with millisecond fraction, e.g. 01:02:03.500 gives 3723.5; Sleep
  // compares two of these readings.
  return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

}  // namespace

RootWindow::RootWindow(std::wstring commandLine, Prompts& prompts)
    : Form(kForm, Controls(), prompts), commandLine_(std::move(commandLine)) {
  LDatabase = LocateDataFile(kDatabaseFileName);
  if (!commandLine_.empty()) {
    // Reading the database and every program's version names takes as long
    // as making the window; both go on at once.
    readAhead_ = std::async(std::launch::async, [database = Database(), type = FileTypeOfCommandLine(commandLine_)] {
      return database.ProgramsFor(type);
    });
  }
  On(L"Root", EventKind::Close, [this](Event&) { SavePositionAndEnd(); });
  On(L"BAbbrechen", EventKind::Click, [](Event&) { EndProgram(); });
  On(L"BDurchsuchen", EventKind::Click, [this](Event&) { Browse(); });
  On(L"BErweitert", EventKind::Click, [this](Event&) {
    ErweitertDialog options(LDatabase, this->prompts());
    options.ShowModal(*this);
    if (IsEnabled(L"LPrograms")) Focus(L"LPrograms");
  });
  On(L"BReady", EventKind::Click, [this](Event&) { Launch(); });
  On(L"LPrograms", EventKind::DoubleClick, [this](Event&) {
    if (IsEnabled(L"BReady")) Launch();
  });
  On(L"LPrograms", EventKind::MouseUp, [this](Event& event) {
    if (event.button == 2) ForgetStoredPrograms();
    if (event.button == 4) RenameSelected();
  });
}

void RootWindow::Load() { StartUp(); }

void RootWindow::StartUp() {
  const LauncherSettings settings(LDatabase);
  ListBox list = List(L"LPrograms");
  programs_.Clear(list);
  // The tab stops move the path and file name fields of each line past the visible width of the
  // list.
  list.SetTabStops({300, 400});

  if (!settings.Windows9xConfirmed()) {
    const std::wstring version = GetWindowsVersion();
    if (version == L"95" || version == L"98") {
      int answer = prompts().Message(hwnd(),
                                     L"Diese Anwendung ist nicht vollständig kompatibel mit ihrem Betriebssystem.  \n"
                                     L"Verwendete Programme merken, wird erst ab Windows Me unterstützt.\n"
                                     L"Deshalb werden nicht alle Funktionen vollständig funktionsfähig sein.",
                                     kTitle, MB_OKCANCEL | MB_ICONWARNING);
      if (answer == IDCANCEL) {
        EndProgram();
        return;
      }
      settings.ConfirmWindows9x();
      // Releasing a future from std::async waits for its task to end; once it is invalid, the read
      // further down goes to the database again instead of using the earlier result.
      readAhead_ = {};  // read with the Open-With lists still on
    }
  }

  PlaceWindow();
  LFileName = commandLine_;

  if (LFileName.empty()) {
    prompts().Message(hwnd(),
                      L"Diese Anwendung kann nicht durch direktes Aufrufen gestartet werden.  \n"
                      L"Verwenden Sie bitte die Installationsroutine um das Programm zu installieren.  \n"
                      L"Anschließend befindet es sich im Menü ''Senden an'' des Explorers.",
                      kTitle, MB_OK | MB_ICONWARNING);
    Enable(L"BDurchsuchen", false);
    return;
  }

  LFileExt = FileTypeOfCommandLine(LFileName);
  if (IsSystemFileType(LFileExt) && !settings.TypeWarningOff(LFileExt)) {
    WarnungDialog warning(LDatabase, LFileExt, prompts());
    warning.ShowModal(*this);
    // Abbrechen in the warning calls EndProgram, which this check sees, so nothing is listed or
    // enabled.
    if (EndRequested()) return;
  }
  // get() can be called once and leaves the future invalid, so when StartUp runs again after
  // forgetting or renaming, the list is read fresh from the database.
  const ProgramsOfType programs = readAhead_.valid() ? readAhead_.get() : Database().ProgramsFor(LFileExt);
  // Open-With programs go in before stored ones; ProgramList skips any stored line whose text
  // equals one already listed, case ignored.
  AddPrograms(programs.openWith);
  AddPrograms(programs.stored);
  if (list.Count() > 0) {
    list.Select(0);
    Enable(L"BReady", true);
  }
}

void RootWindow::PlaceWindow() {
  MoveToStored(LauncherSettings(LDatabase).Position());
}

void RootWindow::AddPrograms(const std::vector<ProgramEntry>& programs) { programs_.Add(List(L"LPrograms"), programs); }

int RootWindow::FindProgramm(const std::wstring& proposedName) {
  const ProgramDatabase database = Database();
  OpenFileRequest request;
  request.initialFolder = database.BrowseStartFolder();
  request.fileName = proposedName;
  request.title = L" Durchsuchen";
  request.filter = L"Programme|*.exe|Alle Dateitypen|*.*";
  // No read-only box, keep the current folder, path and file must exist, long names.
  request.flags = 0x20180E;
  std::optional<std::wstring> chosen = prompts().OpenFile(hwnd(), request);
  // A cancelled dialog and an empty name both leave the list untouched and report 0.
  if (!chosen || chosen->empty()) return 0;
  // When the database yields no entry for the chosen file, nothing is added, yet 1 is still
  // returned.
  if (auto entry = database.FindProgramm(*chosen)) {
    AddPrograms({*entry});
    ProgramList::Select(List(L"LPrograms"), *entry);
  }
  return 1;
}

void RootWindow::Browse() {
  if (FindProgramm(L"") == 1) {
    // The favourite box replaces the browse hint only when a line is selected after browsing.
    if (List(L"LPrograms").Selected() >= 0) {
      Show(L"RDurchsuchen", false);
      Show(L"BFavoriten", true);
    }
    Focus(L"BReady");
  }
  // Runs whether or not a file was chosen, so any listed program lets the user launch.
  if (List(L"LPrograms").Count() > 0) Enable(L"BReady", true);
}

void RootWindow::Launch() {
  const ProgramEntry entry = ProgramList::Selected(List(L"LPrograms"));
  // The Open-With list and the type's links are updated before the program is started, so they are
  // recorded even when starting it fails.
  RegisterInOpenWith(Database(), LFileExt, entry.path);
  RecordLink(LDatabase, LFileExt, entry.fileName);
  LFileName = QuotedSentFiles(LFileName);

  ShowWindow(hwnd(), SW_HIDE);
  // Lets the hide take effect before the program starts; on failure the error names the program
  // path.
  DoEvents();
  if (!StartProgram(LaunchCommandLine(entry.path, LFileName)))
    prompts().Message(hwnd(), entry.path, kTitle, MB_OK | MB_ICONERROR);

  // The selection is read again here, before ReadAll below walks it through every line and leaves
  // the last one selected.
  if (IsChecked(L"BFavoriten")) RecordFavourite(LDatabase, ProgramList::Selected(List(L"LPrograms")).fileName);
  Enable(L"LPrograms", false);
  RecordListedPrograms(LDatabase, ProgramList::ReadAll(List(L"LPrograms")));
  EndProgram();
}

void RootWindow::ForgetStoredPrograms() {
  if (prompts().Message(hwnd(), L"Wirklich alle Anwendungen für diesen Datentypen löschen ? ", L" " + Caption(),
                        MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  const ProgramDatabase database = Database();
  // The type's stored links go before the list is cleared; StartUp below clears the list again and
  // refills it.
  database.ForgetLinks(LFileExt);
  programs_.Clear(List(L"LPrograms"));
  Sleep(1);
  AddPrograms(database.GetDatabase(LFileExt));
  StartUp();
}

void RootWindow::RenameSelected() {
  const ProgramEntry entry = ProgramList::Selected(List(L"LPrograms"));
  const std::wstring title = L" " + Caption();
  if (prompts().Message(hwnd(), RenameQuestion(entry.displayName, entry.path), title, MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  const std::wstring answer = prompts().Input(hwnd(), RenamePrompt(entry.fileName), title, entry.displayName);
  // An empty answer, or one equal to the current name, leaves the database unchanged, though the
  // report is shown either way.
  if (RenameIsChange(answer, entry.displayName)) Database().Rename(entry.fileName, answer);
  prompts().Message(hwnd(), RenameReport(LDatabase, entry.displayName, answer), L"Kalmiro", MB_OK);
  DoEvents();
  Sleep(1);
  // Rebuilds the list from the database so the stored name can take effect.
  StartUp();
  DoEvents();
}

void RootWindow::SavePositionAndEnd() {
  // The position is saved in twips, the unit the stored position is read back in by PlaceWindow.
  const POINT position = PositionTwips();
  LauncherSettings(LDatabase).SavePosition(position.x, position.y);
  EndProgram();
}

void RootWindow::Sleep(double seconds) {
  double start = SecondOfDay();
  while (!SleepIsOver(start, SecondOfDay(), seconds) && !EndRequested()) DoEvents();
}
