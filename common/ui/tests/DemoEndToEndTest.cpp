// Drives the real demo program under the window layer like a user would.
#include <gtest/gtest.h>

#include "base/IniFiles.h"
#include "testing/FileBytes.h"
#include "testing/ProgramTest.h"
#include "testing/TempFolder.h"
#include "ui/ControlName.h"

using namespace driver;

namespace {

// Each test starts DEMO.EXE with its own result file and works on the program's window from
// outside, as a user would.
class DemoEndToEnd : public ProgramTest {
 protected:
  // The result path is passed as the command line, which demo_main hands to DemoDialog as the file
  // a close writes. Members are built before SetUp runs, so resultFile is already set here.
  void SetUp() override { Start(L"DEMO.EXE", resultFile, L"Demo"); }
  // The folder lives as long as the fixture, so the result file can still be read after the
  // program has exited.
  TempFolder folder;
  // This relies on folder being declared first, because members are initialised in declaration
  // order.
  std::wstring resultFile = folder / L"result.ini";
  // Reads one key from the Demo section that DemoDialog::WriteResult fills.
  std::wstring Result(const wchar_t* key) { return ReadIniString(resultFile, L"Demo", key); }
};

}  // namespace

TEST_F(DemoEndToEnd, ListsBoxesAndTheCloseThatWrites) {
  ASSERT_NE(window, nullptr);
  // LNamen is sorted, so Load's order Zeta, alpha, Mitte comes back as alpha, Mitte, Zeta.
  // List-box sorting ignores case.
  EXPECT_EQ(ListItems(Control(L"LNamen")),
            (std::vector<std::wstring>{L"alpha\ta:\\alpha.exe", L"Mitte\tm:\\mitte.exe", L"Zeta\tz:\\zeta.exe"}));
  EXPECT_EQ(ListSelection(Control(L"LNamen")), 0);
  EXPECT_EQ(CheckListItems(Control(L"LHaken")), (std::vector<std::wstring>{L"Eins", L"Zwei", L"Drei"}));
  EXPECT_EQ(CheckListStates(Control(L"LHaken")), (std::vector<bool>{true, false, true}));
  // The combo is sorted too: rot, grün, blau come back as blau, grün, rot.
  EXPECT_EQ(ComboItems(Control(L"cAuswahl")), (std::vector<std::wstring>{L"blau", L"grün", L"rot"}));

  // A message box, read and answered.
  Click(Control(L"BFrage"));
  // The title includes the leading space that the handler passes.
  HWND box = WaitForMessageBox(id(), L" Demo");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"Wirklich fragen?\nZweite Zeile ");
  EXPECT_EQ(MessageBoxIcon(box), static_cast<UINT>(MB_ICONQUESTION));
  PressButton(box, IDYES);
  EXPECT_TRUE(WaitForText(Control(L"RStatus"), L"Ja"));

  // An input box, read and answered.
  Click(Control(L"BEingabe"));
  HWND input = WaitForForm(id(), L"InputBox");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(Text(input), L" Demo");
  EXPECT_EQ(InputBoxPrompt(input), L"Name:\nBitte eingeben");
  EXPECT_EQ(Text(FindControl(input, L"tAntwort")), L"Vorschlag");
  // While the input box is open, the main window is disabled.
  EXPECT_FALSE(IsEnabled(window));  // modal
  AnswerInputBox(input, L"Müller");
  EXPECT_TRUE(WaitForText(Control(L"RStatus"), L"Müller"));

  // Files dropped from Explorer.
  DropFiles(Control(L"LNamen"), {L"C:\\Daten\\Brief.doc", L"C:\\Grüße.txt"});
  // Three lines plus two dropped files make 5. The drops sort in case-insensitively after alpha,
  // so Mitte and Zeta move down to 3 and 4.
  WaitUntil([&] { return ListItems(Control(L"LNamen")).size() == 5; });
  EXPECT_EQ(ListItems(Control(L"LNamen")).front(), L"alpha\ta:\\alpha.exe");
  EXPECT_EQ(ListItems(Control(L"LNamen"))[1], L"C:\\Daten\\Brief.doc");
  EXPECT_EQ(ListItems(Control(L"LNamen"))[2], L"C:\\Grüße.txt");

  // List lines: a double click, a middle click, a tick in the check list.
  DoubleClickLine(Control(L"LNamen"), 4);
  // After the drop, Zeta is at index 4, and the DoubleClick handler shows its whole line.
  EXPECT_TRUE(WaitForText(Control(L"RStatus"), L"Zeta\tz:\\zeta.exe"));
  // The third argument is the mouse button. The MouseUp handler stores it as the tag and opens the
  // pop-up menu on 2.
  ClickLine(Control(L"LNamen"), 0, 2);  // opens the pop-up menu
  // Item positions leading into the pop-up menu, one per menu level.
  ASSERT_TRUE(ChooseMenuItem(id(), {0, 1}));
  EXPECT_TRUE(WaitForText(Control(L"RStatus"), L"Farbe 2"));
  // Button 4 replaces the stored tag, which the close later writes as Maustaste.
  ClickLine(Control(L"LNamen"), 1, 4);
  SetChecked(Control(L"LHaken"), 1, true);
  EXPECT_TRUE(WaitForText(Control(L"RStatus"), L"Haken 1"));
  EXPECT_EQ(CheckListStates(Control(L"LHaken")), (std::vector<bool>{true, true, true}));

  // Typing goes through the key handler, which refuses '#'.
  Focus(Control(L"tEingabe"));
  // The '#' reaches the KeyPress handler, which sets the key to 0, so only "ab" lands in the
  // field.
  Type(Control(L"tEingabe"), L"a#b");
  EXPECT_TRUE(WaitForText(Control(L"tEingabe"), L"ab"));
  // kAktiv starts unticked. The click ticks it, and its handler disables cAuswahl.
  Click(Control(L"kAktiv"));
  EXPECT_TRUE(WaitUntil([&] { return !IsEnabled(Control(L"cAuswahl")); }));
  // The text is set even though the combo is disabled, and the close writes it as Auswahl.
  SetText(Control(L"cAuswahl"), L"grün");

  // WM_CLOSE runs the form's Close handler, which writes the result file.
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(Result(L"Status"), L"Haken 1");
  EXPECT_EQ(Result(L"Eingabe"), L"ab");
  EXPECT_EQ(Result(L"Auswahl"), L"grün");
  EXPECT_EQ(Result(L"Aktiv"), L"1");
  // Eins and Drei were ticked by Load, and Zwei was ticked by the test.
  EXPECT_EQ(Result(L"Haken"), L"111");
  EXPECT_EQ(Result(L"Maustaste"), L"4");
}

