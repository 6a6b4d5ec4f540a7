/*
 * Loads the item whose path comes from the command line, shows its name, last-change date and time
 * and attribute boxes, and writes the edited values back when Ok is clicked. Load runs first. It
 * sets tFilename, itemWord_ and tAttribute, which the box clicks and Apply rely on. Field handlers
 * filter each typed key, then complete and check a field when it is left, with checking_ stopping
 * a warning's own focus changes from starting another check. Each box click recomputes tAttribute
 * from the item's word and the boxes changed so far. Apply turns the fields into an OkPlan,
 * renames the item, then writes the times and the word, and ends the program.
 */
#include "forms/RootWindow.h"

#include "base/FileDirPath.h"
#include "rules/CommandLine.h"
#include "rules/DateTimeFields.h"
#include "rules/FieldKeys.h"
#include "rules/NameField.h"
#include "rules/OkPlan.h"

namespace {

constexpr wchar_t kTitle[] = L" Datei-Eigenschaften";
const FormDef kForm{L"Root", L"Datei-Eigenschaften", 6285, 4305, L"Tahoma", 9};

std::vector<ControlDef> Controls() {
  using namespace Style;
  return {
      // clang-format off
      // name           kind             caption                 left  top   width height style                container
      {L"Frame1",       Kind::Frame,     L"",                    225,  135,  4470, 3930},
      {L"Label3",       Kind::Label,     L"Filename:",           360,  465,  765,  210,  None,                L"Frame1"},
      {L"tDateiname",   Kind::TextBox,   L"DATEINAME.TXT",       1275, 450,  2850, 315,  EnterKey,            L"Frame1"},
      {L"Label1",       Kind::Label,     L"Datum:",              525,  960,  600,  210,  None,                L"Frame1"},
      {L"tDatum",       Kind::TextBox,   L"01.01.2004",          1275, 945,  1230, 315,  EnterKey,            L"Frame1"},
      {L"Label2",       Kind::Label,     L"Uhrzeit:",            495,  1320, 630,  210,  None,                L"Frame1"},
      {L"tUhrzeit",     Kind::TextBox,   L"01:59:00",            1275, 1305, 1230, 315,  EnterKey,            L"Frame1"},
      {L"kArchiv",      Kind::CheckBox,  L"&Archiv ",            1275, 1800, 2000, 285,  None,                L"Frame1"},
      {L"kReadOnly",    Kind::CheckBox,  L"&Schreibgeschützt ",  1275, 2070, 2000, 285,  None,                L"Frame1"},
      {L"kHidden",      Kind::CheckBox,  L"&Versteckt ",         1275, 2340, 2000, 285,  None,                L"Frame1"},
      {L"kSystem",      Kind::CheckBox,  L"&System ",            1275, 2610, 2000, 285,  None,                L"Frame1"},
      {L"kCompressed",  Kind::CheckBox,  L"&Kompremiert ",       1275, 2970, 2000, 285,  Disabled,            L"Frame1"},
      {L"kOrdner",      Kind::CheckBox,  L"&Verzeichnis",        1260, 3240, 2000, 285,  Disabled,            L"Frame1"},
      // No default button: Enter belongs to the fields.
      {L"bReady",       Kind::Button,    L"&Ok",                 4860, 225,  1185, 395},
      {L"bAbbrechen",   Kind::Button,    L"&Abbrechen",          4860, 675,  1185, 395,  Cancel},
      {L"bErweitert",   Kind::Button,    L"&Erweitert",          4860, 1125, 1185, 395,  Disabled},
      // clang-format on
  };
}

// The boxes whose ticks make the attribute word, in the order of AttributeBoxes.
constexpr const wchar_t* kBoxes[] = {L"kArchiv", L"kReadOnly", L"kHidden", L"kSystem"};

// Any name other than the first three selects the system flag; only the names in kBoxes reach
// here.
bool& BoxOf(AttributeBoxes& boxes, const std::wstring& name) {
  if (name == L"kArchiv") return boxes.archiv;
  if (name == L"kReadOnly") return boxes.readOnly;
  if (name == L"kHidden") return boxes.hidden;
  return boxes.system;
}

// The local date serves as the replacement for a refused date and as the year for short forms
// without one.
CivilDate Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

}  // namespace

