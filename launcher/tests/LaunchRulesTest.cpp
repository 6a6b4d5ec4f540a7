/*
 * Pins down the pure launch rules with exact expected values: how a file type's stored link list
 * grows, how sent file names get their quotes, how the launch command line is put together, and
 * which favourite slot a program is written to. Most tests run a table of cases through one rule;
 * the favourite test walks one slot array through several states.
 */
#include "rules/LaunchRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(LaunchRules, LinkGainsTheNameOnceInUpperCase) {
  struct Case {
    const wchar_t* oldValue;
    const wchar_t* fileName;
    // nullopt means the link value is left as it is and nothing is written; otherwise the name is
    // appended after a '|' in upper case, and the old value is upper-cased as well, as the
    // lower-case notepad case shows.
    std::optional<std::wstring> written;
  } cases[] = {
      {L"", L"word.exe", L"WORD.EXE"},
      {L"NOTEPAD.EXE", L"word.exe", L"NOTEPAD.EXE|WORD.EXE"},
      {L"notepad.exe", L"wörter.exe", L"NOTEPAD.EXE|WÖRTER.EXE"},
      {L"NOTEPAD.EXE|WORD.EXE", L"word.exe", std::nullopt},
      {L"WÖRTER.EXE", L"wörter.exe", std::nullopt},
      {L"WINWORD.EXE", L"word.exe", std::nullopt},  // contained in a longer name
  };
  for (const auto& c : cases)
    EXPECT_EQ(UpdatedLink(c.oldValue, c.fileName), c.written) << c.oldValue << " " << c.fileName;
}

TEST(LaunchRules, SentFilesGetOnePairOfQuotes) {
  struct Case {
    const wchar_t* sent;
    // Unquoted text, even several names, gets one pair of quotes around all of it; text that
    // starts with a quote keeps its inner quotes, and doubled or stray outer quotes come down to
    // one pair.
    const wchar_t* quoted;
  } cases[] = {
      {L"C:\\brief.doc", L"\"C:\\brief.doc\""},
      {L"\"C:\\a b\\brief.doc\"", L"\"C:\\a b\\brief.doc\""},
      {L"\"C:\\a b\\x.txt\" \"C:\\a b\\y.pdf\"", L"\"C:\\a b\\x.txt\" \"C:\\a b\\y.pdf\""},
      {L"C:\\x.txt C:\\y.pdf", L"\"C:\\x.txt C:\\y.pdf\""},
      {L"\"\"C:\\x.txt\"\"", L"\"C:\\x.txt\""},
      {L"C:\\x.txt\"", L"\"C:\\x.txt\""},
      {L"\"C:\\a b\\x.txt\" C:\\y.pdf", L"\"C:\\a b\\x.txt\" C:\\y.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedSentFiles(c.sent), c.quoted) << c.sent;
}

TEST(LaunchRules, CommandLineQuotesTheProgramPath) {
  EXPECT_EQ(LaunchCommandLine(L"c:\\programme\\bild werk\\bw.exe", QuotedSentFiles(L"C:\\foto.jpg")),
            L"\"c:\\programme\\bild werk\\bw.exe\" \"C:\\foto.jpg\"");
}

TEST(LaunchRules, FavouriteGoesToTheFirstEmptySlotUnlessListedBefore) {
  // Index 0 answers as key 10 and index 89 as key 99, so the result is the key number, not the
  // array index.
  FavouriteSlots slots;
  EXPECT_EQ(FavouriteSlotToWrite(slots, L"word.exe"), 10);

  slots[0] = L"notepad.exe";
  slots[1] = L"paint.exe";
  slots[5] = L"word.exe";  // slot 15; slot 12 comes first and is empty
  // The search stops at the first empty slot, so a name that is listed only after it does not
  // count as listed before.
  EXPECT_EQ(FavouriteSlotToWrite(slots, L"word.exe"), 12);
  EXPECT_EQ(FavouriteSlotToWrite(slots, L"paint.exe"), std::nullopt);
  EXPECT_EQ(FavouriteSlotToWrite(slots, L"PAINT.EXE"), 12);  // slots compare exactly

  slots.fill(L"x.exe");
  slots[89] = L"";
  EXPECT_EQ(FavouriteSlotToWrite(slots, L"word.exe"), 99);
  slots[89] = L"y.exe";
  EXPECT_EQ(FavouriteSlotToWrite(slots, L"word.exe"), std::nullopt);
}
