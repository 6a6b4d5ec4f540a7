/*
 * Builds the demo form from a table and wires its handlers. Buttons ask through the prompts, the
 * timer enables the default button, and list and menu events write into RStatus. A close, or a
 * click on BFertig, writes the state into the result file. Load fills the lists, the combo and the
 * check list, then starts Timer1, so BFertig stays disabled for the first 300 ms. The tests read
 * RStatus and the result file to tell which handler ran.
 */
#include "demo/DemoDialog.h"

#include "base/IniFiles.h"

namespace {

// The form's name, Demo, is the one that diagnostics and the Close handler use.
const FormDef kForm{L"Demo", L"Demo", 6000, 3780};

// Coordinates of controls with a container are relative to it: tEingabe at 2700 inside Frame1 at
// 120 sits at 2820 on the form. Both colour items share the name mnuFarbe, so one Click handler
// serves them. Style::Default and Style::Cancel make Enter press BFertig and Escape press
// BAbbrechen.
std::vector<ControlDef> Controls() {
  return {
      // clang-format off
      // name         kind                caption        left  top   width height  style             container
      {L"LNamen",     Kind::ListBox,      L"",           120,  120,  2700, 1455, Style::Sorted | Style::TabStops | Style::AcceptFiles},
      {L"LHaken",     Kind::CheckList,    L"",           2940, 120,  2940, 1455},
      {L"cAuswahl",   Kind::ComboBox,     L"",           120,  1695, 2700, 315,  Style::Sorted},
      {L"RStatus",    Kind::Label,        L"bereit",     2940, 1740, 2940, 285,  Style::Border},
      {L"Frame1",     Kind::Frame,        L"Optionen",   120,  2130, 5760, 900},
      {L"kAktiv",     Kind::CheckBox,     L"&Aktiv",     120,  330,  1800, 315,  Style::None,      L"Frame1"},
      {L"RText",      Kind::Label,        L"&Text:",     2040, 375,  600,  285,  Style::None,      L"Frame1"},
      {L"tEingabe",   Kind::TextBox,      L"",           2700, 330,  2880, 315,  Style::None,      L"Frame1"},
      {L"BFrage",     Kind::Button,       L"&Frage",     120,  3240, 1320, 375},
      {L"BEingabe",   Kind::Button,       L"&Eingabe",   1560, 3240, 1320, 375},
      {L"BFertig",    Kind::Button,       L"Fe&rtig",    3000, 3240, 1320, 375,  Style::Default | Style::Disabled},
      {L"BAbbrechen", Kind::Button,       L"Abbre&chen", 4440, 3240, 1440, 375,  Style::Cancel},
      {L"Timer1",     Kind::Timer,        nullptr,       0,    0,    0,    0},
      {L"mnuDemo",    Kind::Menu,         L"Demo",       0,    0,    0,    0},
      {L"mnuFarben",  Kind::Menu,         L"Farben",     0,    0,    0,    0,    Style::None,      L"mnuDemo"},
      {L"mnuFarbe",   Kind::MenuItem,     L"Rot",        0,    0,    0,    0,    Style::None,      L"mnuFarben"},
      {L"mnuFarbe",   Kind::MenuItem,     L"Blau",       0,    0,    0,    0,    Style::None,      L"mnuFarben"},
      {L"mnuLeeren",  Kind::MenuItem,     L"Leeren",     0,    0,    0,    0,    Style::None,      L"mnuDemo"},
  };
  // clang-format on
}

}  // namespace

