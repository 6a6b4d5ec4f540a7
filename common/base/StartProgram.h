#pragma once
#include <string>

// Starts a command line in a normal window and does not wait for it; false
// when it cannot be started.
bool StartProgram(const std::wstring& commandLine);
