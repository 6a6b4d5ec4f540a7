#pragma once
// The warning shown before files of a type that the system itself uses are
// opened; it can be turned off per type.
#include <string>

#include "ui/Form.h"

class WarnungDialog : public Form {
 public:
  WarnungDialog(std::wstring databasePath, std::wstring type, Prompts& prompts = SystemPrompts());

 private:
  std::wstring database_;
  std::wstring type_;
};
