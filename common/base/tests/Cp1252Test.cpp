/*
 * Checks the conversion between Windows-1252 bytes and wide text in both directions.
 */
#include "base/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::wstring text = FromCp1252(all);
  // Each byte from 1 to 255 becomes exactly one wide character, and converting back gives the same
  // bytes.
  ASSERT_EQ(text.size(), all.size());
  EXPECT_EQ(ToCp1252(text), all);
}

TEST(Cp1252, MapsTheHighControlsAndLatin1) {
  EXPECT_EQ(FromCp1252("\x80\x9f\xfc"), L"\u20AC\u0178\u00FC");
  EXPECT_EQ(ToCp1252(L"Grüße €"), std::string("Gr\xfc\xdf"
                                              "e \x80"));
}

TEST(Cp1252, ReportsCharactersWithoutACode) {
  EXPECT_EQ(ToCp1252(L"Ω"), std::nullopt);
  EXPECT_EQ(ToCp1252(L"ok \u0100"), std::nullopt);
  // A character without a code yields nothing at all, not a partial string, while the empty text
  // yields an empty string.
  EXPECT_EQ(ToCp1252(L""), std::string());
}
