#include "rules/SentPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::wstring>;

// Files and folders that exist in these tests, by exact path.
PathTest ExistingIn(std::set<std::wstring> existing) {
  return [existing = std::move(existing)](const std::wstring& path) { return existing.count(path) > 0; };
}

const PathTest kDisk = ExistingIn({L"C:\\Daten\\Brief.doc", L"C:\\Eigene Dateien\\a b.txt", L"C:\\x y.txt",
                                   L"C:\\A.TXT", L"C:\\B.TXT", L"C:\\Daten"});

}  // namespace

TEST(SentPaths, SplitsQuotedUnquotedAndMixedCommandLines) {
  struct Case {
    const wchar_t* commandLine;
    Paths paths;
  } cases[] = {
      {L"C:\\Daten\\Brief.doc", {L"C:\\Daten\\Brief.doc"}},
      {L"\"C:\\Eigene Dateien\\a b.txt\" \"C:\\x y.txt\"", {L"C:\\Eigene Dateien\\a b.txt", L"C:\\x y.txt"}},
      {L"C:\\B.TXT C:\\A.TXT", {L"C:\\B.TXT", L"C:\\A.TXT"}},
      {L"\"C:\\Daten\"", {L"C:\\Daten"}},
      // A single unquoted path must exist; a list of them is taken unchecked.
      {L"C:\\fehlt.txt", {}},
      {L"C:\\fehlt.txt C:\\auch.txt", {L"C:\\fehlt.txt", L"C:\\auch.txt"}},
      // Explorer quotes only the paths that hold blanks.
      {L"\"C:\\x y.txt\" C:\\A.TXT", {L"C:\\x y.txt", L"C:\\A.TXT"}},
      {L"\"C:\\x y.txt\" C:\\fehlt.txt", {L"C:\\x y.txt"}},
      {L"\"C:\\x y.txt\" C:\\A.TXT C:\\B.TXT", {L"C:\\x y.txt", L"C:\\A.TXT", L"C:\\B.TXT"}},
      {L"C:\\A.TXT \"C:\\x y.txt\"", {L"C:\\A.TXT", L"C:\\x y.txt"}},
      // A quoted text is taken even when it names nothing, but taken apart
      // at its blanks first.
      {L"\"C:\\fehlt.txt\"", {L"C:\\fehlt.txt"}},
      {L"\"C:\\nicht da.txt\"", {L"C:\\nicht", L"da.txt"}},
      {L"\"C:\\a b c.txt\" \"C:\\x y.txt\"", {L"C:\\a", L"b", L"c.txt", L"C:\\x y.txt"}},
      // A missing closing quote leaves an unquoted list.
      {L"\"C:\\x y.txt", {L"C:\\x", L"y.txt"}},
      // Nothing usable: the caller shows its message.
      {L"", {}},
      {L" ", {}},
      {L"\"\"", {}},
      // Doubled and trailing blanks leave no empty entry behind.
      {L"C:\\A.TXT  C:\\B.TXT ", {L"C:\\A.TXT", L"C:\\B.TXT"}},
      {L"\"C:\\x y.txt\"  \"C:\\Eigene Dateien\\a b.txt\"", {L"C:\\x y.txt", L"C:\\Eigene Dateien\\a b.txt"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SentPaths(c.commandLine, kDisk), c.paths) << c.commandLine;
}

TEST(SentPaths, TheBlankBeforeAQuoteStaysWithAnUnquotedPathThatExistsWithIt) {
  // The system finds C:\A.TXT also under "C:\A.TXT " (trailing blanks do not
  // count in its file names), so the first text is taken as it stands.
  const PathTest blindToTrailingBlanks = [](const std::wstring& path) {
    return kDisk(path.ends_with(L' ') ? path.substr(0, path.size() - 1) : path);
  };
  EXPECT_EQ(SentPaths(L"C:\\A.TXT \"C:\\x y.txt\"", blindToTrailingBlanks), (Paths{L"C:\\A.TXT ", L"C:\\x y.txt"}));
}

TEST(SentPaths, AnyTextEndsWithoutEmptyOrQuotedPaths) {
  // Every text of up to seven of the characters that steer the split.
  const std::wstring alphabet = L"a \"\\";
  const PathTest answers[] = {[](const std::wstring&) { return true; }, [](const std::wstring&) { return false; }};
  std::vector<std::wstring> texts = {L""};
  for (std::size_t begin = 0, length = 0; length < 7; ++length) {
    const std::size_t end = texts.size();
    for (std::size_t i = begin; i < end; ++i)
      for (wchar_t c : alphabet) texts.push_back(texts[i] + c);
    begin = end;
  }
  for (const std::wstring& text : texts)
    for (const PathTest& exists : answers)
      for (const std::wstring& path : SentPaths(text, exists)) {
        EXPECT_FALSE(path.empty()) << text;
        EXPECT_EQ(path.find(L'"'), std::wstring::npos) << text;
      }
}

TEST(SentPaths, TwoThousandPathsNearTheCommandLineLimit) {
  std::wstring quoted, unquoted;
  for (int i = 0; i < 2000; ++i) {
    quoted += L"\"C:\\Ablage\\Bild " + std::to_wstring(i) + L".jpg\" ";
    unquoted += L"C:\\Ablage\\Bild" + std::to_wstring(i) + L".jpg ";
  }
  const PathTest nothing = [](const std::wstring&) { return false; };

  const Paths split = SentPaths(quoted, nothing);  // every quoted path falls apart at its blank
  ASSERT_EQ(split.size(), 4000u);
  EXPECT_EQ(split[0], L"C:\\Ablage\\Bild");
  EXPECT_EQ(split[3999], L"1999.jpg");

  const Paths listed = SentPaths(unquoted, nothing);
  ASSERT_EQ(listed.size(), 2000u);
  EXPECT_EQ(listed[1999], L"C:\\Ablage\\Bild1999.jpg");
}

TEST(SentPaths, MessageKeepsTheCommandLineAsItCame) {
  EXPECT_EQ(NoSentPathsMessage(L" \"C:\\fehlt.txt"),
            L"Fehler beim Auslesen der gesendeten Dateien. \nDer Vorgang wird jetzt abgebrochen.\n \"C:\\fehlt.txt");
  EXPECT_EQ(NoSentPathsMessage(L""),
            L"Fehler beim Auslesen der gesendeten Dateien. \nDer Vorgang wird jetzt abgebrochen.\n");
}
