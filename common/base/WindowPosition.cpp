/*
 * Parses a saved window edge and chooses between that edge and a centred one.
 */
#include "base/WindowPosition.h"

#include <limits>

int StoredPosition(std::wstring_view text) {
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);
  if (text.empty()) return 0;
  long long value = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return 0;
    value = value * 10 + (c - L'0');
    // Checked after each digit, so the value never leaves the int range; "-2147483648" also gives
    // 0.
    if (value > std::numeric_limits<int>::max()) return 0;
  }
  return static_cast<int>(negative ? -value : value);
}

int CentredOrStored(int stored, int screenExtent, int windowExtent) {
  // Screen 1001 and window 301 give 500 - 150 = 350, each half rounded down first.
  return stored != 0 ? stored : screenExtent / 2 - windowExtent / 2;
}
