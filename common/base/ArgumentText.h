#pragma once
// What a tool takes from its process command line.
#include <string>
#include <string_view>

// The argument text of a process command line: what follows the program
// path (quoted or up to the first blank) and the blanks after it, unchanged.
std::wstring ArgumentText(std::wstring_view fullCommandLine);
