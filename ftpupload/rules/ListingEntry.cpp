/*
 * Turns find records into listing entries and decides how each entry is shown and what deleting it
 * asks of the server. The display case and the delete action both depend on IsFolder's exact
 * comparison with the folder attribute word.
 */
#include "rules/ListingEntry.h"

#include "base/Text.h"
#include "base/TextCase.h"

// A hidden folder (16 | 2 = 18) fails this test.
bool IsFolder(const ListingEntry& entry) { return entry.attributes == kFolderAttributes; }

std::optional<std::wstring> NameOfFindRecord(std::wstring_view nameField) {
  const auto nul = nameField.find(L'\0');
  if (nul == std::wstring_view::npos) return std::nullopt;
  std::wstring name = TrimBlanks(nameField.substr(0, nul));
  if (name.empty()) return std::nullopt;
  return name;
}

std::wstring ListingLine(const ListingEntry& entry) {
  return IsFolder(entry) ? UpperCase(entry.name) : LowerCase(entry.name);
}

DeleteAction DeleteActionFor(const ListingEntry& entry) {
  if (!IsFolder(entry)) return DeleteAction::RemoveFile;
  if (entry.name == L"." || entry.name == L"..") return DeleteAction::Refuse;
  return DeleteAction::RemoveFolder;
}
