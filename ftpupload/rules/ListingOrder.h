#pragma once
// The order of the remote list, which the client relies on: "." and ".."
// are always there, folders come before files, and ".." is the second line
// of a usual listing ("Up Dir" selects it by its place).
#include <vector>

#include "rules/ListingEntry.h"

// The listing with the entries "." and ".." (attribute word 16) appended
// where the server did not list them. Servers that list hidden files may
// show ".htaccess" first and no dot entries at all; the client still needs
// its way up.
std::vector<ListingEntry> WithDotEntries(std::vector<ListingEntry> listing);

// Folders first, then files; each group ordered by the names in lower case,
// comparing UTF-16 code units one by one (no locale rules), so that the
// order is the same wherever it is computed. Names that are equal in lower
// case keep their listed order.
std::vector<ListingEntry> OrderListing(std::vector<ListingEntry> listing);
