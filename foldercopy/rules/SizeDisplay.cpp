/*
 * Formats a byte total for the list caption, grouping digits with the given thousands separator
 * and choosing byte, kilobyte or megabyte by fixed thresholds.
 */
#include "rules/SizeDisplay.h"

namespace {

constexpr std::uint64_t kKilo = 1024;
constexpr std::uint64_t kMega = kKilo * kKilo;
// Where the display changes unit: round numbers, not powers of two.
constexpr std::uint64_t kKiloFrom = 12000;
constexpr std::uint64_t kMegaFrom = 1300000;

std::wstring Grouped(std::uint64_t value, const std::wstring& thousands) {
  const std::wstring digits = std::to_wstring(value);
  std::wstring text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit whose remaining count is a multiple of three: 1234567
    // gives 1.234.567.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += thousands;
    text += digits[i];
  }
  return text;
}

}  // namespace

std::wstring SizeText(std::uint64_t bytes, const NumberSeparators& separators) {
  if (bytes < kKiloFrom) return Grouped(bytes, separators.thousands) + L" Byte";
  if (bytes < kMegaFrom)
    return Grouped(bytes / kKilo + (bytes % kKilo >= kKilo / 2 ? 1 : 0), separators.thousands) + L" KB";

  // Hundredths of a megabyte, rounded; split so that no product overflows.
  const std::uint64_t hundredths = bytes / kMega * 100 + (bytes % kMega * 100 + kMega / 2) / kMega;
  std::wstring text = Grouped(hundredths / 100, separators.thousands);
  if (const std::uint64_t fraction = hundredths % 100; fraction != 0) {
    text += separators.decimal;
    text += static_cast<wchar_t>(L'0' + fraction / 10);
    // The second decimal only when nonzero: 150 hundredths give "1,5", not "1,50".
    if (fraction % 10 != 0) text += static_cast<wchar_t>(L'0' + fraction % 10);
  }
  return text + L" MB";
}
