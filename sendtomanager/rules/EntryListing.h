#pragma once
// Which files of the Send To folder are entries, the text each one is listed
// by, and the file behind each line of the entry list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One file of the Send To folder as the folder listing gives it.
struct ListedFile {
  std::wstring name;
  std::uint32_t attributeWord = 0;
};

// One line of the entry list and the file it stands for.
struct EntryLine {
  std::wstring text;
  bool ticked = false;
  std::wstring fileName;
};

// Every file except desktop.ini, .txt and .dat files (case ignored) and names
// without a point: those are not menu entries.
bool IsEntryFile(std::wstring_view fileName);

// The file name before its first point ("Brief an Anna.lnk" gives "Brief an Anna").
std::wstring EntryText(std::wstring_view fileName);

// The lines of the entry list, in name order whatever order the folder
// search gave (it differs between file systems), each ticked unless its
// entry is hidden. Each line keeps its own file, so two files with
// the same entry text (Brief.lnk, Brief.pif), or an entry named like an
// excluded file (desktop.lnk beside desktop.ini), act on their own file.
std::vector<EntryLine> EntryLines(const std::vector<ListedFile>& listing);

// The file name of the given line; nothing when no line is current (-1) or
// the line is not in the list.
std::optional<std::wstring> EntryFileOfLine(const std::vector<EntryLine>& lines, int line);

// The path of a file in the Send To folder.
std::wstring EntryPath(std::wstring_view sendToFolder, std::wstring_view fileName);
