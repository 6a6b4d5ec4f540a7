#pragma once
#include <string>

// The Windows folder and the system folder as the system reports them.
std::wstring GetWindowsFolder();
std::wstring GetSystemFolder();
