/*
 * Completes and sorts a remote folder listing. WithDotEntries adds whichever dot folders the
 * server left out, and OrderListing puts folders first and sorts each group by a lower-case UTF-16
 * key. Each key is computed once and kept beside its entry, so the sort compares ready strings and
 * the entries are moved into the result.
 */
#include "rules/ListingOrder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/TextCase.h"

namespace {

// The match is exact and case-sensitive.
bool Lists(const std::vector<ListingEntry>& listing, const wchar_t* name) {
  return std::any_of(listing.begin(), listing.end(), [name](const ListingEntry& entry) { return entry.name == name; });
}

// wchar_t holds UTF-16 units on Windows and whole code points elsewhere;
// splitting the latter into surrogates gives both the same order.
std::u16string Utf16(std::wstring_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (wchar_t c : text) {
    auto code = static_cast<std::uint32_t>(c);
    // Example: U+1F600 minus 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
    // 0xDE00.
    if (code > 0xFFFF) {
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return units;
}

}  // namespace

std::vector<ListingEntry> WithDotEntries(std::vector<ListingEntry> listing) {
  for (const wchar_t* name : {L".", L".."}) {
    // An appended entry is added at the end, with time and size 0.
    if (!Lists(listing, name)) listing.push_back({name, kFolderAttributes});
  }
  return listing;
}

std::vector<ListingEntry> OrderListing(std::vector<ListingEntry> listing) {
  std::vector<std::pair<std::u16string, ListingEntry>> keyed;
  keyed.reserve(listing.size());
  for (auto& entry : listing) keyed.emplace_back(Utf16(LowerCase(entry.name)), std::move(entry));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const bool aFolder = IsFolder(a.second);
    // A folder sorts before any file, whatever the names.
    if (aFolder != IsFolder(b.second)) return aFolder;
    return a.first < b.first;
  });
  std::vector<ListingEntry> ordered;
  ordered.reserve(keyed.size());
  for (auto& [key, entry] : keyed) ordered.push_back(std::move(entry));
  return ordered;
}
