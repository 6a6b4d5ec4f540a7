/*
 * Tests ScrambleText. Scrambling twice gives back the text, scrambling keeps the length, and
 * printable ASCII becomes Windows-1252 bytes of 0x80 or more. Any character it refuses, in either
 * direction, gives empty text and exactly one German database-error message.
 */
#include "TextCrypt.h"

#include <gtest/gtest.h>

#include "Cp1252.h"
#include "ScriptedPrompts.h"

TEST(TextCrypt, PrintableAsciiRoundTripsThroughTheUpperHalf) {
  ScriptedPrompts prompts;
  // The last text runs through the printable codes from space to 'g' in order, so many characters
  // meet many key positions.
  for (const std::wstring plain : {L"ftp.example.com", L"/htdocs/upload", L"user", L"p@ss word!~ {}|",
                                   L" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefg"}) {
    std::wstring scrambled = ScrambleText(plain, kSettingsKey, prompts);
    ASSERT_EQ(scrambled.size(), plain.size()) << plain;
    auto bytes = ToCp1252(scrambled);
    ASSERT_TRUE(bytes);
    for (char b : *bytes) EXPECT_GE(static_cast<unsigned char>(b), 0x80) << plain;
    // Scrambling the scrambled text again gives back the plain text, because the same XOR applied
    // twice cancels out.
    EXPECT_EQ(ScrambleText(scrambled, kSettingsKey, prompts), plain);
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(TextCrypt, EachCharacterIsXoredWithTheCyclicKeyPlus96) {
  // 'A' (0x41) with 'K' (0x4B): (0x4B + 0x60) ^ 0x41 = 0xEA; the 17th
  // character meets the first key character again.
  std::wstring plain(17, L'A');
  auto bytes = ToCp1252(ScrambleText(plain, kSettingsKey));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xEA);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[16]), 0xEA);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), (('H' + 0x60) ^ 'A'));
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[15]), (('8' + 0x60) ^ 'A'));
}

TEST(TextCrypt, EmptyTextGivesEmptyTextSilently) {
  ScriptedPrompts prompts;
  EXPECT_EQ(ScrambleText(L"", kSettingsKey, prompts), L"");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(TextCrypt, AForbiddenCharacterShowsOneMessageAndGivesEmptyText) {
  // The letters of the key plus 96 lie in 0xA0..0xBF, its digits in
  // 0x80..0x9F: U+00AB is refused at key positions 1-8 and taken at 9-16.
  ScriptedPrompts prompts;
  // Nine characters put U+00AB at key position 9, where it is accepted: the result keeps all nine
  // characters and shows no message.
  EXPECT_EQ(ScrambleText(std::wstring(8, L'x') + L"\u00AB", kSettingsKey, prompts).size(), 9u);
  EXPECT_TRUE(prompts.messages.empty());

  // U+00AB sits at index 48, and 48 mod 16 = 0 puts it on key position 1, where it is refused. The
  // text after it is lost as well, since the whole result is empty.
  EXPECT_EQ(ScrambleText(std::wstring(48, L'x') + L"\u00AB" + L"tail", kSettingsKey, prompts), L"");
  // The message list was empty before this call, so exactly one message came from it.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            L"Der Datensatz wurde nicht gespeichert, weil unerlaubte Zeichen eingefügt wurden. \n"
            L"Bitte entfernen Sie die Zeichen (Sonderzeichen) und speichern sie noch einmal. ");
  EXPECT_EQ(prompts.messages[0].title, L" Datenbankfehler");
  EXPECT_EQ(prompts.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

TEST(TextCrypt, AControlCharacterScramblesButIsRefusedOnTheWayBack) {
  ScriptedPrompts prompts;
  // The tab scrambles without complaint; the refusal only comes when the scrambled text is
  // scrambled back.
  std::wstring scrambled = ScrambleText(L"a\tb", kSettingsKey, prompts);
  EXPECT_EQ(scrambled.size(), 3u);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(ScrambleText(scrambled, kSettingsKey, prompts), L"");
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST(TextCrypt, CharactersWithoutA1252CodeAreRefused) {
  ScriptedPrompts prompts;
  // Omega has no Windows-1252 byte, so it is refused with one message and empty text.
  EXPECT_EQ(ScrambleText(L"Ω", kSettingsKey, prompts), L"");
  EXPECT_EQ(prompts.messages.size(), 1u);
}
