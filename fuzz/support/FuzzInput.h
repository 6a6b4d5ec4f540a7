#pragma once
// What the fuzz targets make of the fuzzer's bytes, and how they fail.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The bytes read as UTF-8 into UTF-16 code units, as the programs hold text,
// so that the seeds are readable text. Any three-byte form gives its unit,
// lone surrogates included; four-byte forms give a surrogate pair; a byte that
// starts no form stands for the character of its own value.
inline std::wstring WideText(const std::uint8_t* data, std::size_t size) {
  std::wstring text;
  std::size_t i = 0;
  auto follows = [&](std::size_t n) {
    for (std::size_t k = 1; k <= n; ++k)
      if (i + k >= size || (data[i + k] & 0xC0) != 0x80) return false;
    return true;
  };
  while (i < size) {
    const std::uint8_t lead = data[i];
    if (lead >= 0xC2 && lead < 0xE0 && follows(1)) {
      text.push_back(static_cast<wchar_t>((lead & 0x1F) << 6 | (data[i + 1] & 0x3F)));
      i += 2;
    } else if (lead >= 0xE0 && lead < 0xF0 && follows(2)) {
      text.push_back(static_cast<wchar_t>((lead & 0x0F) << 12 | (data[i + 1] & 0x3F) << 6 | (data[i + 2] & 0x3F)));
      i += 3;
    } else if (lead >= 0xF0 && lead < 0xF5 && follows(3)) {
      const std::uint32_t point = (lead & 0x07u) << 18 | (data[i + 1] & 0x3Fu) << 12 | (data[i + 2] & 0x3Fu) << 6 |
                                  (data[i + 3] & 0x3Fu);
      if (point >= 0x10000 && point <= 0x10FFFF) {
        text.push_back(static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10)));
        text.push_back(static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
      } else {
        text.push_back(static_cast<wchar_t>(0xFFFD));
      }
      i += 4;
    } else {
      text.push_back(static_cast<wchar_t>(lead));
      i += 1;
    }
  }
  return text;
}

// The text's lines, split at each line feed; the piece after the last one
// is a line too, so there is always at least one.
inline std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::wstring::size_type start = 0;
  for (;;) {
    const auto end = text.find(L'\n', start);
    lines.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) return lines;
    start = end + 1;
  }
}

// A property the parser must keep; a broken one is a finding.
#define PROPERTY(condition)                                                   \
  do {                                                                        \
    if (!(condition)) {                                                       \
      std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                           \
    }                                                                         \
  } while (false)

// Whether `part` is a piece of `whole` (anywhere in it).
inline bool IsPieceOf(std::wstring_view part, std::wstring_view whole) {
  return part.empty() || whole.find(part) != std::wstring_view::npos;
}