DemoDialog::DemoDialog(std::wstring resultFile, Prompts& prompts)
    : Form(kForm, Controls(), prompts), resultFile_(std::move(resultFile)) {
  // The answer comes from the prompts, which are scripted in the tests and real boxes in the
  // program. Any answer other than Yes shows Nein.
  On(L"BFrage", EventKind::Click, [this](Event&) {
    int answer =
        this->prompts().Message(hwnd(), L"Wirklich fragen?\nZweite Zeile ", L" Demo", MB_YESNO | MB_ICONQUESTION);
    SetText(L"RStatus", answer == IDYES ? L"Ja" : L"Nein");
  });
  On(L"BEingabe", EventKind::Click, [this](Event&) {
    // Input returns an empty string on Cancel, which clears RStatus.
    SetText(L"RStatus", this->prompts().Input(hwnd(), L"Name:\nBitte eingeben", L" Demo", L"Vorschlag"));
  });
  // The timer stops itself before enabling BFertig, so it fires only once.
  On(L"Timer1", EventKind::Timer, [this](Event&) {
    StopTimer(L"Timer1");
    Enable(L"BFertig", true);
  });
  On(L"BFertig", EventKind::Click, [this](Event&) {
    WriteResult();
    // The result is written before EndProgram(5). If the window is closed instead, the Close
    // handler writes it.
    EndProgram(5);
  });
  // No result is written, so Escape leaves the file untouched.
  On(L"BAbbrechen", EventKind::Click, [](Event&) { EndProgram(3); });
  On(L"LHaken", EventKind::Change, [this](Event& e) { SetText(L"RStatus", L"Haken " + std::to_wstring(e.item)); });
  // e.item is the line's index in the sorted list.
  On(L"LNamen", EventKind::DoubleClick, [this](Event& e) { SetText(L"RStatus", List(L"LNamen").Item(e.item)); });
  On(L"LNamen", EventKind::MouseUp, [this](Event& e) {
    // The button number is kept as the tag and written later as Maustaste. Button 2 opens the menu
    // at 120, 1575, the bottom edge of LNamen (120 + 1455).
    SetTag(L"LNamen", std::to_wstring(e.button));
    if (e.button == 2) PopupMenu(L"mnuDemo", 120, 1575);
  });
  On(L"mnuFarbe", EventKind::Click, [this](Event& e) { SetText(L"RStatus", L"Farbe " + std::to_wstring(e.item)); });
  On(L"mnuLeeren", EventKind::Click, [this](Event&) { SetText(L"RStatus", L""); });
  On(L"LNamen", EventKind::DropFiles, [this](Event& e) {
    // Add inserts into the sorted list, so each dropped path takes its sorted place.
    for (const auto& file : e.files) List(L"LNamen").Add(file);
  });
  On(L"tEingabe", EventKind::KeyPress, [](Event& e) {
    // A key set to 0 is dropped. Every other character passes through unchanged.
    if (e.key == L'#') e.key = 0;  // refused
  });
  // Ticking kAktiv disables cAuswahl, and unticking it enables the combo again.
  On(L"kAktiv", EventKind::Click, [this](Event&) { Enable(L"cAuswahl", !IsChecked(L"kAktiv")); });
  On(L"Demo", EventKind::Close, [this](Event&) { WriteResult(); });
}

void DemoDialog::Load() {
  ListBox names = List(L"LNamen");
  // Added unsorted; the Sorted style puts them in the order alpha, Mitte, Zeta, so Select(0) picks
  // alpha.
  for (const wchar_t* line : {L"Zeta\tz:\\zeta.exe", L"alpha\ta:\\alpha.exe", L"Mitte\tm:\\mitte.exe"}) names.Add(line);
  names.SetTabStops({300});
  names.Select(0);
  CheckList ticks = Checks(L"LHaken");
  ticks.Add(L"Eins", true);
  ticks.Add(L"Zwei", false);
  ticks.Add(L"Drei", true);
  ComboBox choice = Combo(L"cAuswahl");
  for (const wchar_t* colour : {L"rot", L"grün", L"blau"}) choice.Add(colour);
  // 300 ms until Timer1 enables BFertig.
  StartTimer(L"Timer1", 300);
}

void DemoDialog::WriteResult() {
  const std::wstring s = L"Demo";
  WriteIniString(resultFile_, s, L"Status", Text(L"RStatus"));
  WriteIniString(resultFile_, s, L"Eingabe", Text(L"tEingabe"));
  WriteIniString(resultFile_, s, L"Auswahl", Text(L"cAuswahl"));
  WriteIniString(resultFile_, s, L"Aktiv", IsChecked(L"kAktiv") ? L"1" : L"0");
  std::wstring ticks;
  CheckList list = Checks(L"LHaken");
  // One character per line, '1' for ticked: Load's Eins, Zwei, Drei give "101".
  for (int i = 0; i < list.Count(); ++i) ticks += list.IsChecked(i) ? L'1' : L'0';
  WriteIniString(resultFile_, s, L"Haken", ticks);
  // The last mouse button released over LNamen, as stored in its tag.
  WriteIniString(resultFile_, s, L"Maustaste", Tag(L"LNamen"));
}
