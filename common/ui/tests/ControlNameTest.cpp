// Control names are global atoms, shared by every program of the session.
#include <windows.h>
#include <gtest/gtest.h>

#include "testing/Driver.h"
#include "ui/Form.h"

TEST(ControlName, AControlIsFoundWhenAnotherProgramSpelledItsNameFirst) {
  // Another tool's "BReady" and "BABBRECHEN" are in the atom table already.
  const ATOM first = GlobalAddAtomW(L"BReady");
  const ATOM second = GlobalAddAtomW(L"BABBRECHEN");
  Form form(FormDef{L"Root", L"Namen", 3000, 1500},
            {
                {L"bReady", Kind::Button, L"&Ok", 100, 100, 1000, 375},
                {L"bAbbrechen", Kind::Button, L"&Abbrechen", 100, 600, 1000, 375},
            });
  form.LoadHidden();
  EXPECT_EQ(driver::FindControl(form.hwnd(), L"bReady"), form.Handle(L"bReady"));
  EXPECT_EQ(driver::FindControl(form.hwnd(), L"bAbbrechen"), form.Handle(L"bAbbrechen"));
  EXPECT_EQ(driver::FindControl(form.hwnd(), L"bWeiter"), nullptr);
  GlobalDeleteAtom(first);
  GlobalDeleteAtom(second);
}
