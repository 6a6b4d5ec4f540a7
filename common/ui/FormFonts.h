#pragma once
// The fonts of one form at one DPI: the form's own (the system's message
// font unless the form names a face), its bold, and faces that single
// controls ask for.
#include "ui/WindowLayer.h"

#include <windows.h>

#include <map>
#include <string>

#include "ui/ControlTable.h"

class FormFonts {
 public:
  FormFonts(const FormDef& def, UINT dpi);
  ~FormFonts();
  FormFonts(const FormFonts&) = delete;
  FormFonts& operator=(const FormFonts&) = delete;

  HFONT normal() const { return normal_; }
  // The control's font; a face the system lacks falls back to the form's.
  HFONT For(const ControlDef& def);

 private:
  LOGFONTW base_;
  HFONT normal_ = nullptr;
  HFONT bold_ = nullptr;
  std::map<std::wstring, HFONT> faces_;  // nullptr: the system lacks the face
};
