#include "base/Text.h"

std::wstring CutAtNul(std::wstring_view text) { return std::wstring(text.substr(0, text.find(L'\0'))); }

std::wstring WithBackslash(std::wstring_view folder) {
  std::wstring result(folder);
  if (result.empty() || result.back() != L'\\') result += L'\\';
  return result;
}

std::wstring TrimBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}
