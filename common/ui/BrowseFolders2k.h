#pragma once
// The shell's folder picker, as the folder copier's "Durchsuchen" shows it.
#include "ui/WindowLayer.h"

#include <string>
#include <variant>

#include "base/UserFolder.h"

// Where the picker's tree starts: a shell special folder or a path.
using FolderRoot = std::variant<SpecialFolder, std::wstring>;

// The full path of the folder the user chooses: no trailing backslash, a
// drive as "C:\". Empty text when the user cancels or the picker cannot be
// shown. Shows no message.
std::wstring BrowseFolder(const FolderRoot& root);

// The result for a chosen folder from its display name and the path found
// for it: a display name with a colon names a drive, the letter before the
// first colon ("Lokaler Datenträger (C:)" gives "C:\").
std::wstring ChosenFolderPath(const std::wstring& displayName, const std::wstring& foundPath);
