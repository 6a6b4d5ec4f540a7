/*
 * Checks the key filters of the three edit fields. Each returns the character to keep, 0 for a
 * discarded key, and a flag that is set for Enter.
 */
#include "rules/FieldKeys.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(FieldKeys, NameFieldDiscardsWhatANameCannotHoldAndTheHyphen) {
  // The hyphen is dropped as well, although IsAllowedFileName accepts a name that holds one.
  // Letters, the point, the asterisk and backspace pass through.
  for (wchar_t key : std::wstring_view(L"/\\:?\"<>|-")) EXPECT_EQ(NameFieldKey(key), (FieldKey{0, false})) << int(key);
  for (wchar_t key : std::wstring_view(L"aZ09.*_ äß,\b"))
    EXPECT_EQ(NameFieldKey(key), (FieldKey{key, false})) << int(key);
}

TEST(FieldKeys, CommasBecomeSeparatorsAndEnterMovesOn) {
  struct Case {
    FieldKey (*filter)(wchar_t);
    wchar_t typed;
    FieldKey result;
  } cases[] = {
      {DateFieldKey, L',', {L'.', false}},  {DateFieldKey, L'1', {L'1', false}},  {DateFieldKey, L':', {L':', false}},
      {TimeFieldKey, L',', {L':', false}},  {TimeFieldKey, L'.', {L'.', false}},  {TimeFieldKey, L'8', {L'8', false}},
      {NameFieldKey, kEnterKey, {0, true}}, {DateFieldKey, kEnterKey, {0, true}}, {TimeFieldKey, kEnterKey, {0, true}},
  };
  // A comma becomes the field's own separator: a point in the date and a colon in the time.
  for (const auto& c : cases) EXPECT_EQ(c.filter(c.typed), c.result) << int(c.typed);
}
