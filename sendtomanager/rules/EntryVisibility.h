#pragma once
// Hidden and shown entries: an entry is hidden by giving its file the
// attribute word 34 (hidden plus archive) and shown again with 32 (archive).
// Either word replaces the whole word, so read-only and system bits go.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint32_t kHiddenEntryAttributes = 34;
inline constexpr std::uint32_t kShownEntryAttributes = 32;

// Shown unless the attribute word is 34. Only the classic bits (read-only,
// hidden, system, volume, directory, archive) count: bits the file system
// adds on its own, such as compressed or not indexed, cannot be cleared by
// writing 34 or 32 and would make a hidden entry look shown. Hidden without
// archive (2) counts as shown.
bool IsEntryShown(std::uint32_t attributeWord);

// An entry file as read from disk: one whose attributes cannot be read counts
// as shown, as every word but 34 does.
bool IsFileShown(std::optional<std::uint32_t> attributeWord);

// The hide/show button: what a click does is kept in its tag text,
// "1" with "&Verstecken" (hides) and "0" with "&Anzeigen" (shows).
struct ViewButtonMode {
  std::wstring caption;
  std::wstring tag;
};

// The button for an entry: a shown entry can be hidden, a hidden one shown.
// Before any selection the button shows ("&Anzeigen", "0").
ViewButtonMode ViewButtonFor(bool entryShown);

// What hiding or showing an entry does: the attribute word to write, the
// tick of its line and the button afterwards.
struct VisibilityChange {
  bool show = false;
  std::uint32_t attributeWord = 0;
  bool ticked = false;
  ViewButtonMode button;
};

// A click on the button, from its tag text; nothing for a tag that is
// neither "0" nor "1".
std::optional<VisibilityChange> ChangeForViewButton(std::wstring_view tag);

// The user ticked or unticked a line: the new tick says what is wanted,
// whichever line the button's mode was set for.
VisibilityChange ChangeForTick(bool ticked);
