/*
 * Writes the traces of a launch to the registry's Open-With list for the type and to the sections
 * of the database file. Each function reads what is there, asks a rule from LaunchRules what to
 * write and writes only when that rule gives something.
 */
#include "store/Launch.h"

#include <windows.h>

#include "base/FileDirPath.h"
#include "base/IniFiles.h"
#include "base/Registry.h"
#include "base/TextCase.h"
#include "rules/LaunchRules.h"
#include "store/StoreNames.h"

void RegisterInOpenWith(const ProgramDatabase& database, const std::wstring& type, const std::wstring& programPath) {
  const std::wstring fileName = FileNameOfPath(programPath);
  // Walks the letters of kOpenWithLetters in order until their terminating zero; when every letter
  // exists and none names the program, nothing is written.
  for (const wchar_t* letter = kOpenWithLetters; *letter; ++letter) {
    RegValue value;
    if (!QueryRegValue(HKEY_CURRENT_USER, OpenWithListKey(type), std::wstring(1, *letter), value)) {
      // A missing letter is offered to SetProgramm; only a result of 1 ends the walk, any other
      // result moves on to the next free letter.
      if (database.SetProgramm(programPath, *letter, type) == 1) return;
      continue;
    }
    const auto* text = std::get_if<std::wstring>(&value);
    // Exact, case-keeping comparison of the bare file name; a value that is not a string never
    // matches.
    if (text && *text == fileName) return;
  }
}

void RecordLink(const std::wstring& databasePath, const std::wstring& type, const std::wstring& fileName) {
  // Nothing is written when the type's links already contain the name.
  if (auto link = UpdatedLink(ReadIniString(databasePath, kLinkSection, type), fileName))
    WriteIniString(databasePath, kLinkSection, type, *link);
}

void RecordFavourite(const std::wstring& databasePath, const std::wstring& fileName) {
  FavouriteSlots slots;
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i] = ReadIniString(databasePath, kFavouritesSection, std::to_wstring(kFirstFavouriteSlot + i));
  if (auto slot = FavouriteSlotToWrite(slots, fileName))
    WriteIniString(databasePath, kFavouritesSection, std::to_wstring(*slot), fileName);
}

void RecordListedPrograms(const std::wstring& databasePath, const std::vector<ProgramEntry>& programs) {
  for (const ProgramEntry& entry : programs)
    if (!entry.fileName.empty()) WriteIniString(databasePath, kDataSection, UpperCase(entry.fileName), entry.path);
}
