/*
 * A modal prompt with one text field. The constructor wires OK to keep the field's text and close,
 * and cancel to close only. Load fills the caption, prompt and proposed text and selects that
 * text. Ask waits in ShowModal and returns the kept answer, which stays empty when the box is
 * cancelled or closed.
 */
#include "ui/InputBox.h"

namespace {

const FormDef kForm{L"InputBox", L"", 6180, 2160};

std::vector<ControlDef> Controls() {
  return {
      // clang-format off
      // name          kind               caption       left  top   width height
      {L"RPrompt",     Kind::Label,        L"",          120,  120,  4440, 1200},
      {L"tAntwort",    Kind::TextBox,      L"",          120,  1680, 5940, 315},
      {L"BOk",         Kind::Button,       L"OK",        4740, 120,  1320, 375, Style::Default},
      {L"BAbbrechen",  Kind::Button,       L"Abbrechen", 4740, 600,  1320, 375, Style::Cancel},
  };
  // clang-format on
}

}  // namespace

InputBox::InputBox(const std::wstring& prompt, const std::wstring& title, const std::wstring& proposed)
    : Form(kForm, Controls()), prompt_(prompt), title_(title), proposed_(proposed) {
  On(L"BOk", EventKind::Click, [this](Event&) {
    answer_ = Text(L"tAntwort");
    Close();
  });
  On(L"BAbbrechen", EventKind::Click, [this](Event&) { Close(); });
}

void InputBox::Load() {
  SetCaption(title_);
  SetText(L"RPrompt", prompt_);
  SetText(L"tAntwort", proposed_);
  Focus(L"tAntwort");
  // Selecting 0 to -1 marks all the text, so typing replaces the proposal.
  SendMessageW(Handle(L"tAntwort"), EM_SETSEL, 0, -1);
}

std::wstring InputBox::Ask(HWND owner) {
  // The answer is cleared so that a cancelled repeat call does not return the previous answer.
  answer_.clear();
  ShowModal(owner);
  return answer_;
}