RootWindow::RootWindow(std::wstring commandLine, Prompts& prompts, ItemReader readItem)
    : Form(kForm, Controls(), prompts), commandLine_(std::move(commandLine)), readItem_(std::move(readItem)) {
  // Closing the window and Abbrechen both end the program without writing anything to the item.
  On(L"Root", EventKind::Close, [](Event&) { EndProgram(); });
  On(L"bAbbrechen", EventKind::Click, [](Event&) { EndProgram(); });
  On(L"bReady", EventKind::Click, [this](Event&) { Apply(); });
  for (const wchar_t* box : kBoxes) On(box, EventKind::Click, [this, box](Event&) { BoxClicked(box); });
  for (const wchar_t* field : {L"tDateiname", L"tDatum", L"tUhrzeit"})
    On(field, EventKind::GotFocus, [this, field](Event&) { SendMessageW(Handle(field), EM_SETSEL, 0, -1); });

  // A key of 0 is swallowed; Enter moves the focus to the date field, and the resulting LostFocus
  // completes a trailing "*" in the name.
  On(L"tDateiname", EventKind::KeyPress, [this](Event& event) {
    const FieldKey key = NameFieldKey(event.key);
    event.key = key.key;
    if (key.moveOn) Focus(L"tDatum");
  });
  On(L"tDateiname", EventKind::LostFocus, [this](Event&) {
    const std::wstring name = Text(L"tDateiname");
    // The completion uses the current path, e.g. "bericht.*" with "C:\x\alt.txt" becomes
    // "bericht.txt"; the text is set only when it changed.
    if (const std::wstring completed = CompletedName(name, tFilename); completed != name)
      SetText(L"tDateiname", completed);
  });
  On(L"tDatum", EventKind::KeyPress, [this](Event& event) {
    const FieldKey key = DateFieldKey(event.key);
    event.key = key.key;
    // Enter checks before moving on. The LostFocus that the move then fires checks again, but by
    // then the text is already expanded or replaced by today's date.
    if (!key.moveOn) return;
    CheckDate();
    Focus(L"tUhrzeit");
  });
  On(L"tDatum", EventKind::LostFocus, [this](Event&) { CheckDate(); });
  On(L"tUhrzeit", EventKind::KeyPress, [this](Event& event) {
    const FieldKey key = TimeFieldKey(event.key);
    event.key = key.key;
    if (!key.moveOn) return;
    CheckTime();
    // Enter in the time field only focuses Ok; it does not click it.
    Focus(L"bReady");
  });
  On(L"tUhrzeit", EventKind::LostFocus, [this](Event&) { CheckTime(); });
}

void RootWindow::Load() {
  // An empty path ends the program without any message.
  const std::wstring path = SentItemPath(commandLine_);
  if (path.empty()) {
    EndProgram();
    return;
  }
  // A relative path is resolved against the current folder. The check uses the full path, but the
  // message shows the path as sent.
  const std::wstring fullPath = FullItemPath(path);
  if (!ItemExists(fullPath)) {
    prompts().Message(hwnd(), NotFoundMessage(path), kTitle, MB_OK | MB_ICONERROR);
    EndProgram();
    return;
  }
  tFilename = fullPath;
  const SentItem item = readItem_(tFilename);
  SetText(L"tDateiname", FileNameOfPath(tFilename));
  // An item without a readable last change gets empty fields, and PlanOk refuses an empty date.
  SetText(L"tDatum", item.lastChange ? DateText(item.lastChange->date) : L"");
  SetText(L"tUhrzeit", item.lastChange ? TimeText(item.lastChange->time) : L"");

  // A missing word counts as 0, which ticks no box.
  itemWord_ = item.attributeWord.value_or(0);
  const StartTicks ticks = TicksOfAttributeWord(itemWord_);
  SetChecked(L"kArchiv", ticks.boxes.archiv);
  SetChecked(L"kReadOnly", ticks.boxes.readOnly);
  SetChecked(L"kHidden", ticks.boxes.hidden);
  SetChecked(L"kSystem", ticks.boxes.system);
  SetChecked(L"kOrdner", ticks.ordner);
  SetChecked(L"kCompressed", ticks.kompremiert);
  // With no box changed yet, the pending word is the item's own word without the directory bit.
  // For example, 48 (directory and archive) ticks kArchiv and kOrdner and gives tAttribute 32.
  tAttribute = PendingAttributeWord(itemWord_, ticks.boxes, {});
  Focus(L"tDateiname");
}

