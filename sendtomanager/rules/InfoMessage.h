#pragma once
// The information message that a start with "/info" shows instead of the window.
#include <string>
#include <string_view>

inline constexpr wchar_t kInfoTitle[] = L"Informationen für Tessavin";

// Only the argument text "/info" itself, in this letter case and with nothing
// before or after it, asks for the message.
bool IsInfoSwitch(std::wstring_view argumentText);

// Four paragraphs: the first two run on in one, line feeds part the others.
std::wstring InfoMessage();
