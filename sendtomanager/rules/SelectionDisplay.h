#pragma once
// The detail labels shown for the selected entry.
#include <optional>
#include <string>
#include <string_view>

// "Name: " and the entry text; a text longer than 18 characters is cut to its
// first 17 followed by "...", so that it fits the label. A character outside
// the 16-bit range counts once and is never cut in half.
std::wstring NameCaption(std::wstring_view entryText);

// A day of the calendar, in the user's local time.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// "Datum: dd.mm.yyyy" from the file's last change; "Datum: " alone when the
// date could not be read.
std::wstring DateCaption(const std::optional<CalendarDate>& lastChange);
