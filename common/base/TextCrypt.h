#pragma once
// A fixed-key obfuscation of short texts; the same call scrambles and
// unscrambles. It works on the Windows-1252 codes of the characters.
#include <optional>
#include <string>
#include <string_view>

// The key with which the FTP uploader keeps its settings.
inline constexpr wchar_t kSettingsKey[] = L"KHBRXQMN73920518";

// The scrambled text, or nothing when a character would leave the range
// 32..255 (or has no 1252 code at all): the caller then tells the user
// (ui/RefusedCharacters.h) and goes on with the empty text. The empty text
// gives the empty text. The key must not be empty.
std::optional<std::wstring> ScrambleText(std::wstring_view text, std::wstring_view key);
