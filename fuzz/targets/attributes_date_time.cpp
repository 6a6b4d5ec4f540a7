// The attribute editor's date and time fields: every date they accept is a
// real calendar day from 1601 on, every time a real time of day, and what a
// field shows after its check reads back as the same date or time.
#include <cstdint>
#include <string>

#include "rules/DateTimeFields.h"
#include "rules/DateTimeText.h"
#include "support/FuzzInput.h"

namespace {

bool IsRealDate(const CivilDate& d) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.year < 1601 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  return d.day <= days[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

bool IsRealTime(const TimeOfDay& t) {
  return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring text = WideText(data, size);
  if (auto date = ReadDate(text)) {
    PROPERTY(IsRealDate(*date));
    PROPERTY(ReadDate(DateText(*date)) == date);
  }
  if (auto time = ReadTime(text)) {
    PROPERTY(IsRealTime(*time));
    PROPERTY(ReadTime(TimeText(*time)) == time);
  }

  const CivilDate today{2026, 12, 12};
  const FieldCheck date = CheckDateField(text, today);
  if (date.warning.empty()) PROPERTY(date.text.empty() || ReadDate(date.text));
  else PROPERTY(ReadDate(date.text) == today);
  const FieldCheck time = CheckTimeField(text);
  if (time.warning.empty()) PROPERTY(ReadTime(time.text).has_value());
  else PROPERTY(time.text == text);

  ExpandedDate(text, 2026);
  ExpandedTime(text);
  return 0;
}
