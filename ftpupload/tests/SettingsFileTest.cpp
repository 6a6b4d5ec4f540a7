/*
 * Tests the rules behind the settings file: its path comes from the program path with the
 * extension swapped for .dat, its four key names and its values are scrambled into characters from
 * 0x80 upward, values that would not read back are refused before writing, and the state at
 * disconnect decides whether the section is stored, forgotten or left alone.
 */
#include "rules/SettingsFile.h"
#include "store/StoreNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(SettingsFile, BesideTheProgramUnderItsOwnName) {
  struct Case {
    const wchar_t* program;
    const wchar_t* settings;
  } cases[] = {
      {L"C:\\Programme\\Peltrix\\PELTRIX.EXE", L"C:\\Programme\\Peltrix\\PELTRIX.dat"},
      {L"C:\\Prog.alt\\Upload.Neu.exe", L"C:\\Prog.alt\\Upload.Neu.dat"},
      {L"C:\\Prog.alt\\peltrix", L"C:\\Prog.alt\\peltrix.dat"},
      {L"PELTRIX.EXE", L"PELTRIX.dat"},
  };
  // The extension after the last dot of the file name is replaced, whatever its case; with no dot,
  // .dat is appended; a dot in a folder name is left untouched.
  for (const auto& c : cases) EXPECT_EQ(SettingsFilePath(c.program), c.settings) << c.program;
}

TEST(SettingsFile, KeyNamesAreScrambledUpperHalfLetters) {
  const std::wstring plain[] = {L"Server", L"Folder", L"User", L"Pas"};
  const size_t lengths[] = {6, 6, 4, 3};
  std::set<std::wstring> folded;
  for (size_t i = 0; i < 4; ++i) {
    const std::wstring key = kSettingsKeys[i];
    EXPECT_EQ(key.size(), lengths[i]) << i;
    std::wstring fold;
    for (wchar_t c : key) {
      // Latin-1 letters: 0xC0 to 0xFF without the multiplication and division signs.
      EXPECT_TRUE(c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) << i << ": " << static_cast<int>(c);
      // Folds the upper-case block 0xC0 to 0xDE down by 0x20, so keys that differ only in case
      // collapse into one set entry.
      fold += static_cast<wchar_t>(c >= 0xC0 && c <= 0xDE ? c + 0x20 : c);
    }
    folded.insert(fold);
    EXPECT_EQ(PlainSetting(key), plain[i]) << i;
  }
  EXPECT_EQ(folded.size(), 4u) << "the profile functions match key names without case";
}

TEST(SettingsFile, ValuesRoundTripAndShowNoPlainText) {
  for (const wchar_t* value :
       {L"ftp.beispiel.de", L"ftp.beispiel.de/html/", L"eva", L"Geheim 1!~", L"0123456789abcdefXYZ"}) {
    // Each stored value keeps its length, so the scrambling maps one character to one character.
    const auto stored = StoredSetting(value);
    ASSERT_TRUE(stored) << value;
    EXPECT_EQ(stored->size(), std::wstring(value).size()) << value;
    for (wchar_t c : *stored) EXPECT_GE(c, 0x80) << value;
    EXPECT_EQ(PlainSetting(*stored), value) << value;
  }
  EXPECT_EQ(StoredSetting(L""), L"");
  EXPECT_EQ(PlainSetting(L""), L"");
}

TEST(SettingsFile, ValuesThatWouldNotReadBackAreRefused) {
  struct Case {
    const wchar_t* value;
    bool stored;
  } cases[] = {
      {L"\u00A7eva", false},     // scrambles below 32
      {L"eva\u0141", false},     // no 1252 code
      {L"\u2039abc", false},     // scrambles to a leading blank
      {L"abc\u2019", false},     // ... a trailing blank
      {L"\u2030\u0160", false},  // ... a pair of double quotes
      {L"a\u02C6b", true},       // a blank inside stays
      {L"\u2030a", true},        // one quote alone stays
  };
  for (const auto& c : cases) EXPECT_EQ(StoredSetting(c.value).has_value(), c.stored) << c.value;
  // A long value is kept; the reader gives back its first 254 characters.
  EXPECT_TRUE(StoredSetting(std::wstring(300, L'a')).has_value());
  // A control character is stored, but refused when it is read back.
  const auto stored = StoredSetting(L"\tTab");
  ASSERT_TRUE(stored);
  EXPECT_EQ(PlainSetting(*stored), std::nullopt);
}

TEST(SettingsFile, OnlyARunThatConnectedTouchesTheFile) {
  using enum SettingsOnDisconnect;
  struct Case {
    bool hadConnection, connectionOpen, remember;
    SettingsOnDisconnect action;
  } cases[] = {
      {true, true, true, Store},    {true, true, false, Forget},      {true, false, true, Forget},
      {true, false, false, Forget}, {false, false, true, LeaveAlone}, {false, false, false, LeaveAlone},
  };
  // The file is written only when this run had a connection that is still open and remembering was
  // asked for; a closed connection or no remembering clears it, and a run with no connection
  // leaves it as it was.
  for (const auto& c : cases) {
    EXPECT_EQ(SettingsActionOnDisconnect(c.hadConnection, c.connectionOpen, c.remember), c.action)
        << c.hadConnection << c.connectionOpen << c.remember;
  }
}
