#pragma once
// The frame shared by the options dialogs of the launcher and the folder
// copier: the about block, mail and web buttons, the tool's own entry in the
// Send To folder, clearing the remembered data, and an Ok that asks before
// it applies marked changes. A tool adds its own controls and options.
#include "ui/WindowLayer.h"

#include <string>
#include <vector>

#include "ui/Form.h"

struct OptionsFrameSettings {
  std::wstring title;             // the program's title, e.g. "Kalmiro"
  std::wstring mainCaption;       // the main window's caption, for the question titles
  std::wstring entryFileName;     // the file name of the tool's Send To entry
  const wchar_t* linkCaption;     // caption of BVerknüpfung, ending in a blank
  const wchar_t* clearCaption;    // caption of BVerlauf, ending in a blank
  std::wstring programPath = {};  // the program file; none: the running program
  bool askBeforeClearing = true;  // false: a marked "clear" needs no second Yes
};

class OptionsFrame : public Form {
 public:
  // `ownControls` go after the frame's controls; the tool's check boxes name
  // "Frame1" as container and start 900 twips from its top.
  OptionsFrame(OptionsFrameSettings settings, std::vector<ControlDef> ownControls, Prompts& prompts);

  // "1" while a marked change waits for Ok.
  std::wstring rID = L"0";

  // Where the tool's Send To entry lives.
  std::wstring SendToEntryPath() const;

 protected:
  void Load() override;
  // The tool's part: its check boxes from its settings, the data that
  // "clear" removes, and writing its options on Ok.
  virtual void LoadOptions() {}
  virtual void ClearData() {}
  virtual void WriteOptions() {}

 private:
  void MarkChange(const wchar_t* name);
  void Apply();
  void ApplySendToEntry();

  OptionsFrameSettings settings_;
};
