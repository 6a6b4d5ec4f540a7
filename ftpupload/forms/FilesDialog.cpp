/*
 * A modeless wait window showing the wait text above a framed animation control that loops a clip
 * while it is loaded. A close by the user stops the clip and runs the `closing` callback, and the
 * close is never refused. Unload does the same from code, running the callback before it closes
 * the window. Dismiss only stops the clip and closes, without the callback.
 */
#include "forms/FilesDialog.h"

#include <commctrl.h>

#include "forms/Animationen.h"
#include "rules/UploaderTexts.h"

namespace {

const FormDef kForm{L"FilesDialog", kProgramTitle, 4515, 2505, L"Verdana"};

std::vector<ControlDef> Controls() {
  return {
      // clang-format off
      // name           kind              caption    left  top   width height style        container font
      {L"Label1",       Kind::Label,      kWaitText, 180,  120,  3270, 870,  Style::None,  nullptr,  L"Tahoma"},
      {L"Frame1",       Kind::Frame,      L"",       135,  990,  4200, 1365},
      {L"ASequenzen",   Kind::Animation,  L"",       165,  1125, 4175, 1230},
  };
  // clang-format on
}

}  // namespace

FilesDialog::FilesDialog(std::function<void()> closing, Prompts& prompts)
    : Form(kForm, Controls(), prompts), closing_(std::move(closing)) {
  // The close is never refused.
  On(L"FilesDialog", EventKind::Close, [this](Event&) {
    StopClip();
    closing_();
  });
}

void FilesDialog::Load() {
  // The clip plays only when LoadAnimation reports 1; any other result leaves the control empty.
  // Frames 0 to -1 mean the whole clip, and a repeat count of -1 loops it until StopClip.
  if (LoadAnimation(prompts(), Handle(L"ASequenzen"), kAnimationClip) == 1)
    Animate_Play(Handle(L"ASequenzen"), 0, -1, -1);
}

void FilesDialog::StopClip() {
  // The handle can be null when the control does not exist, so the stop is skipped then.
  if (HWND clip = Handle(L"ASequenzen")) Animate_Stop(clip);
}

void FilesDialog::Unload() {
  // A window that is not loaded is left alone, so a second Unload does not run `closing_` again.
  if (!IsLoaded()) return;
  StopClip();
  closing_();
  Close();
}

void FilesDialog::Dismiss() {
  // Same guard as Unload; the callback is left out so the upload run is not cancelled.
  if (!IsLoaded()) return;
  StopClip();
  Close();
}
