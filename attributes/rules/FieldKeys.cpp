/*
 * Decides, for each key typed into the name, date and time fields, which character the field takes
 * and whether Enter moves on.
 */
#include "rules/FieldKeys.h"

#include <string_view>

namespace {

FieldKey Replaced(wchar_t typed, wchar_t from, wchar_t to) {
  // Enter is swallowed (key 0), so the field never receives the carriage return; it only sets
  // moveOn.
  if (typed == kEnterKey) return {0, true};
  return {typed == from ? to : typed, false};
}

}  // namespace

FieldKey NameFieldKey(wchar_t typed) {
  // The asterisk is not in this list, so it reaches the field for CompletedName.
  constexpr std::wstring_view kDiscarded = L"/\\:?\"<>|-";
  if (typed == kEnterKey) return {0, true};
  return {kDiscarded.find(typed) == std::wstring_view::npos ? typed : L'\0', false};
}

FieldKey DateFieldKey(wchar_t typed) { return Replaced(typed, L',', L'.'); }

FieldKey TimeFieldKey(wchar_t typed) { return Replaced(typed, L',', L':'); }
