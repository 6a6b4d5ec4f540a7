/*
 * Checks two functions. CompletedName fills a closing asterisk in the name field from the item's
 * current path, and IsAllowedFileName decides whether a name may be given at Ok.
 */
#include "rules/NameField.h"

#include <gtest/gtest.h>

TEST(NameField, AClosingAsteriskTakesTheLastThreeCharactersOfThePath) {
  struct Case {
    const wchar_t* name;
    const wchar_t* currentPath;
    const wchar_t* completed;
  } cases[] = {
      {L"Bericht.*", L"C:\\Texte\\brief.txt", L"Bericht.txt"},
      {L"Bericht.*", L"C:\\Texte\\seite.html", L"Bericht.tml"},
      {L"Bericht*", L"C:\\Texte\\brief.txt", L"Berichttxt"},
      {L"*", L"C:\\Texte\\brief.txt", L"txt"},
      {L"Be*richt", L"C:\\Texte\\brief.txt", L"Be*richt"},
      {L"Bericht.**", L"C:\\Texte\\brief.txt", L"Bericht.*txt"},
      {L"Bericht.txt", L"C:\\Texte\\brief.doc", L"Bericht.txt"},
      {L"x.*", L"ab", L"x.ab"},
      {L"", L"C:\\Texte\\brief.txt", L""},
  };
  // Only a final asterisk is replaced. It becomes the last three characters of the whole path,
  // whatever the length of the extension, so "seite.html" gives "tml". A path shorter than three
  // characters is taken whole.
  for (const auto& c : cases) EXPECT_EQ(CompletedName(c.name, c.currentPath), c.completed) << c.name;
}

TEST(NameField, NamesThatWindowsWouldRefuseOrChange) {
  for (const wchar_t* name : {L"Brief.doc", L"Über uns.txt", L"a", L".profil", L"..x", L"a.b.c", L"Bericht-2004.doc",
                              L"x~1", L"#1 [neu] (2).txt"})
    EXPECT_TRUE(IsAllowedFileName(name)) << name;
  // Besides the forbidden characters, a trailing point or blank and control characters such as tab
  // and newline are refused. A drive prefix fails because of its colon.
  for (const wchar_t* name : {L"", L".", L"..", L"a\\b.txt", L"..\\b.txt", L"a/b", L"C:b", L"a*.txt", L"wer?",
                              L"\"zitat\"", L"<a>", L"a|b", L"Brief.", L"Brief ", L"tab\tname", L"zeile\n"})
    EXPECT_FALSE(IsAllowedFileName(name)) << name;
}
