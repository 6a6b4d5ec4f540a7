/*
 * Opens an AVI clip from the program's resources in an animation control, and warns the user when
 * that fails.
 */
#include "forms/Animationen.h"

#include <commctrl.h>

#include "rules/UploaderTexts.h"

int LoadAnimation(Prompts& prompts, HWND control, const std::wstring& name) {
  if (control && Animate_OpenEx(control, GetModuleHandleW(nullptr), name.c_str())) return 1;
  prompts.Message(GetParent(control), AnimationFailedText(name), kAnimationTitle, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}
