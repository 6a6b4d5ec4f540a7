#pragma once
// One entry file of the Send To folder: what the selection shows of it, and
// the changes the user makes to it.
#include <cstdint>
#include <optional>
#include <string>

#include "rules/SelectionDisplay.h"

struct EntryFacts {
  std::optional<std::uint32_t> attributeWord;  // nothing when the file cannot be read
  std::optional<CalendarDate> lastChange;      // local time
};

EntryFacts ReadEntryFacts(const std::wstring& path);

// Replaces the whole attribute word; false when the file system refused.
bool SetEntryAttributes(const std::wstring& path, std::uint32_t attributeWord);

// Creates the file of one of Windows' own targets with the target content;
// true when it was made. A file of that name is left as it is (false).
bool CreateWindowsTarget(const std::wstring& path);

// Copies a chosen file into the Send To folder, over a file of the same name;
// false when that fails (a read-only file of the name, for instance). A file
// chosen from the Send To folder itself is already there.
bool CopyIntoSendTo(const std::wstring& source, const std::wstring& target);

// The description of an entry from the description file; empty when the
// file, its section or the entry's key is missing.
std::wstring ReadDescription(const std::wstring& descriptionFile, const std::wstring& entryText);
