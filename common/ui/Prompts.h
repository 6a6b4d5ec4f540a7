#pragma once
// The one seam through which the tools ask the user: the real programs show
// the platform's dialogs, logic tests answer them from a script.
#include <windows.h>

#include <string>

class Prompts {
 public:
  virtual ~Prompts() = default;

  // A message box; text lines are joined by LF alone. Returns the button
  // pressed (IDOK, IDYES, ...).
  virtual int Message(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) = 0;
};

// The platform's own dialogs.
Prompts& SystemPrompts();
