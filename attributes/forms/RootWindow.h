#pragma once
// The attribute editor's one window: the sent item's name, the date and time
// of its last change and its attribute boxes, which Ok writes back.
#include <cstdint>
#include <functional>
#include <string>

#include "rules/AttributeWord.h"
#include "store/SentItem.h"
#include "ui/Form.h"

class RootWindow : public Form {
 public:
  // How the window learns the item's attribute word and last change; a test
  // may give words that its file system cannot hold.
  using ItemReader = std::function<SentItem(const std::wstring& path)>;

  // `commandLine`: the argument text the program was started with.
  explicit RootWindow(std::wstring commandLine, Prompts& prompts = SystemPrompts(), ItemReader readItem = ReadSentItem);

  // The full path of the item being edited; the new one after a rename.
  std::wstring tFilename = L"<DATEINAME>";
  // The attribute word that Ok applies.
  std::uint32_t tAttribute = 0;

 private:
  void Load() override;
  void BoxClicked(const std::wstring& box);
  AttributeBoxes Ticked() const;
  void CheckDate();
  void CheckTime();
  void Apply();
  // Back to an editable dialog after Ok could not rename the item.
  void EnableEditing();
  void ShowError(const std::wstring& text);

  std::wstring commandLine_;
  ItemReader readItem_;
  std::uint32_t itemWord_ = 0;
  AttributeBoxes changedByUser_;
  // A field check is showing its warning: the focus moves that the message
  // box makes run no further checks.
  bool checking_ = false;
};
