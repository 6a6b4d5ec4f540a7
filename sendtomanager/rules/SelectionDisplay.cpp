/*
 * Formats the name and date labels for the selected entry.
 */
#include "rules/SelectionDisplay.h"

#include <cstdio>

#include "base/Text.h"

namespace {

constexpr std::size_t kLongestWholeName = 18;
constexpr std::size_t kCutNameLength = 17;

}  // namespace

std::wstring NameCaption(std::wstring_view entryText) {
  const std::wstring caption = L"Name: ";
  // A 19-character text becomes its first 17 plus "..."; an 18-character one stays whole.
  if (CharacterCount(entryText) <= kLongestWholeName) return caption + std::wstring(entryText);
  return caption + std::wstring(FirstCharacters(entryText, kCutNameLength)) + L"...";
}

std::wstring DateCaption(const std::optional<CalendarDate>& lastChange) {
  std::wstring caption = L"Datum: ";
  if (!lastChange) return caption;
  wchar_t date[48];
  // Day and month are padded to two digits and the year to four.
  std::swprintf(date, 48, L"%02d.%02d.%04d", lastChange->day, lastChange->month, lastChange->year);
  return caption + date;
}
