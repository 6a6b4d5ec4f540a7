/*
 * Splits an optional decimal port off after the first colon of the typed server name, and falls
 * back to the whole text with port 0.
 */
#include "rules/ServerAddress.h"

#include "base/Text.h"

ServerAddress SplitServerAddress(std::wstring_view serverName) {
  const ServerAddress whole{std::wstring(serverName), 0};
  const auto colon = serverName.find(L':');
  if (colon == std::wstring_view::npos || colon == 0) return whole;
  const std::wstring_view digits = serverName.substr(colon + 1);
  if (digits.empty() || digits.size() > 5) return whole;
  // With a second colon, the text after the first one holds a colon, so it fails this test.
  if (!AllDigits(digits)) return whole;
  long port = 0;
  // At most five digits keep the value under 100000, so it cannot overflow; 65536 to 99999 are
  // refused next.
  for (wchar_t c : digits) port = port * 10 + (c - L'0');
  if (port < 1 || port > 65535) return whole;
  return {std::wstring(serverName.substr(0, colon)), static_cast<std::uint16_t>(port)};
}
