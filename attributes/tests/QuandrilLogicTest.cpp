// The attribute editor's window over real files and folders, the user's
// answers coming from a script. Times in a zone of UTC+1 without daylight
// saving (TZ of the test).
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SentItemFixtures.h"
#include "forms/RootWindow.h"
#include "rules/DateTimeText.h"
#include "testing/ScriptedPrompts.h"
#include "ui/MessageLoop.h"

namespace {

// Every prompt in these tests is expected to carry this title.
constexpr wchar_t kTitle[] = L" Datei-Eigenschaften";
constexpr wchar_t kDateWarning[] = L"Die Änderungen am Datum sind fehlerhaft oder unvollständig.    ";
constexpr wchar_t kTimeWarning[] = L"Die Änderungen an der Uhrzeit sind fehlerhaft oder unvollständig.    ";
constexpr wchar_t kDateRefused[] =
    L"Datum ist fehlerhaft und konnte nicht geschrieben werden.  \nBitte verwenden Sie länderspezifischen "
    L"Formatierungen.";

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

std::wstring TodayText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return DateText({now.wYear, now.wMonth, now.wDay});
}

class QuandrilLogic : public ::testing::Test {
 protected:
  TempFolder folder;
  ScriptedPrompts prompts;
  // Each Start builds a new window in its place.
  std::unique_ptr<RootWindow> root;
  // 06:05:09 UTC, which is 07:05:09 local in UTC+1.
  const ULONGLONG before = UtcTime(2004, 3, 3, 6, 5, 9);

  // The window for the argument text; `word` stands for the item's own
  // attribute word, for words that Wine cannot keep on disk.
  void Start(const std::wstring& arguments, std::optional<std::uint32_t> word = std::nullopt) {
    // Without a word, the item is read from disk as it is.
    RootWindow::ItemReader reader = ReadSentItem;
    if (word)
      reader = [word](const std::wstring& path) {
        SentItem item = ReadSentItem(path);
        item.attributeWord = *word;
        return item;
      };
    root = std::make_unique<RootWindow>(arguments, prompts, reader);
    root->LoadHidden();
  }
  // A file last changed on 03.03.2004 at 07:05:09 local time.
  std::wstring Brief(DWORD attributes = 0) {
    const std::wstring path = MakeFile(folder / L"brief.doc", attributes);
    SetAllTimes(path, before);
    return path;
  }
  void Toggle(const std::wstring& box) {
    // Flipping the box alone does not stand for a user's click. Raising Click is what makes the
    // window recompute the pending word.
    root->SetChecked(box, !root->IsChecked(box));
    root->Raise(box, EventKind::Click);
  }
  void Type(const std::wstring& field, const std::wstring& text) {
    root->SetText(field, text);
    // LostFocus runs the field's completion and check, as leaving the field would.
    root->Raise(field, EventKind::LostFocus);
  }
  void PressEnter(const std::wstring& field) {
    Event enter{EventKind::KeyPress};
    enter.key = L'\r';
    // A KeyPress of Enter runs the field's check at once, without the focus leaving.
    root->Raise(field, enter);
  }
  void Edit(const std::wstring& name, const std::wstring& date, const std::wstring& time) {
    // The texts are set without raising any event, so no completion or warning runs before Ok.
    root->SetText(L"tDateiname", name);
    root->SetText(L"tDatum", date);
    root->SetText(L"tUhrzeit", time);
  }
  std::vector<std::wstring> Messages() const {
    std::vector<std::wstring> texts;
    for (const auto& message : prompts.messages) texts.push_back(message.text);
    return texts;
  }
  // An end request from start-up, Ok or Cancel stays set until ForgetExitRequest clears it.
  bool Ended() const { return Form::EndRequested().has_value(); }
};

}  // namespace

