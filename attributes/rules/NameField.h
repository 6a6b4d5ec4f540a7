#pragma once
// The item's new name: completed when the name field is left, checked at Ok.
#include <string>
#include <string_view>

// A closing "*" becomes the last three characters of the current path: the
// old extension when it has three letters. They are taken as they are.
std::wstring CompletedName(std::wstring_view name, std::wstring_view currentPath);

// Whether the item may be renamed to this name. Renaming moves the item, so
// a separator would send it into another folder. Refused: the empty name,
// "." and "..", control characters and \ / : * ? " < > |, and a point or a
// blank at the end, which Windows drops, so the item would get another name
// than the one shown.
bool IsAllowedFileName(std::wstring_view name);
