#include "rules/SentPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SentPaths, SplitOnQuoteBlankQuote) {
  using Paths = std::vector<std::wstring>;
  struct Case {
    const wchar_t* commandLine;
    Paths paths;
    bool single;
  } cases[] = {
      {L"\"C:\\a b\\x.txt\" \"C:\\a b\\y.txt\"", {L"C:\\a b\\x.txt", L"C:\\a b\\y.txt"}, false},
      {L"\"C:\\x.txt\" \"C:\\y.txt\" \"C:\\z.txt\"", {L"C:\\x.txt", L"C:\\y.txt", L"C:\\z.txt"}, false},
      // Without quotes two paths are one, which does not exist.
      {L"C:\\x.txt C:\\y.txt", {L"C:\\x.txt C:\\y.txt"}, true},
      {L"\"C:\\a b\\x.txt\"", {L"C:\\a b\\x.txt"}, true},
      {L"C:\\x.txt", {L"C:\\x.txt"}, true},
      // A quote is taken off each end once, wherever it stands.
      {L"\"\"C:\\x.txt\"\"", {L"\"C:\\x.txt\""}, true},
      {L"\"", {L""}, true},
      {L"\"C:\\x.txt\" \"\" \"C:\\y.txt\"", {L"C:\\x.txt", L"", L"C:\\y.txt"}, false},
      // A piece that mixes forms keeps what is left; it will not be found.
      {L"\"C:\\x.txt\" \"C:\\y.txt\" C:\\z.txt", {L"C:\\x.txt", L"C:\\y.txt\" C:\\z.txt"}, false},
      {L"", {}, false},
  };
  for (const auto& c : cases) {
    const SentPaths sent = SplitSentPaths(c.commandLine);
    EXPECT_EQ(sent.paths, c.paths) << c.commandLine;
    EXPECT_EQ(sent.single, c.single) << c.commandLine;
  }
}
