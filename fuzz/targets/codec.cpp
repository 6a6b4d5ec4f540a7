// The Windows-1252 codec and the scrambler: what is allowed comes back
// unchanged, and what is refused is refused whole.
#include <cstdint>
#include <string>

#include "base/Cp1252.h"
#include "base/TextCrypt.h"
#include "support/FuzzInput.h"

namespace {

bool HasCode(wchar_t ch) { return ToCp1252(std::wstring(1, ch)).has_value(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every byte is a character, and the character gives its byte back.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::wstring decoded = FromCp1252(bytes);
  PROPERTY(decoded.size() == bytes.size());
  PROPERTY(ToCp1252(decoded) == bytes);

  // A text of characters with codes comes back unchanged; a refused one holds
  // a character without a code.
  const std::wstring text = WideText(data, size);
  if (auto encoded = ToCp1252(text)) {
    PROPERTY(encoded->size() == text.size());
    PROPERTY(FromCp1252(*encoded) == text);
  } else {
    bool withoutCode = false;
    for (wchar_t ch : text) withoutCode = withoutCode || !HasCode(ch);
    PROPERTY(withoutCode);
  }

  // Scrambling keeps the length, and scrambling again gives the text back
  // whenever both passes are allowed; printable ASCII always is.
  bool printable = true;
  for (wchar_t ch : text) printable = printable && ch >= 0x20 && ch <= 0x7E;
  const auto scrambled = ScrambleText(text, kSettingsKey);
  PROPERTY(scrambled || !printable);
  if (scrambled) {
    PROPERTY(scrambled->size() == text.size());
    const auto plain = ScrambleText(*scrambled, kSettingsKey);
    PROPERTY(plain || !printable);
    if (plain) PROPERTY(*plain == text);
  }
  return 0;
}
