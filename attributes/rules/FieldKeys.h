#pragma once
// What a key typed into the name, date or time field does. Only typed keys
// pass here; pasted text is checked when the field is left and at Ok.

inline constexpr wchar_t kEnterKey = L'\r';

struct FieldKey {
  wchar_t key = 0;      // the character the field takes; 0 discards the key
  bool moveOn = false;  // Enter: check the field and move to the next control
  bool operator==(const FieldKey&) const = default;
};

// Characters that a file name cannot hold are discarded, and the hyphen too;
// the asterisk passes, as leaving the field completes it.
FieldKey NameFieldKey(wchar_t typed);

// A comma becomes the point that separates day, month and year.
FieldKey DateFieldKey(wchar_t typed);

// A comma becomes the colon that separates hours, minutes and seconds.
FieldKey TimeFieldKey(wchar_t typed);
