#pragma once
// What the attribute editor takes from the command line Explorer gives it.
#include <string>
#include <string_view>

// The path of the sent item: the argument text without one double quote at
// its start and then one at its end. Nothing else is parsed, blanks belong
// to the path; several sent items give a text that names no item.
std::wstring SentItemPath(std::wstring_view argumentText);

// The message for a path that names no item, shown as it was sent.
std::wstring NotFoundMessage(std::wstring_view path);
