/*
 * Completes short date and time forms when a field is left, and decides whether the result passes
 * or is replaced or kept with a warning.
 */
#include "rules/DateTimeFields.h"

#include "base/Text.h"
#include "rules/DateTimeText.h"

namespace {

// The century that the fixed pivot gives a two-digit year.
std::wstring Century(std::wstring_view twoDigits) {
  // Only two digits from 50 to 99 give "19"; any other text, such as "7a" or "49", gives "20".
  const bool late = twoDigits.size() == 2 && twoDigits[0] >= L'5' && twoDigits[0] <= L'9' && twoDigits[1] >= L'0' &&
                    twoDigits[1] <= L'9';
  return late ? L"19" : L"20";
}

// Two characters, a point, two characters, a point and the rest.
std::wstring Joined(std::wstring_view day, std::wstring_view month, std::wstring_view year) {
  return std::wstring(day) + L'.' + std::wstring(month) + L'.' + std::wstring(year);
}

}  // namespace

std::wstring ExpandedDate(std::wstring_view text, int currentYear) {
  const auto firstPoint = text.find(L'.');
  const bool hasPoint = firstPoint != std::wstring_view::npos;
  // Examples with current year 2024: "01.02.99" becomes "01.02.1999", "01022004" becomes
  // "01.02.2004", "01.02" becomes "01.02.2024", "010299" becomes "01.02.1999" and "0102" becomes
  // "01.02.2024".
  if (text.size() == 8 && hasPoint)
    return Joined(text.substr(0, 2), text.substr(3, 2), Century(text.substr(6)) + std::wstring(text.substr(6)));
  if (text.size() == 8) return Joined(text.substr(0, 2), text.substr(2, 2), text.substr(4));
  if (text.size() == 5 && firstPoint == 2) return std::wstring(text) + L'.' + YearText(currentYear);
  if (text.size() == 6 && !hasPoint)
    return Joined(text.substr(0, 2), text.substr(2, 2), Century(text.substr(4)) + std::wstring(text.substr(4)));
  if (text.size() == 4 && !hasPoint) return Joined(text.substr(0, 2), text.substr(2, 2), YearText(currentYear));
  return std::wstring(text);
}

std::wstring ExpandedTime(std::wstring_view text) {
  if (text.size() != 6 || !AllDigits(text)) return std::wstring(text);
  return std::wstring(text.substr(0, 2)) + L':' + std::wstring(text.substr(2, 2)) + L':' + std::wstring(text.substr(4));
}

FieldCheck CheckDateField(std::wstring_view text, const CivilDate& today) {
  std::wstring expanded = ExpandedDate(text, today.year);
  // The empty text passes unchanged and leaves the refusal to PlanOk; any other unreadable text is
  // replaced by today's date.
  if (expanded.empty() || ReadDate(expanded)) return {std::move(expanded), L""};
  return {DateText(today), L"Die Änderungen am Datum sind fehlerhaft oder unvollständig.    "};
}

FieldCheck CheckTimeField(std::wstring_view text) {
  std::wstring expanded = ExpandedTime(text);
  // Only six digits are expanded, so "1230" stays as typed and fails, because its single part has
  // more than two digits.
  if (ReadTime(expanded)) return {std::move(expanded), L""};
  return {std::wstring(text), L"Die Änderungen an der Uhrzeit sind fehlerhaft oder unvollständig.    "};
}
