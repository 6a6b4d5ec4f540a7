/*
 * Builds the shared options dialog: the about texts, mail and web buttons, a frame with two check
 * boxes, and an Ok button, with the tool's own controls spliced in before Ok. Load fills the about
 * texts from the program file's version resources, ticks the Send To box from the entry on disk,
 * then lets the tool load its options. Clicking either check box marks its caption and sets rID.
 * Ok then asks once, carries out each marked change, has the tool write its options and closes.
 */
#include "ui/OptionsFrame.h"

#include "base/AboutTexts.h"
#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "base/FileProperties.h"
#include "base/OwnProgram.h"
#include "base/UserFolder.h"
#include "base/WebSupports.h"

namespace {

constexpr wchar_t kMakerLine[] = L"Beispiel Softwarewerkstatt";
const FormDef kForm{L"Erweitert", L"", 6600, 4680};

std::vector<ControlDef> Controls(const OptionsFrameSettings& settings, std::vector<ControlDef> ownControls) {
  std::vector<ControlDef> controls = {
      // clang-format off
      // name           kind             caption                  left  top   width height style
      {L"RName",        Kind::Label,     L"",                     120,  120,  4920, 255,  Style::Bold},
      {L"RCopyright",   Kind::Label,     L"",                     120,  420,  4920, 255},
      {L"RContact",     Kind::Label,     L"",                     120,  720,  4920, 255},
      {L"BPosting",     Kind::Button,    L"&E-Mail",              5160, 120,  1320, 375},
      {L"BWebseite",    Kind::Button,    L"&Webseite",            5160, 540,  1320, 375},
      {L"Frame1",       Kind::Frame,     L"",                     120,  1140, 6360, 2760},
      {L"BVerknüpfung", Kind::CheckBox,  settings.linkCaption,    120,  240,  6120, 285,  Style::None, L"Frame1"},
      {L"BVerlauf",     Kind::CheckBox,  settings.clearCaption,   120,  570,  6120, 285,  Style::None, L"Frame1"},
      {L"BReady",       Kind::Button,    L"&Ok",                  5160, 4140, 1320, 375,  Style::Default | Style::Cancel},
  };
  // clang-format on
  controls.insert(controls.end() - 1, ownControls.begin(), ownControls.end());
  // The tool's controls now sit just before BReady, which stays the last definition.
  return controls;
}

// The numbers of a "1.06.00.04" version text; a missing one counts as 0.
unsigned VersionPart(const std::wstring& version, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = version.find(L'.', start);
    if (start == std::wstring::npos) return 0;
    ++start;
  }
  return static_cast<unsigned>(wcstoul(version.c_str() + start, nullptr, 10));
}

}  // namespace

OptionsFrame::OptionsFrame(OptionsFrameSettings settings, std::vector<ControlDef> ownControls, Prompts& prompts)
    : Form(kForm, Controls(settings, std::move(ownControls)), prompts), settings_(std::move(settings)) {
  // An empty path falls back to the running program.
  if (settings_.programPath.empty()) settings_.programPath = OwnProgramPath();
  On(L"BVerknüpfung", EventKind::Click, [this](Event&) { MarkChange(L"BVerknüpfung"); });
  On(L"BVerlauf", EventKind::Click, [this](Event&) { MarkChange(L"BVerlauf"); });
  On(L"BPosting", EventKind::Click, [this](Event&) { SendMail(kSupportMailAddress, settings_.title, L" "); });
  On(L"BWebseite", EventKind::Click, [](Event&) { OpenWebPage(kWebSiteAddress); });
  On(L"BReady", EventKind::Click, [this](Event&) { Apply(); });
}

std::wstring OptionsFrame::SendToEntryPath() const {
  return ProperCasePath(GetSpecialFolder(SpecialFolder::SendTo)) + L"\\" + settings_.entryFileName;
}

void OptionsFrame::Load() {
  const std::wstring& program = settings_.programPath;
  const std::wstring version = GetFileVersion(program);
  SetCaption(L" Info ... " + GetProductName(program));
  // Shows parts 0 and 1 as the version and part 3 as the build; part 2 is not used.
  SetText(L"RName", settings_.title + L" " + VersionText(VersionPart(version, 0), VersionPart(version, 1)) +
                        L" Build " + BuildText(VersionPart(version, 3)));
  SetText(L"RCopyright", GetLegalCopyright(program));
  SetText(L"RContact", kMakerLine);
  // The box starts ticked only when the Send To entry file already exists.
  SetChecked(L"BVerknüpfung", FileExists(SendToEntryPath()));
  LoadOptions();
}

void OptionsFrame::MarkChange(const wchar_t* name) {
  // The marker goes into the caption itself, and Apply later looks for it there to decide which
  // changes to carry out.
  SetText(name, WithChangeMarker(Text(name)));
  rID = L"1";
}

void OptionsFrame::Apply() {
  // Asks only after a change was marked. Cancel keeps the dialog open, No closes without applying
  // anything, and Yes resets rID and goes on.
  if (rID == L"1") {
    int answer = prompts().Message(hwnd(), L"Geränderte Einstellungen übernehmen ? ", L" " + settings_.mainCaption,
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDNO) {
      Close();
      return;
    }
    rID = L"0";
  }
  if (HasChangeMarker(Text(L"BVerknüpfung"))) ApplySendToEntry();
  // Clearing runs only for a marked BVerlauf, and, unless askBeforeClearing is false, only after a
  // second Yes.
  if (HasChangeMarker(Text(L"BVerlauf")) &&
      (!settings_.askBeforeClearing || prompts().Message(hwnd(), L"Wirklich alle registrierte Anwendungen löschen ? ",
                                                         L" " + Caption(), MB_YESNO | MB_ICONWARNING) == IDYES))
    ClearData();
  WriteOptions();
  Close();
}

void OptionsFrame::ApplySendToEntry() {
  const std::wstring entry = SendToEntryPath();
  if (IsChecked(L"BVerknüpfung")) {
    // Ticked: copies the program file in as the entry; FALSE lets it overwrite an existing entry.
    CopyFileW(settings_.programPath.c_str(), entry.c_str(), FALSE);
  } else if (!FileExists(entry)) {
    prompts().Message(hwnd(), L"Der Eintrag in ''Senden an'' konnte nicht entfernt werden. ", Caption(),
                      MB_OK | MB_ICONERROR);
  } else {
    // Attributes are reset first, since a read-only file cannot be deleted.
    SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(entry.c_str());
  }
}
