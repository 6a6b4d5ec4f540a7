// Letter case for the native fuzzing build: the C library's tables of a UTF-8
// locale stand in for Windows' own, which the programs use.
#include <locale.h>
#include <wctype.h>

#include "base/TextCase.h"

namespace {

locale_t Utf8() {
  static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

}  // namespace

std::wstring LowerCase(std::wstring_view text) {
  std::wstring result(text);
  for (wchar_t& ch : result) ch = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(ch), Utf8()));
  return result;
}

std::wstring UpperCase(std::wstring_view text) {
  std::wstring result(text);
  for (wchar_t& ch : result) ch = static_cast<wchar_t>(towupper_l(static_cast<wint_t>(ch), Utf8()));
  return result;
}
