/*
 * Main window of the folder copier. Load reads the sent paths from the command line into LDateien
 * together with their total size, fills the target combo from the data file, and starts a 100 ms
 * timer that keeps BReady and the file count current. BReady tidies the target text, prepares the
 * folder, and copies or moves each line in turn with the window hidden and the busy controls
 * disabled. On success the target is stored and the program ends; otherwise the outcome's message
 * is shown. targetTyped_ records whether the combo text was typed or chosen, and copying_ cancels
 * a close during a run.
 */
#include "forms/RootWindow.h"

#include "base/DataFileLocation.h"
#include "forms/ErweitertDialog.h"
#include "rules/CopyTarget.h"
#include "rules/FileEntry.h"
#include "rules/ReadyState.h"
#include "rules/SentPaths.h"
#include "store/CopyEngine.h"
#include "store/SentItems.h"
#include "store/StoreNames.h"
#include "ui/ToolTip.h"

namespace {

constexpr wchar_t kTitle[] = L" Orbelka";
const FormDef kForm{L"Root", L"Orbelka", 5415, 3480};

// The labels are wider than in the classic layout, whose font was smaller:
// the right-aligned ones keep their right edges and grow to the left, so
// that "1.270 KB" or "2000 Datei(en)" never wraps out of sight.
std::vector<ControlDef> Controls() {
  // BKopieren starts checked, and CopyAll moves only when BVerschieben is checked.
  return {
      // clang-format off
      // name            kind                 caption                  left  top   width height style
      {L"RGrösse",       Kind::Label,         L"0 Byte",               2250, 180,  1500, 195,  Style::RightAligned},
      {L"RDateien",      Kind::Label,         L"&Ordner und Dateien:", 225,  180,  1800, 195},
      {L"LDateien",      Kind::ListBox,       L"",                     225,  450,  3570, 2010, Style::Sorted | Style::TabStops | Style::AcceptFiles},
      {L"RAnzahl",       Kind::Label,         L"0 Datei(en)",          2235, 2530, 1500, 195,  Style::RightAligned},
      {L"RZielordner",   Kind::Label,         L"&Zielordner:",         225,  2700, 1200, 195},
      {L"LZielordner",   Kind::ComboBox,      L"",                     225,  2970, 3570, 315},
      {L"BZielordner",   Kind::Button,        L"&Durchsuchen",         3960, 2905, 1185, 395},
      {L"BVerschieben",  Kind::OptionButton,  L"&Verschieben ",        3960, 1980, 1230, 240},
      {L"BKopieren",     Kind::OptionButton,  L"&Kopieren ",           3960, 2250, 1230, 240,  Style::Checked},
      {L"BReady",        Kind::Button,        L"&Ok",                  3960, 450,  1185, 395,  Style::Default},
      {L"BAbbrechen",    Kind::Button,        L"&Abbrechen",           3960, 900,  1185, 395,  Style::Cancel},
      {L"BErweitert",    Kind::Button,        L"&Erweitert",           3960, 1350, 1185, 395},
      {L"Timer1",        Kind::Timer,         L"",                     0,    0,    0,    0},
  };
  // clang-format on
}

// What stays out of reach while the items are copied.
const wchar_t* const kBusyControls[] = {L"LDateien",   L"LZielordner", L"BReady",
                                        L"BAbbrechen", L"BZielordner", L"BErweitert"};

}  // namespace

