#pragma once
// One line of the file list: the item's name, a TAB and its folder with the
// trailing backslash, so that a sorted list orders the items by name.
#include <optional>
#include <string>
#include <string_view>

// "Brief.doc\tC:\Daten\" for C:\Daten\Brief.doc.
std::wstring FileEntry(std::wstring_view path);

// The path a line stands for: the folder after the first TAB, a backslash
// if it lacks one, and the name before the TAB. A line without a folder
// stands for the bare name, which is also what is looked for and copied.
// Nothing for a line without TAB.
std::optional<std::wstring> EntryPath(std::wstring_view line);

// Shown on a double click: the path of the line and three blanks. Nothing
// for a line without TAB.
std::optional<std::wstring> FullPathMessage(std::wstring_view line);
