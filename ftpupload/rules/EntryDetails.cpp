/*
 * Turns raw entry data into the texts of the details labels: attribute letters, a decimal size,
 * and a 100-ns tick time since 1601 shown as a German weekday, date and time of day.
 */
#include "rules/EntryDetails.h"

#include <string_view>

std::wstring AttributeLetters(std::uint32_t attributes) {
  struct Letter {
    std::uint32_t bit;
    std::wstring_view text;
  };
  static constexpr Letter kLetters[] = {
      {0x1, L"W "},  {0x2, L"H "},  {0x4, L"S "},   {0x10, L"D "},
      {0x20, L"A "}, {0x80, L"N "}, {0x100, L"T "}, {0x800, L"C"},
  };
  std::wstring letters;
  // Letters appear in table order with a blank after each; e.g. 0x21 gives "W A " and then, after
  // trimming, "W A". No matching bit gives an empty text.
  for (const auto& letter : kLetters)
    if (attributes & letter.bit) letters += letter.text;
  while (letters.ends_with(L' ')) letters.pop_back();
  return letters;
}

std::wstring SizeText(std::uint64_t size) { return std::to_wstring(size); }

namespace {

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

// The date of a day counted from 1 January 1970 (proleptic Gregorian).
CivilDate DateOfDay(std::int64_t daysSince1970) {
  const std::int64_t z = daysSince1970 + 719468;  // days since 1 March of year 0
  // Subtracting 146096 first makes the division round down for negative days, so days before
  // 0000-03-01 land in the right 400-year era.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Year within the era, with March as the first month; e.g. day 0 gives z 719468, era 4, dayOfEra
  // 135080 and yearOfEra 369.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  // For day 0 this gives 135080 - 134774 = 306, and shiftedMonth becomes 1532 / 153 = 10.
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March is 0
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February belong to the next calendar year, so day 0 gives 369 + 1600 + 1 = 1970
  // with month 1 and day 1.
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::wstring FormatFileTime(std::uint64_t fileTime) {
  static constexpr const wchar_t* kWeekdays[] = {L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"};
  constexpr std::uint64_t kTicksPerMinute = 600'000'000;
  constexpr std::int64_t kDaysFrom1601To1970 = 134774;
  // Tick values at or above 2^63 give an empty text instead of overflowing the signed day count.
  if (fileTime >= (std::uint64_t{1} << 63)) return {};

  // Seconds and smaller parts are cut off, not rounded.
  const std::uint64_t minutes = fileTime / kTicksPerMinute;
  const auto days = static_cast<std::int64_t>(minutes / 1440);
  const auto minuteOfDay = static_cast<int>(minutes % 1440);
  const CivilDate date = DateOfDay(days - kDaysFrom1601To1970);
  // For 1 January 1970, days is 134774 and (134774 + 1) % 7 = 4, which is "Do". The result reads
  // "Do 1.1.1970 um 0:00".
  const int weekday = static_cast<int>((days + 1) % 7);  // 1 January 1601 was a Monday

  const int minute = minuteOfDay % 60;
  // Day, month and hour have no leading zero; only the minute is padded, so 9:05 shows as "9:05".
  return std::wstring(kWeekdays[weekday]) + L' ' + std::to_wstring(date.day) + L'.' + std::to_wstring(date.month) +
         L'.' + std::to_wstring(date.year) + L" um " + std::to_wstring(minuteOfDay / 60) + L':' +
         (minute < 10 ? L"0" : L"") + std::to_wstring(minute);
}
