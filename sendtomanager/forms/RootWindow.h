#pragma once
// The Send-To manager's window: the entries of the user's Send To folder with
// a tick for each shown one, the details of the selected entry, and what the
// user does with them (hide, show, delete, add), or the add-on page.
#include <optional>
#include <string>
#include <vector>

#include "rules/ChosenFile.h"
#include "rules/EntryListing.h"
#include "rules/EntryVisibility.h"
#include "ui/Form.h"

class RootWindow : public Form {
 public:
  // `argumentText`: what the program was started with ("/info" or nothing).
  explicit RootWindow(std::wstring argumentText, Prompts& prompts = SystemPrompts());

  // The files of the Send To folder as the last filling found them, and the
  // folder itself; nothing when no Send To folder was found.
  std::vector<ListedFile> LExtensions;
  const std::optional<std::wstring>& SendToFolder() const { return sendTo_; }

 private:
  void Load() override;
  // Reads the folder anew and lists its entries; the selection goes.
  void FillList();
  void ShowSelection(int line);
  void SetViewButton(const ViewButtonMode& mode);
  void TickChanged(int line);
  void ViewEntry();
  void ApplyChange(int line, const VisibilityChange& change);
  void KillEntry();
  void AddWindowsTarget(int menuItem);
  // The open-file dialog; the chosen file when it is one that can be used.
  std::optional<ChosenFile> ChooseFile(const wchar_t* title, const wchar_t* filter, const std::wstring& folder,
                                       const wchar_t* extension);
  void AddShortcut();
  void AddProgram();
  void ShowAddOns();
  void ShowEntries();
  void Download();
  void EditDescriptions();
  std::wstring Title() const { return L" " + Caption(); }

  std::wstring argumentText_;
  std::wstring descriptionFile_;
  std::optional<std::wstring> sendTo_;
  std::vector<EntryLine> lines_;  // one per line of LEinträge
};
