#pragma once
// The copier's main window: the sent items with their count and size, the
// target folder with its history, and the buttons that copy or move them.
#include <cstdint>
#include <string>

#include "rules/CopyOutcome.h"
#include "rules/SizeDisplay.h"
#include "store/CopierDataFile.h"
#include "ui/Form.h"

class RootWindow : public Form {
 public:
  // `commandLine`: the argument text the copier was started with.
  explicit RootWindow(std::wstring commandLine, Prompts& prompts = SystemPrompts());

  // The data file of this run.
  std::wstring LDatabase = L"<DATABASE>";

  CopierDataFile DataFile() const { return CopierDataFile(LDatabase); }

  // Appends the stored target folders to the target list.
  void GetDatabase();
  // Records the target after a complete copy.
  void SetDatabase(const std::wstring& target);
  // Empties the target list and fills it again from the data file, with its
  // first folder as the target.
  void RefillTargets();

 private:
  void Load() override;
  void PlaceWindow();
  // Lists the items of the command line; false when there are none, and the
  // program ends.
  bool FileFilter();
  void AddDropped(const std::vector<std::wstring>& files);
  void ShowFullPath();
  void Tick();
  void PickTarget();
  void SelectTarget(int index);
  void CopyItems();
  CopyOutcome CopyAll(const std::wstring& target);
  void SavePositionAndEnd(Event& event);

  std::wstring commandLine_;
  // The exact size of the listed items; the caption shows it rounded.
  std::uint64_t sizeTotal_ = 0;
  NumberSeparators separators_;
  // The target text was typed since an entry was last chosen.
  bool targetTyped_ = false;
  bool copying_ = false;
};
