#pragma once
// Answers the prompts of logic tests from a script and records what was asked.
#include <deque>
#include <string>
#include <vector>

#include "ui/Prompts.h"

struct AskedMessage {
  std::wstring text;
  std::wstring title;
  UINT style;
};

class ScriptedPrompts final : public Prompts {
 public:
  // Buttons to press, in order; once they run out every box gets IDOK.
  std::deque<int> buttons;
  std::vector<AskedMessage> messages;

  int Message(HWND, const std::wstring& text, const std::wstring& title, UINT style) override {
    messages.push_back({text, title, style});
    if (buttons.empty()) return IDOK;
    int button = buttons.front();
    buttons.pop_front();
    return button;
  }
};
