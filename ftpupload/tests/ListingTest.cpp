/*
 * Tests the rules that turn a server's find records into the client's list. NameOfFindRecord cuts
 * a name out of a fixed field, and WithDotEntries adds "." and ".." where they are missing.
 * OrderListing sorts the entries, ListingLine gives the text each entry shows, and DeleteActionFor
 * chooses what a delete does. Lines collects the shown texts and Names the server spellings, so a
 * test can check that line i still shows entry i.
 */
#include "rules/ListingEntry.h"
#include "rules/ListingOrder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kFile = 0;
// kFolder is exactly the folder attribute value; ORing any other bit into it gives a folder that
// these rules treat as a file.
constexpr std::uint32_t kFolder = kFolderAttributes;

// The text each entry shows in the list, in listing order.
std::vector<std::wstring> Lines(const std::vector<ListingEntry>& listing) {
  std::vector<std::wstring> lines;
  for (const auto& entry : listing) lines.push_back(ListingLine(entry));
  return lines;
}

// The names as the server spelled them, in listing order, to set against Lines.
std::vector<std::wstring> Names(const std::vector<ListingEntry>& listing) {
  std::vector<std::wstring> names;
  for (const auto& entry : listing) names.push_back(entry.name);
  return names;
}

}  // namespace

// The name is what comes before the first NUL, with blanks trimmed from both ends. A field without
// a NUL, or one that is empty after trimming, gives no name at all.
TEST(Listing, NameOfFindRecord) {
  using namespace std::string_literals;
  struct Case {
    std::wstring field;
    std::optional<std::wstring> name;
  } cases[] = {
      {L"index.html\0\0\0"s, L"index.html"},
      {L"  index.html \0garbage"s, L"index.html"},
      {L"mein bild.png\0"s, L"mein bild.png"},
      {L"index.html"s, std::nullopt},  // no NUL: the name was cut off
      {L"\0"s, std::nullopt},
      {L"   \0x"s, std::nullopt},
      {L""s, std::nullopt},
  };
  // The field is streamed so a failing row names its input.
  for (const auto& c : cases) EXPECT_EQ(NameOfFindRecord(c.field), c.name) << c.field;
}

// Even a folder with nothing listed gets both dot lines, and both are folders.
TEST(Listing, EmptyFolderShowsTheTwoDotLines) {
  const auto listing = OrderListing(WithDotEntries({}));
  EXPECT_EQ(Lines(listing), (std::vector<std::wstring>{L".", L".."}));
  for (const auto& entry : listing) EXPECT_TRUE(IsFolder(entry)) << entry.name;
}

// Each dot entry is appended only when that name is absent, so an existing "." keeps its place and
// only ".." is added after the files.
TEST(Listing, DotEntriesAreAddedOnlyWhereMissing) {
  struct Case {
    std::vector<ListingEntry> listed;
    std::vector<std::wstring> names;
  } cases[] = {
      {{{L"a.txt", kFile}}, {L"a.txt", L".", L".."}},
      {{{L".", kFolder}, {L"..", kFolder}, {L"a.txt", kFile}}, {L".", L"..", L"a.txt"}},
      // A hidden file listed first must not cost the way up.
      {{{L".htaccess", kFile}, {L"a.txt", kFile}}, {L".htaccess", L"a.txt", L".", L".."}},
      {{{L".", kFolder}, {L"a.txt", kFile}}, {L".", L"a.txt", L".."}},
  };
  for (const auto& c : cases) {
    const auto listing = WithDotEntries(c.listed);
    // front() is safe here because every row lists at least one entry.
    EXPECT_EQ(Names(listing), c.names) << c.listed.front().name;
  }
}

// Folders come first and show in upper case; files follow in lower case. The dot lines sort among
// the folders, and here they come before "C".
TEST(Listing, FoldersFirstInUpperCaseThenFilesInLowerCase) {
  const auto listing = OrderListing(WithDotEntries({{L"b.txt", kFile}, {L"A.txt", kFile}, {L"c", kFolder}}));
  EXPECT_EQ(Lines(listing), (std::vector<std::wstring>{L".", L"..", L"C", L"a.txt", L"b.txt"}));
  // Line i shows entry i, with its name as the server spelled it.
  EXPECT_EQ(Names(listing), (std::vector<std::wstring>{L".", L"..", L"c", L"A.txt", L"b.txt"}));
}

