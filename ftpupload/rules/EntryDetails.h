#pragma once
// The details shown for the selected entry of the remote list.
#include <cstdint>
#include <string>

// The letters of the attribute bits, each followed by a blank, without the
// blanks at the ends: 0x1 W, 0x2 H, 0x4 S, 0x10 D, 0x20 A, 0x80 N, 0x100 T,
// 0x800 C. A read-only archive file shows "W A".
std::wstring AttributeLetters(std::uint32_t attributes);

// The size in decimal, all 64 bits of it: files beyond 4 GB show their size.
std::wstring SizeText(std::uint64_t size);

// The file time as calendar fields without a time-zone conversion:
// weekday ("So" to "Sa"), day.month.year, " um ", hour:minute; only the
// minute has two digits ("Mo 4.3.2024 um 9:07"). File times beyond the
// calendar's range (from 2^63 on) give the empty text.
std::wstring FormatFileTime(std::uint64_t fileTime);
