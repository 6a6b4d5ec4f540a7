#include "base/TextCrypt.h"

#include <gtest/gtest.h>

#include "base/Cp1252.h"

TEST(TextCrypt, PrintableAsciiRoundTripsThroughTheUpperHalf) {
  for (const std::wstring plain : {L"ftp.example.com", L"/htdocs/upload", L"user", L"p@ss word!~ {}|",
                                   L" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefg"}) {
    auto scrambled = ScrambleText(plain, kSettingsKey);
    ASSERT_TRUE(scrambled) << plain;
    ASSERT_EQ(scrambled->size(), plain.size()) << plain;
    auto bytes = ToCp1252(*scrambled);
    ASSERT_TRUE(bytes);
    for (char b : *bytes) EXPECT_GE(static_cast<unsigned char>(b), 0x80) << plain;
    EXPECT_EQ(ScrambleText(*scrambled, kSettingsKey), plain);
  }
}

TEST(TextCrypt, EachCharacterIsXoredWithTheCyclicKeyPlus96) {
  // 'A' (0x41) with 'K' (0x4B): (0x4B + 0x60) ^ 0x41 = 0xEA; the 17th
  // character meets the first key character again.
  std::wstring plain(17, L'A');
  auto bytes = ToCp1252(ScrambleText(plain, kSettingsKey).value());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xEA);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[16]), 0xEA);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), (('H' + 0x60) ^ 'A'));
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[15]), (('8' + 0x60) ^ 'A'));
}

TEST(TextCrypt, EmptyTextGivesEmptyText) { EXPECT_EQ(ScrambleText(L"", kSettingsKey), L""); }

TEST(TextCrypt, AForbiddenCharacterRefusesTheWholeText) {
  // The letters of the key plus 96 lie in 0xA0..0xBF, its digits in
  // 0x80..0x9F: U+00AB is refused at key positions 1-8 and taken at 9-16.
  EXPECT_EQ(ScrambleText(std::wstring(8, L'x') + L"\u00AB", kSettingsKey).value().size(), 9u);
  EXPECT_EQ(ScrambleText(std::wstring(48, L'x') + L"\u00AB" + L"tail", kSettingsKey), std::nullopt);
}

TEST(TextCrypt, AControlCharacterScramblesButIsRefusedOnTheWayBack) {
  auto scrambled = ScrambleText(L"a\tb", kSettingsKey);
  ASSERT_TRUE(scrambled);
  EXPECT_EQ(scrambled->size(), 3u);
  EXPECT_EQ(ScrambleText(*scrambled, kSettingsKey), std::nullopt);
}

TEST(TextCrypt, CharactersWithoutA1252CodeAreRefused) { EXPECT_EQ(ScrambleText(L"Ω", kSettingsKey), std::nullopt); }
