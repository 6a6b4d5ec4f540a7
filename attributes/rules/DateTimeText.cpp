/*
 * Formats dates and times for the fields and reads them back. Reading splits the text at the
 * separators into numbers, then checks their ranges against the calendar and the clock.
 */
#include "rules/DateTimeText.h"

#include <vector>

#include "base/Text.h"

namespace {

std::wstring TwoDigits(int value) {
  // Only the last two digits are kept, e.g. 5 gives "05" and 123 gives "23".
  return {static_cast<wchar_t>(L'0' + value / 10 % 10), static_cast<wchar_t>(L'0' + value % 10)};
}

// The numbers between the separators, each of `minDigits` to `maxDigits`
// digits; nothing when a part is of another kind.
std::optional<std::vector<int>> Numbers(std::wstring_view text, wchar_t separator, std::size_t minDigits,
                                        std::size_t maxDigits) {
  std::vector<int> numbers;
  for (;;) {
    const auto end = text.find(separator);
    const std::wstring_view part = text.substr(0, end);
    // An empty part, as in "12:" or "1..2", is shorter than minDigits, so the whole text is
    // refused.
    if (part.size() < minDigits || part.size() > maxDigits || !AllDigits(part)) return std::nullopt;
    int value = 0;
    // With at most four digits per part, the value stays far below the int limit.
    for (wchar_t c : part) value = value * 10 + (c - L'0');
    numbers.push_back(value);
    if (end == std::wstring_view::npos) return numbers;
    text.remove_prefix(end + 1);
  }
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be in 1 to 12; ReadDate checks it before calling this.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::wstring YearText(int year) {
  std::wstring text = std::to_wstring(year);
  // Example: 800 becomes "0800", while 12345 keeps all five digits.
  if (text.size() < 4) text.insert(0, 4 - text.size(), L'0');
  return text;
}

std::wstring DateText(const CivilDate& date) {
  return TwoDigits(date.day) + L'.' + TwoDigits(date.month) + L'.' + YearText(date.year);
}

std::wstring TimeText(const TimeOfDay& time) {
  return TwoDigits(time.hour) + L':' + TwoDigits(time.minute) + L':' + TwoDigits(time.second);
}

std::optional<CivilDate> ReadDate(std::wstring_view text) {
  // The fixed points at positions 2 and 5 together with the length 10 force a two-digit day and
  // month and a four-digit year. "29.02.2023" is still refused, because 2023 is not a leap year.
  if (text.size() != 10 || text[2] != L'.' || text[5] != L'.') return std::nullopt;
  const auto numbers = Numbers(text, L'.', 2, 4);
  if (!numbers || numbers->size() != 3) return std::nullopt;
  const CivilDate date{(*numbers)[2], (*numbers)[1], (*numbers)[0]};
  if (date.year < kFirstFileTimeYear || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

std::optional<TimeOfDay> ReadTime(std::wstring_view text) {
  const auto numbers = Numbers(text, L':', 1, 2);
  if (!numbers || numbers->size() < 2 || numbers->size() > 3) return std::nullopt;
  // Example: "7:05" reads as 07:05:00.
  const TimeOfDay time{(*numbers)[0], (*numbers)[1], numbers->size() == 3 ? (*numbers)[2] : 0};
  if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
  return time;
}
