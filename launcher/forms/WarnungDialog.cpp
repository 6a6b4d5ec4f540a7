/*
 * Warns before a file of a system-used type is opened and lets the user turn the warning off for
 * that type. Öffnen stores the check box state as the type's flag in the database and closes only
 * this dialog, so StartUp goes on filling the list. Abbrechen ends the whole program, which
 * StartUp checks for right after the dialog returns. The type's flag is written on every Öffnen,
 * so an unchecked box turns a warning that was off back on.
 */
#include "forms/WarnungDialog.h"

#include "store/LauncherSettings.h"

namespace {

const FormDef kForm{L"Warnung", L" Kalmiro", 6360, 3240};

std::vector<ControlDef> Controls() {
  return {
      // clang-format off
      // name         kind             caption                                  left  top   width height style
      {L"Image1",     Kind::Picture,   L"#32515",                               240,  240,  480,  480},
      {L"Label2",     Kind::Label,     L"Systemdateien",                        960,  240,  5160, 255, Style::Bold},
      {L"Label3",     Kind::Label,     L"Folgendes Problem besteht bei diesem Dateitypen:", 960, 555, 5160, 255},
      {L"Label1",     Kind::Label,
       L"Diese Dateien werden vom Betriebssystem und verschiedenen Programmen verwendet. Bearbeiten und "
       L"Verändern dieser Dateien kann möglichweise das System beschädigen.",           960,  900,  5160, 675},
      {L"Label4",     Kind::Label,
       L"Klicken Sie auf ''Öffnen'' um die Datei trotzdem zu öffnen oder auf ''Abbrechen'', um den Vorgang "
       L"zu beenden.",                                                                  960,  1650, 5160, 480},
      {L"BWarnung",   Kind::CheckBox,  L"&Diese Meldung für den Dateitypen nicht wieder anzeigen ", 960, 2220, 5160, 285},
      {L"BReady",     Kind::Button,    L"Ö&ffnen",                              3360, 2700, 1320, 375, Style::Default},
      {L"BAbbrechen", Kind::Button,    L"&Abbrechen",                           4800, 2700, 1320, 375, Style::Cancel},
  };
  // clang-format on
}

}  // namespace

WarnungDialog::WarnungDialog(std::wstring databasePath, std::wstring type, Prompts& prompts)
    : Form(kForm, Controls(), prompts), database_(std::move(databasePath)), type_(std::move(type)) {
  On(L"BReady", EventKind::Click, [this](Event&) {
    // The flag is written from the check box whether it is checked or not, so each Öffnen replaces
    // the type's earlier setting.
    LauncherSettings(database_).SetTypeWarningOff(type_, IsChecked(L"BWarnung"));
    Close();
  });
  // Ends the program, not just the dialog; StartUp sees EndRequested and lists nothing.
  On(L"BAbbrechen", EventKind::Click, [](Event&) { EndProgram(); });
}