RootWindow::RootWindow(std::wstring commandLine, Prompts& prompts)
    : Form(kForm, Controls(), prompts), commandLine_(std::move(commandLine)) {
  // Close runs SavePositionAndEnd, which cancels the close while a copy is running.
  On(L"Root", EventKind::Close, [this](Event& event) { SavePositionAndEnd(event); });
  On(L"BAbbrechen", EventKind::Click, [](Event&) { EndProgram(); });
  On(L"BErweitert", EventKind::Click, [this](Event&) {
    // The options dialog gets the database path found in Load and a callback that refills the
    // combo once the history is cleared. It runs modal over this window.
    ErweitertDialog options(
        LDatabase, [this] { RefillTargets(); }, this->prompts());
    options.ShowModal(*this);
    // The combo gets the focus back only while it is enabled.
    if (IsEnabled(L"LZielordner")) Focus(L"LZielordner");
  });
  On(L"BReady", EventKind::Click, [this](Event&) { CopyItems(); });
  On(L"BZielordner", EventKind::Click, [this](Event&) { PickTarget(); });
  On(L"LDateien", EventKind::DoubleClick, [this](Event&) { ShowFullPath(); });
  On(L"LDateien", EventKind::DropFiles, [this](Event& event) { AddDropped(event.files); });
  On(L"LZielordner", EventKind::Change, [this](Event&) {
    // Typing sets targetTyped_, so CopyItems passes -1 as the selected index to TidyTarget.
    targetTyped_ = true;
    SetToolTip(Handle(L"LZielordner"), Text(L"LZielordner"));
  });
  // The field shows a chosen entry only after this event: the tooltip takes
  // the entry's own text.
  On(L"LZielordner", EventKind::Click, [this](Event& event) {
    targetTyped_ = false;
    // Choosing an entry clears targetTyped_, so CopyItems passes the selected index.
    SetToolTip(Handle(L"LZielordner"), Combo(L"LZielordner").Item(event.item));
  });
  On(L"Timer1", EventKind::Timer, [this](Event&) { Tick(); });
}

void RootWindow::Load() {
  LDatabase = LocateDataFile(kDataFileName);
  separators_ = UserNumberSeparators();
  List(L"LDateien").SetTabStops({250, 500});
  PlaceWindow();
  // With no sent paths, FileFilter has already shown the error and requested the end, so the rest
  // of Load is skipped.
  if (!FileFilter()) return;
  GetDatabase();
  SelectTarget(0);
  // Tick runs once right away, so BReady and the count are right before the first timer event 100
  // ms later.
  Tick();
  StartTimer(L"Timer1", 100);
  Focus(L"LZielordner");
}

void RootWindow::PlaceWindow() {
  // Moves the window to the position that SavePositionAndEnd stored.
  MoveToStored(DataFile().Position());
}

bool RootWindow::FileFilter() {
  SetText(L"RGrösse", L"");
  const SentItems sent = ReadSentItems(commandLine_);
  ListBox list = List(L"LDateien");
  std::vector<std::wstring> entries;
  entries.reserve(sent.paths.size());
  // Each path becomes one list line through FileEntry, and AddAll adds them together.
  for (const std::wstring& path : sent.paths) entries.push_back(FileEntry(path));
  list.AddAll(entries);
  // A count of 0 means nothing usable came on the command line. The message built from the command
  // line is shown, and the program ends.
  if (list.Count() == 0) {
    prompts().Message(hwnd(), NoSentPathsMessage(commandLine_), kTitle, MB_OK | MB_ICONERROR);
    EndProgram();
    return false;
  }
  // The total comes from ReadSentItems, and AddDropped adds to it later.
  sizeTotal_ = sent.totalBytes;
  SetText(L"RGrösse", SizeText(sizeTotal_, separators_));
  return true;
}

void RootWindow::AddDropped(const std::vector<std::wstring>& files) {
  ListBox list = List(L"LDateien");
  for (const std::wstring& file : files) {
    list.Add(FileEntry(file));
    // Dropped items add their bytes to the running total, so RGrösse shows the sent and the
    // dropped items together.
    sizeTotal_ += ItemBytes(file);
  }
  SetText(L"RGrösse", SizeText(sizeTotal_, separators_));
}

void RootWindow::ShowFullPath() {
  ListBox list = List(L"LDateien");
  if (const auto text = FullPathMessage(list.Item(list.Selected())))
    prompts().Message(hwnd(), *text, kTitle, MB_OK | MB_ICONINFORMATION);
}

void RootWindow::Tick() {
  // TimerRefresh derives BReady's state, the count text and its visibility from the number of
  // lines and the target text.
  const ReadyState state = TimerRefresh(static_cast<size_t>(List(L"LDateien").Count()), Text(L"LZielordner"));
  Enable(L"BReady", state.readyEnabled);
  // Unchanged texts are not set again: the label would be drawn anew ten
  // times a second.
  if (Text(L"RAnzahl") != state.countText) SetText(L"RAnzahl", state.countText);
  // Show is likewise called only when the visibility changes.
  if (IsVisible(L"RAnzahl") != state.countVisible) Show(L"RAnzahl", state.countVisible);
}

