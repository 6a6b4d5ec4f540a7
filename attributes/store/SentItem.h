#pragma once
// The sent item on disk: what the dialog shows of it, and the name, times
// and attribute word that Ok writes back. Each call says whether it worked;
// nothing here shows anything. Paths of any length are taken.
#include <cstdint>
#include <optional>
#include <string>

#include "rules/DateTimeText.h"

// The local date and time of the item's last change.
struct LastChange {
  CivilDate date;
  TimeOfDay time;
};

// What the dialog shows of the item; a value that could not be read is empty.
struct SentItem {
  std::optional<std::uint32_t> attributeWord;
  std::optional<LastChange> lastChange;
};

// The full path of a path as it was sent; a start by hand may give a
// relative one, and the rename has to stay in that item's folder.
std::wstring FullItemPath(const std::wstring& path);

// Whether a directory search finds the item (any letter case).
bool ItemExists(const std::wstring& path);

// The attribute word and the time of the last change, in local time at the
// offset in force now, which is also the offset SetFileDateTime writes with:
// Ok without an edit keeps the times.
SentItem ReadSentItem(const std::wstring& path);

// Gives the item the other name in its folder, a file or a folder alike,
// without copying it; never replaces another item. A change of letter case
// only is a rename of the same item.
bool RenameItem(const std::wstring& from, const std::wstring& to);

// Writes the local date and time, converted with the offset in force now,
// into the creation, last-access and last-write time of a file or a folder.
bool SetFileDateTime(const std::wstring& dateiPfad, int tag, int monat, int jahr, int stunde, int minute, int sekunde);

bool SetAttributeWord(const std::wstring& path, std::uint32_t word);
