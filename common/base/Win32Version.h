#pragma once
#include <string>

// "Windows 16bit mit 32bit-Erweiterung", "95", "98", "ME", "NT" or "ERR".
std::wstring WindowsVersionText(unsigned long platformId, unsigned long minorVersion);

// The text above for the running system.
std::wstring GetWindowsVersion();