void RootWindow::GetDatabase() {
  ComboBox targets = Combo(L"LZielordner");
  // Each stored target becomes one combo line, in the order the data file gives.
  for (const std::wstring& target : DataFile().GetDatabase()) targets.Add(target);
}

void RootWindow::SetDatabase(const std::wstring& target) { DataFile().SetDatabase(target); }

void RootWindow::RefillTargets() {
  // Cleared first, or GetDatabase would add every target a second time.
  Combo(L"LZielordner").Clear();
  GetDatabase();
  SelectTarget(0);
}

// Selecting an entry also resets targetTyped_ and sets the tooltip to the text now shown in the
// field.
void RootWindow::SelectTarget(int index) {
  ComboBox targets = Combo(L"LZielordner");
  targets.Select(index);
  targetTyped_ = false;
  SetToolTip(Handle(L"LZielordner"), Text(L"LZielordner"));
}

void RootWindow::PickTarget() {
  // The picker starts at the drives. An empty result means Cancel, and nothing changes.
  const std::wstring folder = prompts().BrowseFolder(SpecialFolder::Drives);
  if (folder.empty()) return;
  // Add returns the index of the new line, which is then selected.
  SelectTarget(Combo(L"LZielordner").Add(folder));
}

void RootWindow::CopyItems() {
  ComboBox targets = Combo(L"LZielordner");
  // TidyTarget gets the combo text, the selected index (or -1 when the text was typed) and all
  // entries. When it returns a tidied target, the entry at removeIndex is dropped, and the tidied
  // one is added and selected.
  if (const auto tidied = TidyTarget(Text(L"LZielordner"), targetTyped_ ? -1 : targets.Selected(), targets.Items())) {
    if (tidied->removeIndex >= 0) targets.Remove(tidied->removeIndex);
    SelectTarget(targets.Add(tidied->target));
  }
  // Read after the tidying, so the copy uses the tidied text.
  const std::wstring target = Text(L"LZielordner");
  // The folder is prepared before any copy. If that fails, the copy is skipped and the outcome's
  // message is shown.
  CopyOutcome outcome = PrepareTarget(target);
  if (outcome == CopyOutcome::Ok) {
    outcome = CopyAll(target);
    if (outcome == CopyOutcome::Ok) {
      // Only a complete run stores the target in the data file.
      SetDatabase(target);
      SetCursor(LoadCursorW(nullptr, IDC_ARROW));
      EndProgram();
      return;
    }
    // After a failed copy, the hidden window is shown again before the message.
    ShowWindow(hwnd(), SW_SHOW);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  }
  prompts().Message(hwnd(), OutcomeMessage(outcome), kTitle, MB_OK | MB_ICONERROR);
  // Some outcomes end the program after the message; for the others, the window stays open.
  if (OutcomeEndsProgram(outcome)) EndProgram();
}

CopyOutcome RootWindow::CopyAll(const std::wstring& target) {
  // Stays set for the rest of the run, so any Close from now on is cancelled.
  copying_ = true;
  // The timer stops, so Tick does not enable BReady again during the run.
  StopTimer(L"Timer1");
  SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
  for (const wchar_t* name : kBusyControls) Enable(name, false);
  ShowWindow(hwnd(), SW_HIDE);
  // Lets the hiding and the disabled states take effect before the first copy.
  DoEvents();
  ListBox items = List(L"LDateien");
  const bool move = IsChecked(L"BVerschieben");
  for (int i = 0; i < items.Count(); ++i) {
    // Each line is selected in turn while its item is copied.
    items.Select(i);
    const CopyOutcome outcome = CopyEntry(hwnd(), items.Item(i), target, move);
    // The first failing item ends the run, and later items are not tried.
    if (outcome != CopyOutcome::Ok) return outcome;
    // Messages are handled between items; a Close that arrives meanwhile is cancelled because
    // copying_ is set.
    DoEvents();
    DoEvents();
  }
  return CopyOutcome::Ok;
}

void RootWindow::SavePositionAndEnd(Event& event) {
  // While the items are copied the run goes to its end.
  if (copying_) {
    // The window stays, and the copy loop carries on.
    event.cancel = true;
    return;
  }
  // The position is saved in twips and read back by PlaceWindow on the next start.
  const POINT position = PositionTwips();
  DataFile().SavePosition(position.x, position.y);
  EndProgram();
}
