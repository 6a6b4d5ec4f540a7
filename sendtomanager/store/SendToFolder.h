#pragma once
// The user's Send To folder and what it holds, and the folder from which the
// user picks shortcuts to add.
#include <optional>
#include <string>
#include <vector>

#include "rules/EntryListing.h"

// The folder that Explorer's shell folders name when it exists, else the
// shell's own Send To folder; nothing when neither is a folder, so that no
// other folder's files are ever listed and changed as entries.
std::optional<std::wstring> LocateSendToFolder();

// Every file of the folder with its attribute word, hidden and system files
// included, folders left out, in the order the file system gives them;
// nothing when the folder cannot be read.
std::vector<ListedFile> ListSendToFolder(const std::wstring& folder);

// The start menu's program folder as Explorer names it; empty when unknown.
std::wstring StartMenuPrograms();
