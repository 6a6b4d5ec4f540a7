// The FTP uploader's listing order: the same entries, folders before files,
// each group in the order of the lower-case names' UTF-16 code units, and
// entries whose names compare equal in the order the server gave them.
#include <cstdint>
#include <string>
#include <vector>

#include "base/TextCase.h"
#include "rules/ListingEntry.h"
#include "rules/ListingOrder.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A line per entry: its first character picks a folder (odd) or a file.
  std::vector<ListingEntry> listing;
  for (const std::wstring& line : Lines(WideText(data, size))) {
    ListingEntry entry;
    entry.name = line;
    entry.attributes = !line.empty() && (line[0] & 1) ? kFolderAttributes : 0;
    entry.size = listing.size();  // the server's order, to check stability
    listing.push_back(entry);
  }

  const std::vector<ListingEntry> ordered = OrderListing(listing);
  PROPERTY(ordered.size() == listing.size());
  std::vector<bool> seen(listing.size(), false);
  for (const ListingEntry& entry : ordered) {
    PROPERTY(entry.size < listing.size() && !seen[entry.size] && listing[entry.size].name == entry.name);
    seen[entry.size] = true;
  }
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    const ListingEntry& a = ordered[i - 1];
    const ListingEntry& b = ordered[i];
    PROPERTY(IsFolder(a) || !IsFolder(b));
    if (IsFolder(a) != IsFolder(b)) continue;
    const std::wstring keyA = LowerCase(a.name), keyB = LowerCase(b.name);
    PROPERTY(keyA <= keyB);
    if (keyA == keyB) PROPERTY(a.size < b.size);
  }
  PROPERTY(OrderListing(ordered).size() == ordered.size());
  for (const ListingEntry& entry : WithDotEntries(listing)) ListingLine(entry);
  return 0;
}
