#pragma once
// One line of the program list: the name the user sees, then, behind tab
// stops beyond the visible width, the program's path and file name.
#include <string>
#include <string_view>

struct ProgramEntry {
  std::wstring displayName;
  std::wstring path;
  std::wstring fileName;
};

// Display name, TAB, path in lower case, TAB, file name in lower case.
std::wstring JoinProgramEntry(const ProgramEntry& entry);

// The fields between the TABs; the file name is all after the second one.
// One double quote at each end of the path is removed; missing fields are empty.
ProgramEntry SplitProgramEntry(std::wstring_view line);
