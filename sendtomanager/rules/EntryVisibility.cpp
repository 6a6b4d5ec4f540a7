/*
 * Reads shown or hidden from an attribute word, and turns a button tag or a tick into one change:
 * the word to write, the line's tick and the next button.
 */
#include "rules/EntryVisibility.h"

namespace {

// Read-only 1, hidden 2, system 4, volume 8, directory 16, archive 32.
constexpr std::uint32_t kClassicAttributeBits = 0x3F;

// true gives 32, a ticked line and the hide button; false gives 34, no tick and the show button.
VisibilityChange Change(bool show) {
  return {show, show ? kShownEntryAttributes : kHiddenEntryAttributes, show, ViewButtonFor(show)};
}

}  // namespace

bool IsEntryShown(std::uint32_t attributeWord) {
  return (attributeWord & kClassicAttributeBits) != kHiddenEntryAttributes;
}

bool IsFileShown(std::optional<std::uint32_t> attributeWord) { return !attributeWord || IsEntryShown(*attributeWord); }

ViewButtonMode ViewButtonFor(bool entryShown) {
  return entryShown ? ViewButtonMode{L"&Verstecken", L"1"} : ViewButtonMode{L"&Anzeigen", L"0"};
}

std::optional<VisibilityChange> ChangeForViewButton(std::wstring_view tag) {
  if (tag == L"1") return Change(false);
  if (tag == L"0") return Change(true);
  return std::nullopt;
}

VisibilityChange ChangeForTick(bool ticked) { return Change(ticked); }