TEST_F(DemoEndToEnd, KeyboardTabOrderMnemonicsAndEnter) {
  ASSERT_NE(window, nullptr);
  HWND fertig = Control(L"BFertig");
  EXPECT_FALSE(IsEnabled(fertig));
  // Timer1 fires after 300 ms, stops itself and enables BFertig.
  EXPECT_TRUE(WaitUntil([&] { return IsEnabled(fertig); }));  // the timer enables it

  // Focus starts on the first focusable control of the table.
  EXPECT_EQ(WaitForFocus(window, Control(L"LNamen")), Control(L"LNamen"));  // first in the table
  PressKey(Control(L"LNamen"), VK_TAB);
  EXPECT_EQ(WaitForFocus(window, Control(L"LHaken")), Control(L"LHaken"));
  PressKey(Control(L"LHaken"), VK_TAB);
  // In a dropdown combo the focus goes to its child edit field, so the test waits for that window,
  // not the combo.
  HWND comboEdit = GetWindow(Control(L"cAuswahl"), GW_CHILD);
  EXPECT_EQ(WaitForFocus(window, comboEdit), comboEdit);

  // Alt+T goes to the field behind the label "&Text:", Alt+A ticks "&Aktiv".
  PressMnemonic(comboEdit, L't');
  // On failure, the message names the focused control and its parent.
  EXPECT_EQ(WaitForFocus(window, Control(L"tEingabe")), Control(L"tEingabe"))
      << ControlName(FocusOf(window)) << " / " << ControlName(GetParent(FocusOf(window)));
  PressMnemonic(Control(L"tEingabe"), L'a');
  EXPECT_TRUE(WaitUntil([&] { return IsChecked(Control(L"kAktiv")); }));

  // Enter presses the default button, which ends with code 5.
  Focus(Control(L"tEingabe"));
  // BFertig is enabled by now, so Enter presses it: WriteResult, then EndProgram(5).
  PressKey(Control(L"tEingabe"), VK_RETURN);
  EXPECT_EQ(WaitForExit(), 5);
  EXPECT_EQ(Result(L"Aktiv"), L"1");
}

TEST_F(DemoEndToEnd, EscapePressesTheCancelButton) {
  ASSERT_NE(window, nullptr);
  PressKey(Control(L"LNamen"), VK_ESCAPE);
  // The BAbbrechen handler calls EndProgram(3) and writes nothing, so the result file stays empty.
  EXPECT_EQ(WaitForExit(), 3);
  EXPECT_EQ(ReadFileBytes(resultFile), "");
}
