/*
 * Checks how a raw command line yields its file type and which types count as system types.
 */
#include "rules/CommandLine.h"

#include <gtest/gtest.h>

// The type is the last three characters before a closing quote, dot included: ".js" from
// skript.js. With several files, the last file decides. A shorter line gives all of it, and a lone
// quote gives nothing.
TEST(CommandLine, FileTypeIsTheLastThreeCharactersBeforeAnyClosingQuote) {
  struct Case {
    const wchar_t* commandLine;
    const wchar_t* type;
  } cases[] = {
      {L"\"C:\\Eigene Dateien\\Brief.doc\"", L"doc"},
      {L"C:\\Eigene Dateien\\Brief.doc", L"doc"},
      {L"C:\\bild.jpeg", L"peg"},
      {L"C:\\skript.js", L".js"},
      {L"\"C:\\a b\\notiz.txt\" \"C:\\a b\\Bericht.pdf\"", L"pdf"},
      {L"C:\\liesmich.txt C:\\ÜBER.DOC", L"DOC"},
      {L"ab\"", L"ab"},
      {L"ab", L"ab"},
      {L"\"", L""},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(FileTypeOfCommandLine(c.commandLine), c.type) << c.commandLine;
}

// The match ignores case but needs exactly the three letters; a dot, a space or "sys" fails.
TEST(CommandLine, SystemFileTypesInAnyCase) {
  for (const wchar_t* type : {L"EXE", L"exe", L"Com", L"dLL", L"bin"}) EXPECT_TRUE(IsSystemFileType(type)) << type;
  for (const wchar_t* type : {L"txt", L"ex", L"exe ", L".exe", L"sys", L""})
    EXPECT_FALSE(IsSystemFileType(type)) << type;
}
