/*
 * Small helpers on wide text. The character-aware ones step through the text with NextCodePoint,
 * which joins a high surrogate and the low surrogate after it into one code point and passes any
 * other unit, a lone surrogate too, through as it is.
 */
#include "base/Text.h"

#include <algorithm>

std::wstring CutAtNul(std::wstring_view text) { return std::wstring(text.substr(0, text.find(L'\0'))); }

namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at `i`, which moves past it.
char32_t NextCodePoint(std::wstring_view text, std::size_t& i) {
  const wchar_t unit = text[i++];
  if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
    const wchar_t low = text[i++];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
  }
  return static_cast<char32_t>(unit);
}

}  // namespace

std::size_t CharacterCount(std::wstring_view text) {
  std::size_t count = 0;
  // One count per NextCodePoint step, so a pair adds one and a lone surrogate also adds one.
  for (std::size_t i = 0; i < text.size(); ++count) NextCodePoint(text, i);
  return count;
}

std::wstring_view FirstCharacters(std::wstring_view text, std::size_t count) {
  std::size_t end = 0;
  // Stops after count steps or at the end; each step takes a whole pair, so end never lands
  // between its halves.
  for (std::size_t seen = 0; seen < count && end < text.size(); ++seen) NextCodePoint(text, end);
  return text.substr(0, end);
}

bool CodePointsBefore(std::wstring_view a, std::wstring_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = NextCodePoint(a, i);
    const char32_t y = NextCodePoint(b, j);
    // Comparing code points rather than units puts a pair (0x10000 and up) after U+E000..U+FFFF,
    // where a unit comparison would put it before them.
    if (x != y) return x < y;
  }
  // The texts agree up to the shorter one here: a comes first only if it ran out while b still has
  // characters, so equal texts give false.
  return i == a.size() && j < b.size();
}

std::wstring WithBackslash(std::wstring_view folder) {
  std::wstring result(folder);
  if (result.empty() || result.back() != L'\\') result += L'\\';
  return result;
}

bool AllDigits(std::wstring_view text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

std::wstring WithoutBackslash(std::wstring_view folder) {
  if (folder.ends_with(L'\\')) folder.remove_suffix(1);
  return std::wstring(folder);
}

std::wstring WithoutQuotes(std::wstring_view text) {
  if (text.starts_with(L'"')) text.remove_prefix(1);
  if (text.ends_with(L'"')) text.remove_suffix(1);
  return std::wstring(text);
}

std::wstring TrimBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  // Only U+0020 is trimmed; tabs stay.
  return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}

std::wstring ShellPathList(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (const std::wstring& path : paths) {
    const std::wstring whole = CutAtNul(path);
    // A path that is empty, or that starts with a NUL, is dropped, since an empty entry would end
    // the list.
    if (whole.empty()) continue;
    list += whole;
    list += L'\0';
  }
  // The closing NUL; an empty input gives a single NUL.
  list += L'\0';
  return list;
}
