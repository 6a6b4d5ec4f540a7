#pragma once
// The texts and the rule of giving a listed program a name of the user's own.
#include <string>
#include <string_view>

// Whether to rename: the question, a blank line, the program path.
std::wstring RenameQuestion(std::wstring_view displayName, std::wstring_view path);

// The prompt of the input box that asks for the new name.
std::wstring RenamePrompt(std::wstring_view fileName);

// The report shown after the input, whatever the answer was.
std::wstring RenameReport(std::wstring_view databasePath, std::wstring_view oldName, std::wstring_view answer);

// Only a non-empty answer that differs from the display name is stored; a
// change of case counts as a difference.
bool RenameIsChange(std::wstring_view answer, std::wstring_view displayName);
