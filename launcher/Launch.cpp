/*
 * Carries out what follows the choice of a program: registering it in the type's Open-With list,
 * updating the link, favourite and Data entries of the INI database, and starting the process.
 * Each function stands alone, and only StartProgram reports failure to its caller.
 */
#include "Launch.h"

#include <windows.h>

#include "FileDirPath.h"
#include "IniFiles.h"
#include "LaunchRules.h"
#include "ProgramEntry.h"
#include "Registry.h"
#include "RegistryPaths.h"
#include "TextCase.h"

void RegisterInOpenWith(ProgramDatabase& database, const std::wstring& type, const std::wstring& programPath) {
  const std::wstring fileName = FileNameOfPath(programPath);
  // The letters a to j are walked in order. The first unused letter gets the program, and a letter
  // that already names the file stops the walk. When SetProgramm does not return 1, the next
  // letter is tried.
  for (const wchar_t* letter = kOpenWithLetters; *letter; ++letter) {
    RegValue value;
    if (!QueryRegValue(HKEY_CURRENT_USER, OpenWithListKey(type), std::wstring(1, *letter), value)) {
      if (database.SetProgramm(programPath, *letter, type) == 1) return;
      continue;
    }
    // A value that is not text never matches, so its letter is passed over like one naming another
    // program.
    const auto* text = std::get_if<std::wstring>(&value);
    if (text && *text == fileName) return;
  }
}

void RecordLink(const std::wstring& databasePath, const std::wstring& type, const std::wstring& fileName) {
  // When UpdatedLink yields no value, the stored link is left unwritten.
  if (auto link = UpdatedLink(ReadIniString(databasePath, L"Link", type), fileName))
    WriteIniString(databasePath, L"Link", type, *link);
}

void RecordFavourite(const std::wstring& databasePath, const std::wstring& fileName) {
  FavouriteSlots slots;
  // All slots are read first, so FavouriteSlotToWrite can judge the whole row at once.
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i] = ReadIniString(databasePath, L"Favoriten", std::to_wstring(kFirstFavouriteSlot + i));
  if (auto slot = FavouriteSlotToWrite(slots, fileName))
    WriteIniString(databasePath, L"Favoriten", std::to_wstring(*slot), fileName);
}

void RecordListedPrograms(const std::wstring& databasePath, ListBox list) {
  EnableWindow(list.hwnd(), FALSE);
  for (int i = 0; i < list.Count(); ++i) {
    list.Select(i);
    ProgramEntry entry = SplitProgramEntry(list.Item(i));
    // Keys are upper-cased file names, so names differing only in case share one Data entry. Lines
    // without a file name are skipped.
    if (!entry.fileName.empty()) WriteIniString(databasePath, L"Data", UpperCase(entry.fileName), entry.path);
  }
}

bool StartProgram(const std::wstring& commandLine) {
  // CreateProcessW may write into its command-line argument, so it gets a modifiable copy.
  std::wstring buffer = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  // Both handles are closed at once, and the started process is not waited for.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}
