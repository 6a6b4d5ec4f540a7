#pragma once
#include "ui/WindowLayer.h"

#include <string>

#include "ui/Form.h"

// The classic input box: a prompt (which may hold line feeds), a field with
// the proposed text, OK and Cancel.
class InputBox : public Form {
 public:
  InputBox(const std::wstring& prompt, const std::wstring& title, const std::wstring& proposed);

  // Shows the box modally over `owner` (none: over nothing); the text typed,
  // or the empty text on Cancel or close.
  std::wstring Ask(HWND owner);

 private:
  void Load() override;

  std::wstring prompt_;
  std::wstring title_;
  std::wstring proposed_;
  std::wstring answer_;
};