TEST_F(QuandrilLogic, StartUpEndsAtOnceWithoutAnItem) {
  const std::wstring a = MakeFile(folder / L"a b.txt");
  const std::wstring b = MakeFile(folder / L"c.txt");
  struct Case {
    std::wstring arguments;
    std::vector<std::wstring> messages;
  } cases[] = {
      {L"", {}},
      {Quoted(a) + L" " + Quoted(b), {a + L"\" \"" + b + L" konnte nicht gefunden werden. "}},
      {folder / L"fehlt.txt", {(folder / L"fehlt.txt") + L" konnte nicht gefunden werden. "}},
  };
  for (const auto& c : cases) {
    prompts.messages.clear();
    Start(c.arguments);
    // Without a found item, the end is already requested while the window loads.
    EXPECT_TRUE(Ended()) << c.arguments;
    EXPECT_EQ(Messages(), c.messages) << c.arguments;
    for (const auto& message : prompts.messages) {
      EXPECT_EQ(message.title, kTitle);
      EXPECT_EQ(message.style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    }
    // Clears the end request, so the next case starts without one.
    ForgetExitRequest();
  }
}

TEST_F(QuandrilLogic, ShowsTheItemAndTicksOnlyWordsMadeOfBitsWithABox) {
  const std::wstring brief = Brief();
  struct Case {
    std::uint32_t word;
    const wchar_t* ticked;  // archive, read-only, hidden, system, compressed, folder
    std::uint32_t pending;
  } cases[] = {
      {35, L"111000", 35},     {48, L"100001", 32},   {16, L"000001", 0}, {16 + 2, L"001001", 2},
      {2080, L"000000", 2080}, {128, L"000000", 128}, {8, L"000010", 8},  {8192 + 32, L"000000", 8192 + 32},
  };
  for (const auto& c : cases) {
    // The same file each time; only the word that is read changes.
    Start(Quoted(brief), c.word);
    EXPECT_EQ(root->Text(L"tDateiname"), L"brief.doc");
    EXPECT_EQ(root->Text(L"tDatum"), L"03.03.2004");
    EXPECT_EQ(root->Text(L"tUhrzeit"), L"07:05:09");
    // tFilename holds the path as sent, with the quotes removed.
    EXPECT_EQ(root->tFilename, brief);
    std::wstring ticked;
    for (const wchar_t* box : {L"kArchiv", L"kReadOnly", L"kHidden", L"kSystem", L"kCompressed", L"kOrdner"})
      ticked += root->IsChecked(box) ? L'1' : L'0';
    EXPECT_EQ(ticked, c.ticked) << c.word;
    // tAttribute is the pending word that Ok writes. It never holds the directory bit, so 48 gives
    // 32 and 16 gives 0.
    EXPECT_EQ(root->tAttribute, c.pending) << c.word;
    EXPECT_FALSE(root->IsEnabled(L"kCompressed"));
    // The folder box is disabled for a file too.
    EXPECT_FALSE(root->IsEnabled(L"kOrdner"));
    EXPECT_FALSE(root->IsEnabled(L"bErweitert"));
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(QuandrilLogic, BoxesTheUserChangesRewriteThePendingWord) {
  const std::wstring brief = Brief();
  // An unquoted path, read with word 32.
  Start(brief, 32);
  Toggle(L"kHidden");
  // Ticking hidden adds 2: 32 + 2 = 34.
  EXPECT_EQ(root->tAttribute, 34u);
  Toggle(L"kArchiv");
  // Unticking archive takes away 32, which leaves 2.
  EXPECT_EQ(root->tAttribute, 2u);
  Type(L"tDatum", L"24.12.2004");
  Type(L"tUhrzeit", L"18:30:00");
  // Editing the date and time leaves the pending word alone.
  EXPECT_EQ(root->tAttribute, 2u);

  // Not indexed and hidden, shown with no box ticked: read-only is added to
  // what the item has.
  Start(brief, 8192 + 32 + 2);
  Toggle(L"kReadOnly");
  // No box was shown ticked, but only the changed box counts: 8192 + 32 + 2 plus read-only 1.
  EXPECT_EQ(root->tAttribute, 8192u + 32 + 2 + 1);
}

TEST_F(QuandrilLogic, LeavingTheFieldsCompletesAndChecksThem) {
  Start(Brief());
  // The window is shown without being activated. The last part of this test shows that a hidden
  // window checks no date on leaving the field.
  ShowWindow(root->hwnd(), SW_SHOWNA);
  struct Case {
    const wchar_t* field;
    const wchar_t* typed;
    const wchar_t* shown;
    std::vector<std::wstring> messages;
  } cases[] = {
      {L"tDatum", L"311249", L"31.12.2049", {}},           {L"tDatum", L"010150", L"01.01.1950", {}},
      {L"tDatum", L"29.02.2005", nullptr, {kDateWarning}}, {L"tDatum", L"31.04.2004", nullptr, {kDateWarning}},
      {L"tDatum", L"1.1.2004", nullptr, {kDateWarning}},   {L"tDatum", L"", L"", {}},
      {L"tUhrzeit", L"183000", L"18:30:00", {}},           {L"tUhrzeit", L"8:05", L"8:05", {}},
      {L"tUhrzeit", L"1830", L"1830", {kTimeWarning}},     {L"tUhrzeit", L"", L"", {kTimeWarning}},
      {L"tDateiname", L"Bericht.*", L"Bericht.doc", {}},
  };
  for (const auto& c : cases) {
    prompts.messages.clear();
    Type(c.field, c.typed);
    // A null expected text stands for today's date.
    EXPECT_EQ(root->Text(c.field), c.shown ? c.shown : TodayText()) << c.typed;
    EXPECT_EQ(Messages(), c.messages) << c.typed;
    for (const auto& message : prompts.messages)
      EXPECT_EQ(message.style, static_cast<UINT>(MB_OK | MB_ICONWARNING)) << c.typed;
  }

  // Enter checks at once: one warning, and today's date.
  prompts.messages.clear();
  root->SetText(L"tDatum", L"2902");
  // Enter checks at once: "2902" is completed with the current year and, when that day does not
  // exist, replaced by today's date.
  PressEnter(L"tDatum");
  EXPECT_EQ(Messages(), std::vector<std::wstring>{kDateWarning});
  EXPECT_EQ(root->Text(L"tDatum"), TodayText());

  // A window that is closing checks no date. (The time is valid, so that a
  // focus that leaves it on the way out warns of nothing either.)
  root->SetText(L"tUhrzeit", L"18:30:00");
  prompts.messages.clear();
  // Hiding the window stands for a window that is closing.
  ShowWindow(root->hwnd(), SW_HIDE);
  Type(L"tDatum", L"29.02.2005");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(QuandrilLogic, OkWritesNameTimesAndWordAndEnds) {
  const std::wstring brief = Brief(FILE_ATTRIBUTE_READONLY);
  Start(Quoted(brief));
  Toggle(L"kHidden");
  Edit(L"Bericht.doc", L"24.12.2004", L"18:30");
  // The click on Ok renames the item and writes its times and word.
  root->Raise(L"bReady", EventKind::Click);

  EXPECT_TRUE(Ended());
  EXPECT_TRUE(prompts.messages.empty());
  // tFilename follows the rename to the new path.
  EXPECT_EQ(root->tFilename, folder / L"Bericht.doc");
  EXPECT_EQ(Listing(folder.path()), std::vector<std::wstring>{L"Bericht.doc"});
  // Read-only is kept, hidden is added, and archive stays as the new file had it.
  EXPECT_EQ(GetFileAttributesW((folder / L"Bericht.doc").c_str()), 32u + 2u + 1u);
  const ItemTimes times = TimesOf(folder / L"Bericht.doc");
  // 18:30 local is 17:30 UTC. The last access time gets the same value.
  EXPECT_EQ(times.lastWrite, UtcTime(2004, 12, 24, 17, 30, 0));
  EXPECT_EQ(times.lastAccess, UtcTime(2004, 12, 24, 17, 30, 0));
}

TEST_F(QuandrilLogic, OkKeepsTheTimesOfAnUneditedItemAndReachesLongPaths) {
  // Items under this folder are checked below through WithPrefix.
  const std::wstring longFolder = MakeLongFolder(folder);
  const std::wstring item = MakeFolder(longFolder + L"\\Alte Briefe", FILE_ATTRIBUTE_HIDDEN);
  SetAllTimes(item, before);
  Start(Quoted(item));
  EXPECT_EQ(root->Text(L"tUhrzeit"), L"07:05:09");
  // Ok without an edit writes back the times read, using the same offset, so nothing moves.
  root->Raise(L"bReady", EventKind::Click);
  EXPECT_TRUE(Ended());
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(TimesOf(item).lastWrite, before);
  EXPECT_EQ(GetFileAttributesW(WithPrefix(item).c_str()),
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));

  // Clears the end request of the first Ok before the second window is built.
  ForgetExitRequest();
  Start(Quoted(item));
  root->SetText(L"tDatum", L"24.12.2004");
  root->Raise(L"bReady", EventKind::Click);
  // The date changed and the time was kept: 07:05:09 local on the new day.
  EXPECT_EQ(TimesOf(item).lastWrite, UtcTime(2004, 12, 24, 6, 5, 9));
}

TEST_F(QuandrilLogic, OkRefusesAndChangesNothing) {
  const std::wstring brief = Brief();
  // The name the last case finds taken.
  MakeFile(folder / L"Bericht.doc");
  constexpr wchar_t kNameRefused[] =
      L"Der Name ist nicht zulässig.  \nEin Name darf nicht leer, \".\" oder \"..\" sein, nicht auf einen Punkt oder "
      L"ein Leerzeichen enden und keines der Zeichen \\ / : * ? \" < > | enthalten.";
  struct Case {
    const wchar_t* name;
    const wchar_t* date;
    const wchar_t* time;
    std::wstring message;
  } cases[] = {
      {L"neu.doc", L"", L"18:30:00", kDateRefused},
      {L"neu.doc", L"24.12.2004", L"1830",
       L"Uhrzeit ist fehlerhaft und konnte nicht geschrieben werden.  \nBitte verwenden Sie länderspezifischen "
       L"Formatierungen."},
      {L"", L"24.12.2004", L"18:30:00", kNameRefused},
      {L"..\\brief.doc", L"24.12.2004", L"18:30:00", kNameRefused},  // pasted: the keys never saw it
      {L"bericht.DOC", L"24.12.2004", L"18:30:00",
       L"Der Name \"bericht.DOC\" ist in diesem Ordner bereits vergeben.  \nBitte wählen Sie einen anderen Namen."},
  };
  // One window serves all cases, since each refusal leaves it open.
  Start(Quoted(brief));
  // The hidden tick stays pending through all the refusals and is never written.
  Toggle(L"kHidden");
  for (const auto& c : cases) {
    prompts.messages.clear();
    Edit(c.name, c.date, c.time);
    root->Raise(L"bReady", EventKind::Click);
    // Each Ok gives exactly one message.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message}) << c.name;
    EXPECT_EQ(prompts.messages.back().style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_FALSE(Ended()) << c.name;
    // Ok stays usable after each refusal.
    EXPECT_TRUE(root->IsEnabled(L"bReady"));
  }
  EXPECT_EQ(Listing(folder.path()), (std::vector<std::wstring>{L"Bericht.doc", L"brief.doc"}));
  // Still 32: nothing was written while the hidden tick was pending.
  EXPECT_EQ(GetFileAttributesW(brief.c_str()), 32u);
  EXPECT_EQ(TimesOf(brief).lastWrite, before);

  // Cancel ends the dialog and writes nothing.
  root->Raise(L"bAbbrechen", EventKind::Click);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(GetFileAttributesW(brief.c_str()), 32u);
}

TEST_F(QuandrilLogic, AnItemThatCannotBeRenamedKeepsEverythingAndTheDialogStays) {
  const std::wstring brief = Brief(FILE_ATTRIBUTE_HIDDEN);
  // Opened without delete sharing, so the rename at Ok fails.
  const OpenItem inUse(brief, FILE_SHARE_READ | FILE_SHARE_WRITE);
  Start(Quoted(brief));
  // Unticking hidden makes the pending word 32.
  Toggle(L"kHidden");
  Edit(L"Bericht.doc", L"24.12.2004", L"18:30:00");
  root->Raise(L"bReady", EventKind::Click);

  EXPECT_EQ(Messages(),
            std::vector<std::wstring>{
                L"\"brief.doc\" konnte nicht in \"Bericht.doc\" umbenannt werden.  \nEs wurde nichts geändert."});
  EXPECT_FALSE(Ended());
  // tFilename keeps the old path.
  EXPECT_EQ(root->tFilename, brief);
  EXPECT_EQ(Listing(folder.path()), std::vector<std::wstring>{L"brief.doc"});
  // Still 34: the failed rename stops the writing of both the times and the attributes.
  EXPECT_EQ(GetFileAttributesW(brief.c_str()), 34u);
  EXPECT_EQ(TimesOf(brief).lastWrite, before);
  // The dialog's controls are usable again, so the user can try another name.
  for (const wchar_t* control : {L"bReady", L"bAbbrechen", L"tDateiname", L"kArchiv"})
    EXPECT_TRUE(root->IsEnabled(control)) << control;
  // The controls that start disabled stay disabled.
  for (const wchar_t* control : {L"bErweitert", L"kCompressed", L"kOrdner"})
    EXPECT_FALSE(root->IsEnabled(control)) << control;
}
