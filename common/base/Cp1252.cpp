/*
 * Converts between wide text and Windows-1252 bytes. Codes below 0x80 and from 0xA0 to 0xFF keep
 * their value, and the 32 codes between them go through one table used in both directions.
 */
#include "base/Cp1252.h"

#include <array>

namespace {

// Characters of the codes 0x80 to 0x9F; the rest of 1252 equals Latin-1.
constexpr std::array<wchar_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<unsigned char> ByteOf(wchar_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  // A linear search of the table: the character at index i is byte 0x80 + i, so 0x20AC at index 0
  // gives 0x80.
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == ch) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ToCp1252(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (wchar_t ch : text) {
    auto byte = ByteOf(ch);
    // One character without a code fails the whole text instead of producing a partial result.
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

std::wstring FromCp1252(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    // The cast to unsigned comes first because char may be signed, which would make bytes from
    // 0x80 negative.
    auto byte = static_cast<unsigned char>(c);
    text.push_back(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : static_cast<wchar_t>(byte));
  }
  return text;
}
