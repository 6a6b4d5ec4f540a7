#pragma once
// The launcher's options: the shared frame plus its registry switches and
// the favourites, whose names the user can change here.
#include <string>

#include "forms/ProgramList.h"
#include "ui/OptionsFrame.h"

class ErweitertDialog : public OptionsFrame {
 public:
  // `programPath`: the launcher's program file; none: the running program.
  ErweitertDialog(std::wstring databasePath, Prompts& prompts = SystemPrompts(), std::wstring programPath = L"");

 private:
  void LoadOptions() override;
  void ClearData() override;
  void WriteOptions() override;
  void ToggleFavourites();
  void RenameFavourite();

  std::wstring database_;
  ProgramList favourites_;
};
