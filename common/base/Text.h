#pragma once
// Small text helpers on plain values that every tool needs.
#include <string>
#include <string_view>
#include <vector>

// The text before the first NUL character; registry values may carry one.
std::wstring CutAtNul(std::wstring_view text);

// Characters, not 16-bit units: where wchar_t is 16 bits wide a character
// beyond them is a pair of surrogates, which these count, cut and compare
// as one, so that the results do not depend on the width of wchar_t.

// How many characters the text holds.
std::size_t CharacterCount(std::wstring_view text);

// The first `count` characters of the text, or all of it; never half a pair.
std::wstring_view FirstCharacters(std::wstring_view text, std::size_t count);

// Whether `a` comes before `b` in the order of the characters' code points.
bool CodePointsBefore(std::wstring_view a, std::wstring_view b);

// The folder with one backslash at its end; the empty text gets one too.
std::wstring WithBackslash(std::wstring_view folder);

// True if every character is one of the digits 0 to 9 (the empty text too).
bool AllDigits(std::wstring_view text);

// The folder without the one backslash at its end, where it has one.
std::wstring WithoutBackslash(std::wstring_view folder);

// The text without one double quote at its start and one at its end, where
// it has them.
std::wstring WithoutQuotes(std::wstring_view text);

// The text without the blanks (U+0020) at its start and its end.
std::wstring TrimBlanks(std::wstring_view text);

// Paths as the shell's file operation takes them: each followed by a NUL, and
// one more NUL at the end. Each path is cut at a NUL of its own and empty
// paths are left out, so that no path can end the list early or smuggle in
// another one.
std::wstring ShellPathList(const std::vector<std::wstring>& paths);
