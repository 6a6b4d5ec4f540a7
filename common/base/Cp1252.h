#pragma once
// Wide text <-> Windows-1252 bytes. Used wherever bytes must be exactly the
// 1252 codes: the scrambler and files that we write byte by byte.
#include <optional>
#include <string>
#include <string_view>

// The 1252 bytes of the text; nothing when a character has no 1252 code.
std::optional<std::string> ToCp1252(std::wstring_view text);

// Every byte maps to one character (the five unassigned codes map to the
// C1 control of the same value, as Windows does).
std::wstring FromCp1252(std::string_view bytes);
