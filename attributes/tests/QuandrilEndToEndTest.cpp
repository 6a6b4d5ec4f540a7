// Drives the real QUANDRIL.EXE on real files and folders, in a zone of UTC+1
// without daylight saving (TZ of the test, which the program inherits).
#include <windows.h>
#include <gtest/gtest.h>

#include "SentItemFixtures.h"
#include "rules/DateTimeText.h"
#include "testing/ProgramTest.h"

using namespace driver;

namespace {

// The title of every message box the program shows, with its leading blank. WaitForMessageBox
// looks for boxes by this title.
constexpr wchar_t kTitle[] = L" Datei-Eigenschaften";
constexpr wchar_t kDateWarning[] = L"Die Änderungen am Datum sind fehlerhaft oder unvollständig.    ";
constexpr wchar_t kTimeWarning[] = L"Die Änderungen an der Uhrzeit sind fehlerhaft oder unvollständig.    ";

// Wraps a path in quotes, which a path holding blanks needs.
std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

// Today's date in the field's form, which the date field shows after an unreadable date.
std::wstring TodayText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return DateText({now.wYear, now.wMonth, now.wDay});
}

class QuandrilEndToEnd : public ProgramTest {
 protected:
  TempFolder folder;
  // 06:05:09 UTC on 03.03.2004 is 07:05:09 in the test's zone of UTC+1.
  const ULONGLONG before = UtcTime(2004, 3, 3, 6, 5, 9);  // 07:05:09 local

  // Starts the program with the argument text and returns its dialog window, found by the dialog's
  // caption.
  HWND StartQuandril(const std::wstring& arguments) {
    return Start(L"QUANDRIL.EXE", arguments, L"Datei-Eigenschaften");
  }
  std::wstring Field(const wchar_t* name) { return Text(Control(name)); }
  // An item last changed on 03.03.2004 at 07:05:09.
  std::wstring Item(std::wstring path) {
    // All three times are set, so every time read back in a test starts from this value.
    SetAllTimes(path, before);
    return path;
  }
  void PressEnter(const wchar_t* control) { PressKey(Control(control), VK_RETURN); }
  // The message box that is up: its text once it is answered with OK, or
  // "(none)" when none came.
  std::wstring AnswerMessage(UINT icon = MB_ICONERROR, DWORD timeoutMs = 10000) {
    // Waits up to timeoutMs for a box with the program's title in the program's process.
    HWND box = WaitForMessageBox(id(), kTitle, timeoutMs);
    // "(none)" equals no expected message text, so a box that never came fails the comparison.
    if (!box) return L"(none)";
    EXPECT_EQ(MessageBoxIcon(box), icon);
    const std::wstring text = MessageBoxText(box);
    PressButton(box, IDOK);
    // Waits until the box has closed, so the next step acts on the dialog.
    WaitUntil([&] { return !IsWindow(box); });
    return text;
  }
  // A zero timeout only looks for a box that is already up.
  bool NoMessageBox() { return WaitForMessageBox(id(), kTitle, 0) == nullptr; }
};

}  // namespace

TEST_F(QuandrilEndToEnd, AFileShowsItsNameTimeAndBoxesAndOkWithoutEditsKeepsThem) {
  // Word 35 is archive, hidden and read-only, so three of the four editable boxes start ticked.
  const std::wstring brief = Item(MakeFile(folder / L"brief.doc", 35));
  ASSERT_NE(StartQuandril(Quoted(brief)), nullptr);
  EXPECT_EQ(Field(L"tDateiname"), L"brief.doc");
  EXPECT_EQ(Field(L"tDatum"), L"03.03.2004");
  EXPECT_EQ(Field(L"tUhrzeit"), L"07:05:09");
  std::wstring ticked;
  for (const wchar_t* box : {L"kArchiv", L"kReadOnly", L"kHidden", L"kSystem", L"kCompressed", L"kOrdner"})
    ticked += IsChecked(Control(box)) ? L'1' : L'0';
  EXPECT_EQ(ticked, L"111000");
  EXPECT_FALSE(IsEnabled(Control(L"kCompressed")));
  // The compressed box is shown but cannot be changed, and the extended button cannot be used.
  EXPECT_FALSE(IsEnabled(Control(L"bErweitert")));
  EXPECT_EQ(WaitForFocus(window, Control(L"tDateiname")), Control(L"tDateiname"));
  // The name field has the focus with its whole text selected: 0 to 9 for the nine characters of
  // "brief.doc".
  EXPECT_EQ(SendMessageW(Control(L"tDateiname"), EM_GETSEL, 0, 0), MAKELONG(0, 9));

  Click(Control(L"bReady"));
  EXPECT_EQ(WaitForExit(), 0);
  // Ok without edits writes back what was read, so the word and the last write time stay as they
  // were.
  EXPECT_EQ(GetFileAttributesW(brief.c_str()), 35u);
  EXPECT_EQ(TimesOf(brief).lastWrite, before);
}

