/*
 * Tests DemoDialog's handlers inside the test process on a hidden form, with ScriptedPrompts
 * answering message and input boxes from queued answers and recording what was asked. SetUp loads
 * a new dialog for each test, and events are raised by control name rather than by real input. The
 * tests also check the form layer's rules: an unknown name throws while strict mode is on, a
 * throwing handler becomes a diagnostic line, IDOK and IDCANCEL reach the default and cancel
 * buttons, and an ended program runs no more handlers.
 */
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "demo/DemoDialog.h"
#include "testing/ScriptedPrompts.h"
#include "testing/TestDiagnostics.h"
#include "ui/Diagnostics.h"
#include "ui/Layout.h"

class DemoLogicTest : public ::testing::Test {
 protected:
  void SetUp() override { dialog.LoadHidden(); }
  ScriptedPrompts prompts;
  // Built with the scripted prompts, so no real box ever appears.
  DemoDialog dialog{L"", prompts};
};

TEST_F(DemoLogicTest, MessageAndInputBoxesAreAnsweredThroughTheSeam) {
  // One queued answer, IDNO, so the handler shows Nein.
  prompts.buttons = {IDNO};
  dialog.Raise(L"BFrage", EventKind::Click);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, L"Wirklich fragen?\nZweite Zeile ");
  EXPECT_EQ(prompts.messages[0].title, L" Demo");
  // The style carries both the Yes/No buttons and the question icon the handler asked for.
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(dialog.Text(L"RStatus"), L"Nein");

  prompts.inputs = {L"Müller"};
  dialog.Raise(L"BEingabe", EventKind::Click);
  ASSERT_EQ(prompts.inputPrompts.size(), 1u);
  EXPECT_EQ(prompts.inputPrompts[0].prompt, L"Name:\nBitte eingeben");
  EXPECT_EQ(prompts.inputPrompts[0].proposed, L"Vorschlag");
  EXPECT_EQ(dialog.Text(L"RStatus"), L"Müller");

  // With the input queue empty, the scripted prompt answers as Cancel does, with an empty string,
  // which clears RStatus.
  dialog.Raise(L"BEingabe", EventKind::Click);  // no answer left: Cancel
  EXPECT_EQ(dialog.Text(L"RStatus"), L"");
}

TEST_F(DemoLogicTest, TheTableBecomesRealControls) {
  EXPECT_EQ(dialog.List(L"LNamen").Items(),
            (std::vector<std::wstring>{L"alpha\ta:\\alpha.exe", L"Mitte\tm:\\mitte.exe", L"Zeta\tz:\\zeta.exe"}));
  EXPECT_EQ(dialog.Checks(L"LHaken").Items(), (std::vector<std::wstring>{L"Eins", L"Zwei", L"Drei"}));
  EXPECT_TRUE(dialog.Checks(L"LHaken").IsChecked(2));
  EXPECT_FALSE(dialog.IsEnabled(L"BFertig"));
  // The caption keeps its '&' mnemonic marker.
  EXPECT_EQ(dialog.Text(L"kAktiv"), L"&Aktiv");

  // A frame is enabled and shown with all it holds.
  dialog.Enable(L"Frame1", false);
  // Disabling Frame1 also disables its children kAktiv and tEingabe, while BFrage, which lies
  // outside the frame, stays enabled.
  EXPECT_FALSE(dialog.IsEnabled(L"kAktiv"));
  EXPECT_FALSE(dialog.IsEnabled(L"tEingabe"));
  EXPECT_TRUE(dialog.IsEnabled(L"BFrage"));
  dialog.Show(L"Frame1", false);
  EXPECT_FALSE(dialog.IsVisible(L"tEingabe"));
  dialog.Show(L"Frame1", true);
  EXPECT_TRUE(dialog.IsVisible(L"tEingabe"));
}

// Positions are in twips, 1440 to the inch, and are scaled to the window's DPI.
TEST_F(DemoLogicTest, ControlsSitInTheirContainerAtTheWindowsDpi) {
  UINT dpi = WindowDpi(dialog.hwnd());
  RECT frame, box;
  GetWindowRect(dialog.Handle(L"Frame1"), &frame);
  GetWindowRect(dialog.Handle(L"tEingabe"), &box);
  // Edges are scaled from their positions on the form: tEingabe at 2700 inside Frame1 at 120 sits
  // at 2820. The offset is therefore the difference of two rounded values; at 120 dpi that is 235
  // − 10 = 225.
  EXPECT_EQ(box.left - frame.left, MulDiv(2820, dpi, 1440) - MulDiv(120, dpi, 1440));
  // The width is also right edge minus left edge, each rounded on its own: 475 − 235 = 240 at 120
  // dpi.
  EXPECT_EQ(box.right - box.left, MulDiv(2820 + 2880, dpi, 1440) - MulDiv(2820, dpi, 1440));
}

