#pragma once
// A small dialog that uses every part of the window layer; the tests drive it.
#include <string>

#include "ui/Form.h"

class DemoDialog : public Form {
 public:
  // `resultFile` is the settings file that a close writes the state into.
  DemoDialog(std::wstring resultFile, Prompts& prompts = SystemPrompts());

 private:
  void Load() override;
  void WriteResult();

  std::wstring resultFile_;
};
