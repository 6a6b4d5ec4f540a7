/*
 * Builds the advanced options page on top of OptionsFrame: three check boxes in Frame1 and a
 * hidden, sorted favourites list that the Favoriten button swaps in place of the frame. Settings
 * are read and written through LauncherSettings. Favourites are loaded and renamed through a
 * ProgramDatabase made afresh for each call.
 */
#include "forms/ErweitertDialog.h"

#include "store/LauncherSettings.h"
#include "store/ProgramDatabase.h"

namespace {

// The list box covers the area of Frame1 and starts hidden, so only one of the two is ever in
// view.
std::vector<ControlDef> OwnControls() {
  return {
      // clang-format off
      // name        kind             caption                                                           left top   width height style          container
      {L"BAppPath",  Kind::CheckBox,  L"&Keine Eintragungen in Registryzweig \"AppPath\" vornehmen ",    120, 900,  6120, 285, Style::None,    L"Frame1"},
      {L"BFileExts", Kind::CheckBox,  L"&Unterstützung für \"Öffnen mit\" im Explorer deaktivieren ",    120, 1230, 6120, 285, Style::None,    L"Frame1"},
      {L"BCacheDir", Kind::CheckBox,  L"&Zuletzt benutzen Ordnerpath in \"Durchsuchen'' merken ",       120, 1560, 6120, 285, Style::None,    L"Frame1"},
      {L"LPrograms", Kind::ListBox,   L"",                                                              135, 1350, 6330, 2550, Style::Sorted | Style::TabStops | Style::Hidden},
      {L"BFavoriten", Kind::Button,   L"&Favoriten",                                                    120, 4140, 1320, 375},
  };
  // clang-format on
}

}  // namespace

// The shared frame gets its captions and the program path, and its own controls come from
// OwnControls.
ErweitertDialog::ErweitertDialog(std::wstring databasePath, Prompts& prompts, std::wstring programPath)
    : OptionsFrame({L"Kalmiro", L"Kalmiro", L"Dateien und Programme.exe",
                    L"&Verknüpfung im Menü \"Senden An\" hinzufügen und anzeigen ",
                    L"&Programm-Verknüpfungen in der Datenbank löschen ", std::move(programPath)},
                   OwnControls(), prompts),
      database_(std::move(databasePath)) {
  // The handlers capture this, so they are valid only while the dialog lives.
  On(L"BFavoriten", EventKind::Click, [this](Event&) { ToggleFavourites(); });
  On(L"LPrograms", EventKind::DoubleClick, [this](Event&) { RenameFavourite(); });
}

void ErweitertDialog::LoadOptions() {
  const LauncherSettings settings(database_);
  SetChecked(L"BAppPath", settings.AppPathOff());
  SetChecked(L"BFileExts", settings.FileExtsOff());
  // CacheDir is shown as on, while AppPath and FileExts are shown as off, which matches the
  // negated wording of their captions.
  SetChecked(L"BCacheDir", settings.CacheDirOn());
}

// ClearPrograms runs on a fresh ProgramDatabase over the same file.
void ErweitertDialog::ClearData() { ProgramDatabase(database_).ClearPrograms(); }

void ErweitertDialog::WriteOptions() {
  const LauncherSettings settings(database_);
  settings.SetAppPathOff(IsChecked(L"BAppPath"));
  settings.SetFileExtsOff(IsChecked(L"BFileExts"));
}

void ErweitertDialog::ToggleFavourites() {
  if (!IsVisible(L"LPrograms")) {
    // The note on renaming and deleting appears every time the list is opened.
    prompts().Message(hwnd(),
                      L"Die Änderung der Bezeichnungen von Programm in den Favoriten ist mit einem Klick der mittleren "
                      L"Maustaste in dem Hauptfenster oder durch einen Doppelklick hier in den Optionen möglich. \n\n"
                      L"Übrigens löschen Sie alle hinzugefügten Programme für diesen Dateitypen, wenn Sie mit der "
                      L"rechten Maustaste in dem Hauptfenster klicken.",
                      L" " + Caption(), MB_OK | MB_ICONINFORMATION);
    // The list is emptied and refilled on each opening, so it shows the favourites as they are
    // stored now.
    favourites_.Clear(List(L"LPrograms"));
    // The list is put back at its position from OwnControls.
    MoveControl(L"LPrograms", 135, 1350);
    favourites_.Add(List(L"LPrograms"), ProgramDatabase(database_).Favourites());
    // The list lies over the frame, which is out of use (and out of sight) meanwhile.
    Enable(L"Frame1", false);
    Show(L"Frame1", false);
    Show(L"LPrograms", true);
    Focus(L"LPrograms");
  } else {
    Enable(L"Frame1", true);
    Show(L"Frame1", true);
    Show(L"LPrograms", false);
    // Closing the list returns focus to BVerknüpfung.
    Focus(L"BVerknüpfung");
  }
  DoEvents();
}

void ErweitertDialog::RenameFavourite() {
  // The double-clicked line is the selection, and its file name keys the rename.
  const ProgramEntry entry = ProgramList::Selected(List(L"LPrograms"));
  const std::wstring answer = prompts().Input(
      hwnd(), L"Geben Sie der Anwendung eine neue Bezeichnung:\n" + entry.fileName, L" Favoriten bearbeiten", L"");
  // An empty answer renames nothing.
  if (!answer.empty()) ProgramDatabase(database_).Rename(entry.fileName, answer);
}
