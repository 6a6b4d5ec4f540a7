#pragma once
// One entry of a remote folder listing, taken from the find record that the
// FTP listing gives for it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ListingEntry {
  std::wstring name;
  std::uint32_t attributes = 0;     // file attribute bits
  std::uint64_t lastWriteTime = 0;  // file time: 100 ns steps since 1601, no time zone
  std::uint64_t size = 0;
};

inline constexpr std::uint32_t kFolderAttributes = 16;

// Only an attribute word of exactly 16 is a folder that can be entered; a
// folder with any other bit set is listed and treated as a file.
bool IsFolder(const ListingEntry& entry);

// The name of a find record's name field: the text before its first NUL,
// without leading and trailing blanks. Nothing for a field without a NUL
// (a cut-off name) or an empty name: such records are not listed.
std::optional<std::wstring> NameOfFindRecord(std::wstring_view nameField);

// The line of the remote list: folders in upper case, files in lower case.
std::wstring ListingLine(const ListingEntry& entry);

// What deleting the entry asks of the server. "." and ".." are never
// removed; any other folder is, also one whose name starts with a dot.
enum class DeleteAction { RemoveFolder, RemoveFile, Refuse };
DeleteAction DeleteActionFor(const ListingEntry& entry);
