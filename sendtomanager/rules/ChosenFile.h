#pragma once
// A file the user chose in the open-file dialog to add as an entry.
#include <string>
#include <string_view>

struct ChosenFile {
  std::wstring folder;  // ends in a backslash
  std::wstring name;
};

// The chosen path split after its last backslash.
ChosenFile ChosenFileOf(std::wstring_view path);

// Only a choice with a name, and with folder and name together at least five
// characters long, is acted on.
bool IsUsableChoice(const ChosenFile& chosen);

// A program cannot become an entry by itself: the message names the program.
std::wstring NotLinkedMessage(const ChosenFile& chosen);

// Why a chosen shortcut is not in the list: its copy into the Send To folder
// failed (for example onto a read-only file of the same name).
std::wstring CopyFailedMessage(const ChosenFile& chosen);
