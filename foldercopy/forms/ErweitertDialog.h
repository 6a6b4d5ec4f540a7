#pragma once
// The copier's options: the shared frame, whose "clear" forgets the target
// folders.
#include <functional>
#include <string>

#include "ui/OptionsFrame.h"

class ErweitertDialog : public OptionsFrame {
 public:
  // `refillTargets`: fills the main window's target list again once the
  // history is gone. `programPath`: the copier's program file; none: the
  // running program.
  ErweitertDialog(std::wstring databasePath, std::function<void()> refillTargets, Prompts& prompts = SystemPrompts(),
                  std::wstring programPath = L"");

 private:
  void ClearData() override;

  std::wstring database_;
  std::function<void()> refillTargets_;
};
