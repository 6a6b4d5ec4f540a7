/*
 * Checks how the argument text becomes the item's path, and the message that is shown when nothing
 * is found at that path.
 */
#include "rules/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, OneQuoteIsDroppedAtEachEnd) {
  struct Case {
    const wchar_t* arguments;
    const wchar_t* path;
  } cases[] = {
      {L"\"C:\\Eigene Dateien\\Brief.doc\"", L"C:\\Eigene Dateien\\Brief.doc"},
      {L"C:\\Eigene Dateien\\Brief.doc", L"C:\\Eigene Dateien\\Brief.doc"},
      {L"\"C:\\Bücher\\Übersicht März.txt\"", L"C:\\Bücher\\Übersicht März.txt"},
      {L"\"C:\\a b\\x.txt\" \"C:\\a b\\y.txt\"", L"C:\\a b\\x.txt\" \"C:\\a b\\y.txt"},
      {L"\"C:\\halb", L"C:\\halb"},
      {L"C:\\halb\"", L"C:\\halb"},
      {L"\"\"C:\\x.txt\"\"", L"\"C:\\x.txt\""},
      {L"\"\"", L""},
      {L"\"", L""},
      {L"", L""},
  };
  // SentItemPath strips at most one quote from the front and one from the end. Two quoted paths
  // therefore come out as one path with quotes inside it, and a doubled pair keeps its inner
  // quotes.
  for (const auto& c : cases) EXPECT_EQ(SentItemPath(c.arguments), c.path) << c.arguments;
}

TEST(CommandLine, NotFoundMessageShowsThePathAsSent) {
  // The message puts the path first, exactly as SentItemPath returned it, and ends with a blank.
  EXPECT_EQ(NotFoundMessage(L"C:\\a b\\x.txt\" \"C:\\a b\\y.txt"),
            L"C:\\a b\\x.txt\" \"C:\\a b\\y.txt konnte nicht gefunden werden. ");
}
