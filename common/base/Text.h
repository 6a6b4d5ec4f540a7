#pragma once
// Small text helpers on plain values that every tool needs.
#include <string>
#include <string_view>

// The text before the first NUL character; registry values may carry one.
std::wstring CutAtNul(std::wstring_view text);

// The folder with one backslash at its end; the empty text gets one too.
std::wstring WithBackslash(std::wstring_view folder);

// The text without the blanks (U+0020) at its start and its end.
std::wstring TrimBlanks(std::wstring_view text);