AttributeBoxes RootWindow::Ticked() const {
  return {IsChecked(L"kArchiv"), IsChecked(L"kReadOnly"), IsChecked(L"kHidden"), IsChecked(L"kSystem")};
}

void RootWindow::BoxClicked(const std::wstring& box) {
  // A box stays marked as changed even if it is clicked back, so from then on its tick decides the
  // bit instead of the item's own bit.
  BoxOf(changedByUser_, box) = true;
  tAttribute = PendingAttributeWord(itemWord_, Ticked(), changedByUser_);
}

void RootWindow::CheckDate() {
  // Nothing to check while the window is being closed.
  if (checking_ || !IsWindowVisible(hwnd())) return;
  checking_ = true;
  const FieldCheck check = CheckDateField(Text(L"tDatum"), Today());
  if (!check.warning.empty()) {
    MessageBeep(MB_OK);
    // The warning is shown before the field text is replaced, and the focus goes back to the date
    // only when there was a warning.
    prompts().Message(hwnd(), check.warning, kTitle, MB_OK | MB_ICONWARNING);
  }
  if (check.text != Text(L"tDatum")) SetText(L"tDatum", check.text);
  if (!check.warning.empty()) Focus(L"tDatum");
  checking_ = false;
}

void RootWindow::CheckTime() {
  // Unlike CheckDate, this check does not test whether the window is visible.
  if (checking_) return;
  checking_ = true;
  const FieldCheck check = CheckTimeField(Text(L"tUhrzeit"));
  // A refused time keeps its typed text and the focus is not moved back, so Ok will refuse it
  // again until it is corrected.
  if (!check.warning.empty()) prompts().Message(hwnd(), check.warning, kTitle, MB_OK | MB_ICONWARNING);
  if (check.text != Text(L"tUhrzeit")) SetText(L"tUhrzeit", check.text);
  checking_ = false;
}

void RootWindow::ShowError(const std::wstring& text) { prompts().Message(hwnd(), text, kTitle, MB_OK | MB_ICONERROR); }

void RootWindow::Apply() {
  const std::wstring name = Text(L"tDateiname");
  // A refusal keeps the dialog open with every control still enabled, so the user can correct and
  // retry.
  const OkPlan plan = PlanOk(Text(L"tDatum"), Text(L"tUhrzeit"), name, tFilename);
  if (!plan.refusal.empty()) {
    ShowError(plan.refusal);
    return;
  }
  // The existence check is only for a new name; a change of letter case names the same item, which
  // always exists.
  if (plan.rename == RenameKind::NewName && ItemExists(plan.newPath)) {
    ShowError(NameTakenMessage(name));
    return;
  }
  // Disabled before the waiting events run, so that a second click cannot
  // start Ok again.
  for (const wchar_t* control : {L"bReady", L"bAbbrechen", L"bErweitert", L"Frame1"}) Enable(control, false);
  DoEvents();

  // Nothing has changed on disk before the rename, so an item that cannot
  // be renamed keeps its name, times and attribute word.
  if (plan.rename != RenameKind::None) {
    // If the rename fails, nothing has been written yet, so the dialog is made editable again.
    if (!RenameItem(tFilename, plan.newPath)) {
      ShowError(RenameFailedMessage(FileNameOfPath(tFilename), name));
      EnableEditing();
      return;
    }
    // The times and attributes below are written to the new path.
    tFilename = plan.newPath;
  }
  const bool timesWritten = SetFileDateTime(tFilename, plan.date.day, plan.date.month, plan.date.year, plan.time.hour,
                                            plan.time.minute, plan.time.second);
  DoEvents();
  // tAttribute is the word computed at the last box click, not a fresh reading of the boxes.
  const bool attributesWritten = SetAttributeWord(tFilename, tAttribute);
  // Any failure of these two writes is reported, but the program still ends, and an earlier rename
  // stays in place.
  if (const std::wstring failure = ApplyFailureMessage(timesWritten, attributesWritten); !failure.empty())
    ShowError(failure);
  EndProgram();
}

// bErweitert stays disabled as Controls creates it. The two greyed boxes are disabled again after
// the frame, so they keep the state Controls gives them.
void RootWindow::EnableEditing() {
  for (const wchar_t* control : {L"Frame1", L"bReady", L"bAbbrechen"}) Enable(control, true);
  for (const wchar_t* control : {L"kCompressed", L"kOrdner"}) Enable(control, false);
  Focus(L"tDateiname");
}
