#pragma once
#include <string>

// Shell special folders by CSIDL number (0 Desktop, 9 Send To, 17 drives,
// 26 application data, 38 Program Files); empty if the system has none.
std::wstring GetSpecialFolder(int csidl);
