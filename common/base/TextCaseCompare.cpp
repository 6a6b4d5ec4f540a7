// Comparisons built on the case conversion alone, without the platform's
// headers, so that the native fuzzing build takes them as they are.
#include "base/TextCase.h"

bool ContainsIgnoringCase(std::wstring_view text, std::wstring_view part) {
  return UpperCase(text).find(UpperCase(part)) != std::wstring::npos;
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) { return UpperCase(a) == UpperCase(b); }
