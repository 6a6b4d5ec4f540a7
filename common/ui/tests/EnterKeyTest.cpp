// Enter in a form without a default button: a field marked for it gets the
// key as '\r' in KeyPress, and a focused button is pressed.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/Form.h"
#include "ui/MessageLoop.h"

namespace {

class FieldsForm : public Form {
 public:
  FieldsForm()
      : Form(FormDef{L"Felder", L"Felder", 3000, 1500},
             {
                 {L"tEnter", Kind::TextBox, L"", 100, 100, 1500, 300, Style::EnterKey},
                 {L"tPlain", Kind::TextBox, L"", 100, 500, 1500, 300},
                 {L"bEins", Kind::Button, L"Eins", 1800, 100, 1000, 375},
                 {L"bZwei", Kind::Button, L"Zwei", 1800, 600, 1000, 375},
             }) {
    for (const wchar_t* field : {L"tEnter", L"tPlain"})
      On(field, EventKind::KeyPress, [this, field](Event& event) {
        keys += std::wstring(field) + L":" + std::to_wstring(int(event.key)) + L" ";
        if (event.key == L'\r') event.key = 0;
      });
    for (const wchar_t* button : {L"bEins", L"bZwei"})
      On(button, EventKind::Click, [this, button](Event&) { keys += std::wstring(button) + L" "; });
  }
  std::wstring keys;
};

// Enter as the keyboard brings it, through the dialog keyboard as the
// message loop does, right after the focus was set: a program that starts
// beside the test and takes the foreground cannot take the focus between.
void PressEnter(Form& form, const std::wstring& focus) {
  form.Focus(focus);
  MSG key{};
  key.hwnd = form.Handle(focus);
  key.message = WM_KEYDOWN;
  key.wParam = VK_RETURN;
  key.lParam = 1;
  if (!IsDialogMessageW(form.hwnd(), &key)) {
    TranslateMessage(&key);
    DispatchMessageW(&key);
  }
  RunWaitingMessages();  // the character that the key press made
}

}  // namespace

TEST(EnterKey, ReachesAMarkedFieldAndPressesTheFocusedButtonWhenNoneIsDefault) {
  FieldsForm form;
  form.LoadHidden();
  ShowWindow(form.hwnd(), SW_SHOW);
  SetForegroundWindow(form.hwnd());

  struct Case {
    const wchar_t* focus;
    const wchar_t* keys;
  } cases[] = {
      {L"tEnter", L"tEnter:13 "},
      {L"tPlain", L""},  // the dialog keyboard takes it, and no button has the focus
      {L"bZwei", L"bZwei "},
  };
  for (const auto& c : cases) {
    form.keys.clear();
    PressEnter(form, c.focus);
    EXPECT_EQ(form.keys, c.keys) << c.focus;
  }
}
