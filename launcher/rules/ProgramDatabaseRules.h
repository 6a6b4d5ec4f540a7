#pragma once
// Rules for finding programs from the Open-With list, the registry and the
// stored links of a file type.
#include <string>
#include <string_view>
#include <vector>

// SALOPEN.EXE, in any case, is never taken over from the Open-With list.
bool IsNeverTakenFromOpenWith(std::wstring_view fileName);

// The program path of an open command: the text between a leading double
// quote and the next one (or the end when there is none); an unquoted
// command as it is.
std::wstring CommandPath(std::wstring_view command);

// The program file names of a Link value, in the order they are stored,
// without the empty pieces that doubled or outer bars leave.
std::vector<std::wstring> LinkedFileNames(std::wstring_view linkValue);
