#pragma once
// The description file: the descriptions of the entries, kept beside the
// program and edited by hand in the text editor.
#include <string>
#include <string_view>

// The program's folder and its file name with ".DAT" in place of its type
// (TESSAVIN.EXE keeps TESSAVIN.DAT). The list reads and the editor opens this
// same file, also when the program file was renamed.
std::wstring DescriptionFilePath(std::wstring_view programPath);

// The editor with the file in double quotes, so that blanks in its path do
// not split it.
std::wstring EditorCommandLine(std::wstring_view descriptionFile);