TEST_F(QuandrilEndToEnd, AFolderShowsItIsOneAndTakesANewDate) {
  const std::wstring briefe = Item(MakeFolder(folder / L"Alte Briefe"));
  ASSERT_NE(StartQuandril(Quoted(briefe)), nullptr);
  EXPECT_EQ(Field(L"tDateiname"), L"Alte Briefe");
  // The folder box shows the directory bit and cannot be changed.
  EXPECT_TRUE(IsChecked(Control(L"kOrdner")));
  EXPECT_FALSE(IsEnabled(Control(L"kOrdner")));
  for (const wchar_t* box : {L"kArchiv", L"kReadOnly", L"kHidden", L"kSystem", L"kCompressed"})
    EXPECT_FALSE(IsChecked(Control(box))) << box;

  Focus(Control(L"tDatum"));
  SetText(Control(L"tDatum"), L"241204");
  PressEnter(L"tDatum");
  EXPECT_EQ(WaitForFocus(window, Control(L"tUhrzeit")), Control(L"tUhrzeit"));
  EXPECT_EQ(Field(L"tDatum"), L"24.12.2004");
  Click(Control(L"bReady"));
  EXPECT_EQ(WaitForExit(), 0);
  // Only the date changed. The time stays 07:05:09 local, which is 06:05:09 UTC on the new day.
  EXPECT_EQ(TimesOf(briefe).lastWrite, UtcTime(2004, 12, 24, 6, 5, 9));
  // The folder keeps only its directory bit, because no box was ticked.
  EXPECT_EQ(GetFileAttributesW(briefe.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}

TEST_F(QuandrilEndToEnd, WhatIsTypedAndTickedIsWrittenWithEnterThroughTheFields) {
  const std::wstring brief = Item(MakeFile(folder / L"brief.doc"));
  // An unquoted path works as well.
  ASSERT_NE(StartQuandril(brief), nullptr);
  Click(Control(L"kHidden"));
  Click(Control(L"kSystem"));
  // Waits until the click has reached the box before the test acts on other controls.
  WaitUntil([&] { return IsChecked(Control(L"kSystem")); });

  Focus(Control(L"tDateiname"));
  // The filter drops each character a name cannot hold, and the hyphen, which leaves "Bericht.*".
  // Enter then completes the asterisk from the path's last three characters, "doc".
  Type(Control(L"tDateiname"), L"Be/ri\\c:h?t\"<>|-.*");  // what a name cannot hold is not taken
  PressEnter(L"tDateiname");
  EXPECT_EQ(WaitForFocus(window, Control(L"tDatum")), Control(L"tDatum"));
  EXPECT_EQ(Field(L"tDateiname"), L"Bericht.doc");
  // The commas become points as they are typed, and Enter completes the two-digit year to 2004.
  Type(Control(L"tDatum"), L"24,12,04");
  PressEnter(L"tDatum");
  EXPECT_EQ(WaitForFocus(window, Control(L"tUhrzeit")), Control(L"tUhrzeit"));
  Type(Control(L"tUhrzeit"), L"18,30,00");
  PressEnter(L"tUhrzeit");
  // Enter in the time field moves the focus on to Ok.
  EXPECT_EQ(WaitForFocus(window, Control(L"bReady")), Control(L"bReady"));
  EXPECT_EQ(Field(L"tDatum"), L"24.12.2004");
  EXPECT_EQ(Field(L"tUhrzeit"), L"18:30:00");
  EXPECT_TRUE(NoMessageBox());
  // Enter on Ok acts like a click.
  PressEnter(L"bReady");

  EXPECT_EQ(WaitForExit(), 0);
  // After the rename, only the new name is in the folder.
  EXPECT_EQ(Listing(folder.path()), std::vector<std::wstring>{L"Bericht.doc"});
  const std::wstring bericht = folder / L"Bericht.doc";
  // The word is archive, as read from the new file, plus the hidden and system boxes ticked above.
  EXPECT_EQ(GetFileAttributesW(bericht.c_str()), 32u + 2u + 4u);
  const ItemTimes times = TimesOf(bericht);
  // 18:30 local is 17:30 UTC. The last access time gets the same value.
  EXPECT_EQ(times.lastWrite, UtcTime(2004, 12, 24, 17, 30, 0));
  EXPECT_EQ(times.lastAccess, UtcTime(2004, 12, 24, 17, 30, 0));
}

TEST_F(QuandrilEndToEnd, AChangeOfLetterCaseRenamesTheSameItem) {
  const std::wstring brief = MakeFile(folder / L"brief.doc");
  // The contents are written first, so that afterwards they show the letter-case change renamed
  // this same file.
  WriteFileBytes(brief, "Lieber Herr Beispiel");
  ASSERT_NE(StartQuandril(Quoted(brief)), nullptr);
  SetText(Control(L"tDateiname"), L"Brief.doc");
  Click(Control(L"bReady"));
  EXPECT_EQ(WaitForExit(), 0);
  // The listing shows the new letter case.
  EXPECT_EQ(Listing(folder.path()), std::vector<std::wstring>{L"Brief.doc"});
  EXPECT_EQ(ReadFileBytes(folder / L"Brief.doc"), "Lieber Herr Beispiel");
}

TEST_F(QuandrilEndToEnd, BlanksAndUmlautsAreShownAndEscLeavesTheItemAsItWas) {
  const std::wstring folderPath = MakeFolder(folder / L"Eigene Dateien");
  const std::wstring item = Item(MakeFile(folderPath + L"\\Übersicht März 2004.txt"));
  ASSERT_NE(StartQuandril(Quoted(item)), nullptr);
  EXPECT_EQ(Field(L"tDateiname"), L"Übersicht März 2004.txt");
  SetText(Control(L"tDateiname"), L"Übersicht April.txt");
  Click(Control(L"kReadOnly"));
  WaitUntil([&] { return IsChecked(Control(L"kReadOnly")); });
  // Escape ends the program with code 0 and writes neither the new name nor the ticked box.
  PressKey(Control(L"kReadOnly"), VK_ESCAPE);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(Listing(folderPath), std::vector<std::wstring>{L"Übersicht März 2004.txt"});
  // Still archive alone: the read-only tick was dropped.
  EXPECT_EQ(GetFileAttributesW(item.c_str()), 32u);
  EXPECT_EQ(TimesOf(item).lastWrite, before);
}

TEST_F(QuandrilEndToEnd, NamesThatCannotBeGivenKeepTheDialogOpenAndTheItemsAsTheyWere) {
  const std::wstring brief = Item(MakeFile(folder / L"brief.doc"));
  MakeFile(folder / L"Bericht.doc");
  // Delete sharing is left out of the share mode, which is what makes the rename fail.
  const OpenItem inUse(brief, FILE_SHARE_READ | FILE_SHARE_WRITE);  // no rename while it is open
  ASSERT_NE(StartQuandril(Quoted(brief)), nullptr);
  // The hidden tick stays pending through every refusal and must never reach the disk.
  Click(Control(L"kHidden"));
  WaitUntil([&] { return IsChecked(Control(L"kHidden")); });
  struct Case {
    const wchar_t* name;
    std::wstring message;
  } cases[] = {
      {L"a\\b",
       L"Der Name ist nicht zulässig.  \nEin Name darf nicht leer, \".\" oder \"..\" sein, nicht auf einen "
       L"Punkt oder ein Leerzeichen enden und keines der Zeichen \\ / : * ? \" < > | enthalten."},
      {L"",
       L"Der Name ist nicht zulässig.  \nEin Name darf nicht leer, \".\" oder \"..\" sein, nicht auf einen "
       L"Punkt oder ein Leerzeichen enden und keines der Zeichen \\ / : * ? \" < > | enthalten."},
      {L"Bericht.doc",
       L"Der Name \"Bericht.doc\" ist in diesem Ordner bereits vergeben.  \nBitte wählen Sie einen anderen Namen."},
      {L"Brief 2004.doc",
       L"\"brief.doc\" konnte nicht in \"Brief 2004.doc\" umbenannt werden.  \nEs wurde nichts "
       L"geändert."},
  };
  // Each refusal keeps the dialog open, so every case edits the same window.
  for (const auto& c : cases) {
    SetText(Control(L"tDateiname"), c.name);
    Click(Control(L"bReady"));
    // The cases refuse by the naming rules, by an empty name, by a name already taken in the
    // folder, and by the failed rename of the open file.
    EXPECT_EQ(AnswerMessage(), c.message) << c.name;
    // Ok can be used again after each refusal.
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(Control(L"bReady")); })) << c.name;
  }
  EXPECT_FALSE(IsEnabled(Control(L"kOrdner")));
  // Both files remain under their old names.
  EXPECT_EQ(Listing(folder.path()), (std::vector<std::wstring>{L"Bericht.doc", L"brief.doc"}));
  // Still 32: the hidden tick was not written, even though the rename came after it.
  EXPECT_EQ(GetFileAttributesW(brief.c_str()), 32u);
  EXPECT_EQ(TimesOf(brief).lastWrite, before);
  // Cancel ends the program with code 0.
  Click(Control(L"bAbbrechen"));
  EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(QuandrilEndToEnd, DatesAndTimesAreCompletedOrRefusedAsTyped) {
  const std::wstring brief = Item(MakeFile(folder / L"brief.doc"));
  ASSERT_NE(StartQuandril(Quoted(brief)), nullptr);
  struct Case {
    const wchar_t* field;
    const wchar_t* typed;
    std::vector<std::wstring> warnings;  // for the Enter key, and for leaving the field
    const wchar_t* shown;                // nullptr: today's date
  } cases[] = {
      {L"tDatum", L"29.02.2005", {kDateWarning}, nullptr},
      {L"tDatum", L"311249", {}, L"31.12.2049"},
      {L"tDatum", L"31.04.2004", {kDateWarning}, nullptr},
      {L"tDatum", L"1.1.2004", {kDateWarning}, nullptr},
      {L"tDatum", L"010150", {}, L"01.01.1950"},
      {L"tUhrzeit", L"183000", {}, L"18:30:00"},
      {L"tUhrzeit", L"1830", {kTimeWarning, kTimeWarning}, L"1830"},
  };
  for (const auto& c : cases) {
    HWND field = Control(c.field);
    // Enter moves the focus from the date to the time field, and from the time field to Ok.
    HWND next = Control(std::wstring(c.field) == L"tDatum" ? L"tUhrzeit" : L"bReady");
    Focus(field);
    SetText(field, c.typed);
    PressEnter(c.field);
    // Each warning is answered before the focus check. An unreadable time warns twice, once for
    // Enter and once when the focus leaves the field. An unreadable date is replaced by today's
    // date and warns once.
    for (const auto& warning : c.warnings) EXPECT_EQ(AnswerMessage(MB_ICONWARNING), warning) << c.typed;
    EXPECT_EQ(WaitForFocus(window, next), next) << c.typed;
    // No further box came after the expected ones.
    EXPECT_TRUE(NoMessageBox()) << c.typed;
    // A failed time keeps what was typed, while a failed date shows today's date.
    EXPECT_EQ(Text(field), c.shown ? c.shown : TodayText()) << c.typed;
  }

  SetText(Control(L"tUhrzeit"), L"18:30:00");
  // The date is emptied without leaving the field, so no warning comes. The empty date is refused
  // only at Ok.
  SetText(Control(L"tDatum"), L"");
  Click(Control(L"bReady"));
  EXPECT_EQ(AnswerMessage(),
            L"Datum ist fehlerhaft und konnte nicht geschrieben werden.  \n"
            L"Bitte verwenden Sie länderspezifischen Formatierungen.");
  EXPECT_NE(window, nullptr);
  // The refusal leaves the dialog open.
  EXPECT_TRUE(IsWindow(window));
  // Nothing was written to the item.
  EXPECT_EQ(TimesOf(brief).lastWrite, before);
}

TEST_F(QuandrilEndToEnd, WithoutAnItemThereIsNoWindow) {
  // With empty arguments there is no window to wait for, and the program ends with code 0.
  Start(L"QUANDRIL.EXE", L"", L"");
  EXPECT_EQ(WaitForExit(), 0);

  const std::wstring a = MakeFile(folder / L"a b.txt");
  const std::wstring b = MakeFile(folder / L"c.txt");
  Start(L"QUANDRIL.EXE", Quoted(a) + L" " + Quoted(b), L"");
  // Only the outer quotes are dropped, so the two paths become one path that is not found.
  EXPECT_EQ(AnswerMessage(), a + L"\" \"" + b + L" konnte nicht gefunden werden. ");
  EXPECT_EQ(WaitForExit(), 0);
}
