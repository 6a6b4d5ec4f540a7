#pragma once
// The size total as the file list shows it: bytes up to 11999, then whole
// kilobytes, from 1300000 on megabytes with up to two decimals.
#include <cstdint>
#include <string>

// The user's separators for thousands and decimals.
struct NumberSeparators {
  std::wstring thousands;
  std::wstring decimal;
};

inline const NumberSeparators kGermanSeparators{L".", L","};

// 5000 gives "5.000 Byte", 20480 "20 KB", 1300000 "1,24 MB" (German).
// Values round to the nearest unit, halves up; trailing zero decimals and a
// then lonely decimal separator are left out ("2 MB"). 0 gives "0 Byte".
std::wstring SizeText(std::uint64_t bytes, const NumberSeparators& separators);
