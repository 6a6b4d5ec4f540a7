/*
 * Holds the process-wide diagnostic sink and strict-names flag, and converts text between UTF-16
 * and UTF-8. Reports go to the sink if one is set, otherwise to the debugger's output with a line
 * break added.
 */
#include "ui/Diagnostics.h"

#include <windows.h>

namespace {

DiagnosticSink sink = nullptr;
bool strictNames = false;

}  // namespace

void SetDiagnosticSink(DiagnosticSink newSink) { sink = newSink; }

void ReportDiagnostic(const std::wstring& message) {
  if (sink) {
    sink(message);
    return;
  }
  OutputDebugStringW((message + L"\n").c_str());
}

void SetStrictControlNames(bool strict) { strictNames = strict; }
bool StrictControlNames() { return strictNames; }

std::string Utf8(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  // The first call only measures the size. Empty text measures 0 and gives an empty string.
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring FromUtf8(const char* text) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  // Length -1 makes the measured size include the terminating null, which the resize below removes
  // again. A failed conversion gives empty text.
  if (size <= 0) return {};
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
  wide.resize(static_cast<size_t>(size - 1));
  return wide;
}
