#pragma once
// What a launch records and the command line it starts the program with.
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The new Link value of the file type after launching the program: the old
// value, "|" and the file name, all in upper case (just the name when the
// old value is empty). Nothing when the old value already contains the name,
// even as part of a longer one, case ignored.
std::optional<std::wstring> UpdatedLink(std::wstring_view oldValue, std::wstring_view fileName);

// The sent files as they follow the program path: unquoted text is wrapped
// in double quotes, then one doubled quote at the start and one at the end
// are made single. Several quoted paths pass unchanged.
std::wstring QuotedSentFiles(std::wstring_view sent);

// Double quote, program path, double quote, a blank, the quoted sent files.
std::wstring LaunchCommandLine(std::wstring_view programPath, std::wstring_view quotedSent);

// Favourite slots 10 to 99; index 0 holds slot 10.
inline constexpr int kFirstFavouriteSlot = 10;
inline constexpr int kFavouriteSlotCount = 90;
using FavouriteSlots = std::array<std::wstring, kFavouriteSlotCount>;

// The slot to write the program's file name to: the first empty one. Nothing
// when a slot before it already holds the name, or when every slot is taken.
std::optional<int> FavouriteSlotToWrite(const FavouriteSlots& slots, std::wstring_view fileName);
