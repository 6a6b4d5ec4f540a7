#pragma once
// Mistakes in how a program uses its forms: a control name that the form's
// table does not hold, a handler that throws. A program writes them to the
// debugger's output and goes on; the test programs make them fail the test
// (testing/TestDiagnostics.h).
#include "ui/WindowLayer.h"

#include <stdexcept>
#include <string>

// Where reports go instead of the debugger's output; nullptr restores it.
using DiagnosticSink = void (*)(const std::wstring& message);
void SetDiagnosticSink(DiagnosticSink sink);
void ReportDiagnostic(const std::wstring& message);

// With strict names, an unknown control name throws UnknownControl at once
// instead of being reported.
void SetStrictControlNames(bool strict);
bool StrictControlNames();

class UnknownControl : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Wide text for an exception's message and back, as UTF-8.
std::string Utf8(const std::wstring& text);
std::wstring FromUtf8(const char* text);
