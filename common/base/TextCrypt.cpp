/*
 * XORs each Windows-1252 byte with its key byte plus 96 and converts the result back to text.
 * Applying the same XOR twice restores the original, which is why one call both scrambles and
 * unscrambles.
 */
#include "base/TextCrypt.h"

#include "base/Cp1252.h"

std::optional<std::wstring> ScrambleText(std::wstring_view text, std::wstring_view key) {
  if (text.empty()) return std::wstring();
  auto bytes = ToCp1252(text);
  auto keyBytes = ToCp1252(key);
  if (!bytes || !keyBytes || keyBytes->empty()) return std::nullopt;
  std::string scrambled;
  scrambled.reserve(bytes->size());
  for (size_t i = 0; i < bytes->size(); ++i) {
    int t = static_cast<unsigned char>((*bytes)[i]);
    // i % size repeats the key for texts longer than it.
    int k = static_cast<unsigned char>((*keyBytes)[i % keyBytes->size()]);
    // Key byte 65 with text byte 97 gives (65 + 96) ^ 97 = 161 ^ 97 = 192; a result below 32 or
    // above 255 ends the whole call with nothing.
    int c = (k + 96) ^ t;
    if (c < 32 || c > 255) return std::nullopt;
    scrambled.push_back(static_cast<char>(c));
  }
  return FromCp1252(scrambled);
}
