#pragma once
// In the test programs the window layer fails loudly: an unknown control name
// throws, and every other report is kept. A test that ends with reports it
// has not taken fails. A program end that a test watched is forgotten when
// the test ends.
#include <string>
#include <vector>

// Called once by the test programs' main.
void InstallTestDiagnostics();

// The reports since the last call, which the test thereby expects.
std::vector<std::wstring> TakeDiagnostics();