TEST_F(DemoLogicTest, AFailingHandlerIsReportedWithWhereItFailedAndTheProgramGoesOn) {
  // The handler throws. The form catches the exception and turns it into one diagnostic line
  // naming the form, the control and the event.
  dialog.On(L"BFrage", EventKind::Click, [](Event&) { throw std::runtime_error("kaputt: Größe"); });
  dialog.Raise(L"BFrage", EventKind::Click);
  EXPECT_EQ(TakeDiagnostics(), std::vector<std::wstring>{L"Form 'Demo', control 'BFrage', event Click: kaputt: Größe"});
  // Other events are still handled: BEingabe asks its input prompt once.
  dialog.Raise(L"BEingabe", EventKind::Click);
  EXPECT_EQ(prompts.inputPrompts.size(), 1u);
}

TEST_F(DemoLogicTest, AnUnknownControlNameFailsAtOnceNamingControlAndForm) {
  try {
    dialog.SetText(L"RStatuss", L"x");
    FAIL() << "no exception";
  } catch (const UnknownControl& e) {
    // The message names the form by its name, Demo.
    EXPECT_STREQ(e.what(), "Form 'Demo' has no control 'RStatuss'");
  }
  // Registering a handler and raising an event check the name as well. Names are case-sensitive,
  // so "bFrage" does not match BFrage.
  EXPECT_THROW(dialog.On(L"BFrag", EventKind::Click, [](Event&) {}), UnknownControl);
  EXPECT_THROW(dialog.Raise(L"bFrage", EventKind::Click), UnknownControl);

  // Outside the tests a program reports the name and goes on.
  SetStrictControlNames(false);
  // When not strict, an unknown name gives an empty text and a diagnostic instead of an exception.
  EXPECT_EQ(dialog.Text(L"Nichts"), L"");
  // Strict mode is process-wide state, so it is turned back on for the tests that follow.
  SetStrictControlNames(true);
  EXPECT_EQ(TakeDiagnostics(), std::vector<std::wstring>{L"Form 'Demo' has no control 'Nichts'"});
}

TEST_F(DemoLogicTest, EnterPressesTheDefaultButtonOnlyWhileItIsEnabled) {
  // BFertig writes the result and ends the program with code 5.
  SendMessageW(dialog.hwnd(), WM_COMMAND, IDOK, 0);
  // BFertig starts disabled, so IDOK does nothing and no end is requested.
  EXPECT_EQ(Form::EndRequested(), std::nullopt);
  dialog.Enable(L"BFertig", true);
  SendMessageW(dialog.hwnd(), WM_COMMAND, IDOK, 0);
  // Once BFertig is enabled, IDOK clicks it, and its handler requests end code 5.
  EXPECT_EQ(Form::EndRequested(), 5);
}

TEST_F(DemoLogicTest, AnEndedProgramRunsNoMoreHandlers) {
  // IDCANCEL presses BAbbrechen, the Style::Cancel button, which requests code 3.
  SendMessageW(dialog.hwnd(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(Form::EndRequested(), 3);
  // After an end is requested, Raise runs no handler, so no message box is asked.
  dialog.Raise(L"BFrage", EventKind::Click);
  EXPECT_TRUE(prompts.messages.empty());
  Form::DoEvents();  // the loops see the end at once
}

TEST_F(DemoLogicTest, OnlyTheUsersTicksInACheckListRaiseChange) {
  // Load added three lines, two of them ticked, without a Change.
  EXPECT_EQ(dialog.Text(L"RStatus"), L"bereit");
  CheckList ticks = dialog.Checks(L"LHaken");
  ticks.SetChecked(1, true);
  ticks.Add(L"Vier", true);
  EXPECT_EQ(dialog.Text(L"RStatus"), L"bereit");
  EXPECT_TRUE(ticks.IsChecked(1));

  // A tick that reaches the list as the user's own.
  ListView_SetCheckState(ticks.hwnd(), 0, FALSE);
  // A check state set with the list-view macro reaches the list as a user tick, so Change runs
  // with item 0.
  EXPECT_EQ(dialog.Text(L"RStatus"), L"Haken 0");

  // A whole new set of lines, also quietly.
  dialog.SetText(L"RStatus", L"bereit");
  // Fill replaces every line together with its tick and raises no Change.
  ticks.Fill({{L"Alpha", false}, {L"Beta", true}, {L"Gamma", false}});
  EXPECT_EQ(ticks.Items(), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));
  EXPECT_FALSE(ticks.IsChecked(0));
  EXPECT_TRUE(ticks.IsChecked(1));
  EXPECT_FALSE(ticks.IsChecked(2));
  EXPECT_EQ(dialog.Text(L"RStatus"), L"bereit");
}

// ShowModeless returns while the form stays loaded and visible. Close unloads it.
TEST(FormModeless, ShowsAndReturnsWhileTheCallerGoesOn) {
  ScriptedPrompts prompts;
  DemoDialog dialog{L"", prompts};
  dialog.ShowModeless();
  ASSERT_TRUE(dialog.IsLoaded());
  EXPECT_TRUE(IsWindowVisible(dialog.hwnd()));
  dialog.Close();
  EXPECT_FALSE(dialog.IsLoaded());
}
