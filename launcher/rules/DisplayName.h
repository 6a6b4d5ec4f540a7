#pragma once
// The name under which a program is listed, from its version resource.
#include <string>
#include <string_view>

// Programs found in Explorer's Open-With list prefer the product name;
// stored, favourite and browsed programs prefer the file description.
enum class DisplayNameOrder { ProductNameFirst, DescriptionFirst };

// The first non-empty source in the given order, else the file name without
// its four-character extension (a name without one is kept whole).
std::wstring DisplayName(DisplayNameOrder order, std::wstring_view productName, std::wstring_view fileDescription,
                         std::wstring_view fileName);

// The user's own name for the program replaces the display name unless it is empty.
std::wstring Renamed(std::wstring_view displayName, std::wstring_view renameValue);

// Components of the operating system, which the Open-With list and the stored
// links do not offer: the name holds "Betriebssystem Microsoft", case ignored.
bool IsExcludedSystemProgram(std::wstring_view displayName);
