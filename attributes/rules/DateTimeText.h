#pragma once
// The date and time of the item's last change as the fields show them, and
// the numbers read back from the fields.
#include <optional>
#include <string>
#include <string_view>

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CivilDate&) const = default;
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const TimeOfDay&) const = default;
};

// File times start in 1601; an earlier date cannot be written.
inline constexpr int kFirstFileTimeYear = 1601;

// The year with at least four digits, zeros before it.
std::wstring YearText(int year);

// "dd.mm.yyyy"; a file time beyond the year 9999 shows all its digits.
std::wstring DateText(const CivilDate& date);

// "hh:mm:ss", 24-hour clock.
std::wstring TimeText(const TimeOfDay& time);

// The date of a text in the full form dd.mm.yyyy: two-digit day and month
// and a four-digit year from 1601 on, separated by points, naming a day of
// the Gregorian calendar. Nothing for any other text.
std::optional<CivilDate> ReadDate(std::wstring_view text);

// The time of a text h:m:s or h:m, each part of one or two digits, hours
// 0 to 23, minutes and seconds 0 to 59; missing seconds count as 0. The
// parts are read between the colons, so that the time written is the time
// shown. Nothing for any other text.
std::optional<TimeOfDay> ReadTime(std::wstring_view text);
