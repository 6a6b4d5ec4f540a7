#pragma once
// What the launcher takes from the command line Explorer gives it.
#include <string>
#include <string_view>

// The three characters that end the text, or the three before a closing
// double quote. With several files this is the type of the last one; types
// of another length give whatever three characters end the text ("peg" for
// bild.jpeg, ".js" for skript.js). Shorter texts give what there is.
std::wstring FileTypeOfCommandLine(std::wstring_view commandLine);

// EXE, COM, DLL and BIN, in any case: types whose files the system itself uses.
bool IsSystemFileType(std::wstring_view type);
