#pragma once
// Case conversion with the platform's own tables, so that umlauts and other
// letters beyond ASCII change case as Windows compares them.
#include <string>
#include <string_view>

std::wstring LowerCase(std::wstring_view text);
std::wstring UpperCase(std::wstring_view text);

// Whether the text holds the part, case ignored.
bool ContainsIgnoringCase(std::wstring_view text, std::wstring_view part);

// Whether the texts are equal, case ignored.
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);
