#include "ui/Prompts.h"

namespace {

class Win32Prompts final : public Prompts {
 public:
  int Message(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) override {
    return MessageBoxW(owner ? owner : GetActiveWindow(), text.c_str(), title.c_str(), style);
  }
};

}  // namespace

Prompts& SystemPrompts() {
  static Win32Prompts prompts;
  return prompts;
}
