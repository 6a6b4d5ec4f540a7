#pragma once
// The date and time fields complete short forms when they are left, and
// warn about what is still no date or time.
#include <string>
#include <string_view>

#include "rules/DateTimeText.h"

// Short dates completed to dd.mm.yyyy: dd.mm.yy, ddmmyyyy, dd.mm, ddmmyy and
// ddmm. Two-digit years 50 to 99 are 1950 to 1999, 00 to 49 are 2000 to
// 2049; forms without a year take the current one. The form is told by the
// length and by whether the text holds a point; anything else stays as it is.
std::wstring ExpandedDate(std::wstring_view text, int currentYear);

// Six digits hhmmss become hh:mm:ss; anything else stays as it is.
std::wstring ExpandedTime(std::wstring_view text);

struct FieldCheck {
  std::wstring text;     // what the field holds afterwards
  std::wstring warning;  // the warning to show; empty when the text passes
  bool operator==(const FieldCheck&) const = default;
};

// Leaving the date field. A date, or the empty text (which Ok refuses),
// passes in its expanded form; anything else gives the warning and today's
// date, so that a refused date never stays in the field.
FieldCheck CheckDateField(std::wstring_view text, const CivilDate& today);

// Leaving the time field. A time passes in its expanded form; anything else,
// the empty text included, gives the warning and stays as it was typed, so
// that it can be corrected.
FieldCheck CheckTimeField(std::wstring_view text);