// Names are compared by their lower-case UTF-16 code units, not by any locale, so the order
// follows the raw character codes.
TEST(Listing, OrderComparesLowerCaseCodesWithoutLocale) {
  struct Case {
    std::vector<ListingEntry> listed;
    std::vector<std::wstring> lines;
  } cases[] = {
      // Lower-case names are compared: "_" (0x5F) comes before every letter.
      {{{L"b", kFolder}, {L"_a", kFolder}, {L"A", kFolder}}, {L"_A", L"A", L"B"}},
      // Umlauts come after every ASCII letter, not beside their base letter.
      {{{L"Übersicht.txt", kFile}, {L"zebra.txt", kFile}, {L"uhr.txt", kFile}},
       {L"uhr.txt", L"zebra.txt", L"übersicht.txt"}},
      // Names before "." move the dot lines down.
      {{{L"-alt", kFolder}, {L"!neu", kFolder}, {L".", kFolder}, {L"..", kFolder}}, {L"!NEU", L"-ALT", L".", L".."}},
      // A folder with another bit set is listed among the files.
      {{{L"z", kFile}, {L"schreibgeschützt", kFolder | 0x1}, {L"a", kFolder}}, {L"A", L"schreibgeschützt", L"z"}},
      // UTF-16 order: a character beyond the BMP (surrogates D800..DFFF) before U+E000.
      {{{L"\uE000", kFile}, {L"\U0001F600", kFile}}, {L"\U0001F600", L"\uE000"}},
  };
  // The first listed name is streamed to tell the rows apart.
  for (const auto& c : cases) EXPECT_EQ(Lines(OrderListing(c.listed)), c.lines) << c.listed.front().name;
}

// Five spellings, three of them the same in lower case, are repeated across 40 entries so that
// equal lines must keep their listed order.
TEST(Listing, NamesEqualInLowerCaseKeepTheirListedOrder) {
  // Enough entries that an unstable sort would reorder them.
  const wchar_t* spellings[] = {L"Read.me", L"read.ME", L"READ.me", L"z.txt", L"a.txt"};
  std::vector<ListingEntry> listed;
  // (i * 7) % 5 runs 0, 2, 4, 1, 3 and then repeats, so each spelling appears 8 times,
  // interleaved. lastWriteTime is set to i, which records each entry's listed position.
  for (std::uint64_t i = 0; i < 40; ++i) listed.push_back({spellings[(i * 7) % 5], kFile, i});
  const auto listing = OrderListing(listed);
  ASSERT_EQ(listing.size(), listed.size());
  // Neighbours either show the same line with a rising listed position, or show strictly rising
  // lines.
  for (size_t i = 1; i < listing.size(); ++i) {
    if (ListingLine(listing[i - 1]) == ListingLine(listing[i]))
      EXPECT_LT(listing[i - 1].lastWriteTime, listing[i].lastWriteTime) << listing[i].name;
    else
      EXPECT_LT(ListingLine(listing[i - 1]), ListingLine(listing[i]));
  }
}

// Only "." and ".." are refused; names that merely start with a dot are not. An entry with exactly
// the folder attributes is removed as a folder, and any other entry, even a folder with an extra
// bit, is removed as a file.
TEST(Listing, DeleteRemovesFoldersAndFilesButNeverTheDotEntries) {
  struct Case {
    ListingEntry entry;
    DeleteAction action;
  } cases[] = {
      {{L"a.txt", kFile}, DeleteAction::RemoveFile},
      {{L".htaccess", kFile}, DeleteAction::RemoveFile},
      {{L"docs", kFolder}, DeleteAction::RemoveFolder},
      {{L".git", kFolder}, DeleteAction::RemoveFolder},
      {{L".", kFolder}, DeleteAction::Refuse},
      {{L"..", kFolder}, DeleteAction::Refuse},
      {{L"schreibgeschützt", kFolder | 0x1}, DeleteAction::RemoveFile},
  };
  // The entry name is streamed to tell the rows apart.
  for (const auto& c : cases) EXPECT_EQ(DeleteActionFor(c.entry), c.action) << c.entry.name;
}
