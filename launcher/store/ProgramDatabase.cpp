/*
 * Builds the program list for a file type from Explorer's per-type Open-With registry values and
 * from the KALMIRO.DAT sections, and writes the user's choices back. Each public method opens its
 * own Reader, which caches every INI section it touches so that Data, Link, Rename and Favoriten
 * lookups share one read. Stored and Entry turn a file name into a ProgramEntry for the linked,
 * favourite and browsed paths alike. ProgramsFor combines GetProgramm over the Open-With letters
 * with GetDatabase, which appends the favourites. SetProgramm writes App Paths and the Open-With
 * list unless the LauncherSettings switches turn them off.
 */
#include "store/ProgramDatabase.h"

#include <windows.h>

#include <map>

#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "base/FileProperties.h"
#include "base/IniFiles.h"
#include "base/Registry.h"
#include "base/Text.h"
#include "base/TextCase.h"
#include "base/UserFolder.h"
#include "base/WindowsOrdner.h"
#include "rules/DisplayName.h"
#include "rules/LaunchRules.h"
#include "rules/ProgramDatabaseRules.h"
#include "store/LauncherSettings.h"
#include "store/StoreNames.h"

namespace {

// RegValue is a variant, so get_if yields null when the value holds a non-text type; that case and
// a missing value both come back empty, and callers read empty as "not found".
std::wstring RegText(HKEY hive, const std::wstring& key, const std::wstring& name) {
  RegValue value;
  if (!QueryRegValue(hive, key, name, value)) return L"";
  const auto* text = std::get_if<std::wstring>(&value);
  return text ? *text : L"";
}

}  // namespace

// The program sections can be large and are read key by key while a list is
// filled: each is read once per operation.
class ProgramDatabase::Reader {
 public:
  // Only a reference to the path is kept, so a Reader must not outlive the ProgramDatabase whose
  // database_ it was given.
  explicit Reader(const std::wstring& database) : database_(database) {}

  std::wstring Value(const wchar_t* section, const std::wstring& key) {
    // try_emplace builds the IniSection only the first time a section name is asked for; later
    // lookups in the same operation reuse the parsed section.
    return sections_.try_emplace(section, database_, section).first->second.Value(key);
  }

  // The program the Data section knows by this file name, named as stored,
  // favourite and browsed programs are; `excludeSystem` drops components of
  // the operating system.
  std::optional<ProgramEntry> Stored(const std::wstring& fileName, bool excludeSystem) {
    // Data is keyed by the stored file name, for example REKORDER.EXE, and an empty path is
    // treated as not stored.
    const std::wstring path = Value(kDataSection, fileName);
    if (path.empty()) return std::nullopt;
    const std::wstring name = FileNameOfPath(path);
    const VersionStrings strings = GetVersionStrings(path);
    std::wstring display =
        DisplayName(DisplayNameOrder::DescriptionFirst, strings.productName, strings.fileDescription, name);
    // The exclusion looks at the display name, not the path, so it runs before the existence
    // check; favourites pass false and keep operating system components.
    if (excludeSystem && IsExcludedSystemProgram(display)) return std::nullopt;
    // A Data entry whose file is gone is skipped for this list but left in the database.
    if (!FileExists(path)) return std::nullopt;
    return Entry(display, path, name);
  }

  // The entry with the user's own name for the program, if there is one.
  ProgramEntry Entry(const std::wstring& display, const std::wstring& path, const std::wstring& fileName) {
    // Rename is looked up by the lower-cased file name, so WINWORD.EXE and winword.exe share one
    // user name; an empty rename keeps the display name.
    return {Renamed(display, Value(kRenameSection, LowerCase(fileName))), path, fileName};
  }

 private:
  const std::wstring& database_;
  std::map<std::wstring, IniSection> sections_;
};

// The Open-With part is filled only when the FileExts switch is off and the type's list key
// exists. The letters are tried in alphabetical order, not MRUList order. Missing letters,
// non-text values and programs GetProgramm cannot locate are skipped. The stored part is filled in
// every case.
ProgramsOfType ProgramDatabase::ProgramsFor(const std::wstring& type) const {
  ProgramsOfType programs;
  const std::wstring key = OpenWithListKey(type);
  if (!LauncherSettings(database_).FileExtsOff() && RegKeyExists(HKEY_CURRENT_USER, key)) {
    for (const wchar_t* letter = kOpenWithLetters; *letter; ++letter) {
      RegValue value;
      if (!QueryRegValue(HKEY_CURRENT_USER, key, std::wstring(1, *letter), value)) continue;
      if (const auto* name = std::get_if<std::wstring>(&value))
        if (auto entry = GetProgramm(*name)) programs.openWith.push_back(*entry);
    }
  }
  programs.stored = GetDatabase(type);
  return programs;
}

std::optional<ProgramEntry> ProgramDatabase::GetProgramm(std::wstring_view value) const {
  // Only the text before a NUL counts, so a value with trailing garbage after its terminator still
  // names the program.
  const std::wstring name = CutAtNul(value);
  // Names the rules refuse are dropped before any registry or file lookup.
  if (IsNeverTakenFromOpenWith(name)) return std::nullopt;

  std::wstring path;
  if (std::wstring registered = RegText(HKEY_LOCAL_MACHINE, AppPathsKey(name), L""); !registered.empty())
    path = registered;
  // An application command found under HKEY_CURRENT_USER replaces the App Paths value, so it wins
  // when both exist.
  if (std::wstring command = RegText(HKEY_CURRENT_USER, ApplicationCommandKey(name), L""); !command.empty())
    path = command;
  // CommandPath turns the chosen registry text into the program's path; for example, a quoted path
  // followed by "%1" in the test yields the program's path.
  path = CommandPath(path);
  if (path.empty()) {
    // Both folders are checked, and a match in the system folder overrides one in the Windows
    // folder.
    for (const std::wstring& folder : {GetWindowsFolder(), GetSystemFolder()})
      if (FileExists(WithBackslash(folder) + name)) path = WithBackslash(folder) + name;
  }
  // The Reader is made here so that the Data lookup below and the rename lookup in Entry share one
  // cache.
  Reader reader(database_);
  if (path.empty()) {
    path = reader.Value(kDataSection, name);
    // A Data path is accepted only if the file still exists.
    if (!FileExists(path)) path.clear();
  }

  // With ProductNameFirst and no description, the display name is the product name, or else the
  // file name; without a path there is no product name to read.
  std::wstring display =
      DisplayName(DisplayNameOrder::ProductNameFirst, path.empty() ? L"" : GetProductName(path), L"", name);
  // Clearing the path makes an excluded program fall through to the nothing below.
  if (IsExcludedSystemProgram(display)) path.clear();
  // Registry and folder paths have not been checked for existence yet, so the check is repeated
  // here for every source.
  if (path.empty() || !FileExists(path)) return std::nullopt;
  return reader.Entry(display, path, name);
}

// The Link value lists file names, as in FILE.EXE|OTHER.EXE, in order of first use; each is
// resolved through Data, with system components excluded. The favourites come after, read through
// the same Reader, and are appended without being merged with the links.
std::vector<ProgramEntry> ProgramDatabase::GetDatabase(const std::wstring& type) const {
  Reader reader(database_);
  std::vector<ProgramEntry> programs;
  for (const std::wstring& name : LinkedFileNames(reader.Value(kLinkSection, type)))
    if (auto entry = reader.Stored(name, true)) programs.push_back(*entry);
  for (ProgramEntry& favourite : Favourites(reader)) programs.push_back(std::move(favourite));
  return programs;
}

std::vector<ProgramEntry> ProgramDatabase::Favourites() const {
  Reader reader(database_);
  return Favourites(reader);
}

// The slots run from kFirstFavouriteSlot for kFavouriteSlotCount numbers, and gaps are allowed:
// with slots 10, 11 and 40, all three are read and an empty slot is skipped. Each favourite goes
// through Data like a link, but system components are kept.
std::vector<ProgramEntry> ProgramDatabase::Favourites(Reader& reader) const {
  std::vector<ProgramEntry> programs;
  for (int slot = kFirstFavouriteSlot; slot < kFirstFavouriteSlot + kFavouriteSlotCount; ++slot) {
    const std::wstring name = reader.Value(kFavouritesSection, std::to_wstring(slot));
    if (name.empty()) continue;
    if (auto entry = reader.Stored(name, false)) programs.push_back(*entry);
  }
  return programs;
}

std::wstring ProgramDatabase::BrowseStartFolder() const {
  const LauncherSettings settings(database_);
  // The stored folder is used only when CacheDir is on and that folder still exists; otherwise
  // browsing starts in Program Files.
  std::wstring folder = settings.CacheDirOn() ? settings.BrowseFolder() : L"";
  if (!PathExists(folder)) folder = GetSpecialFolder(SpecialFolder::ProgramFiles);
  return folder;
}

std::optional<ProgramEntry> ProgramDatabase::FindProgramm(const std::wstring& chosenPath) const {
  // The folder is remembered before the existence check, so even a path whose file is gone moves
  // the next browse start.
  LauncherSettings(database_).SetBrowseFolder(FolderOfPath(chosenPath));
  if (!FileExists(chosenPath)) return std::nullopt;
  const std::wstring name = FileNameOfPath(chosenPath);
  const VersionStrings strings = GetVersionStrings(chosenPath);
  const std::wstring display =
      DisplayName(DisplayNameOrder::DescriptionFirst, strings.productName, strings.fileDescription, name);
  // Entry still applies the user's rename to a browsed program.
  return Reader(database_).Entry(display, chosenPath, name);
}

// Quotes are removed first, so both quoted and plain paths give the same file name and folder.
int ProgramDatabase::SetProgramm(const std::wstring& programPath, wchar_t letter, const std::wstring& type) const {
  const std::wstring path = WithoutQuotes(programPath);
  const std::wstring name = FileNameOfPath(path);
  std::wstring folder = FolderOfPath(path);
  // The folder's last character is dropped before it is stored as the App Paths folder value.
  if (!folder.empty()) folder.pop_back();

  const LauncherSettings settings(database_);
  // App Paths is written only when the AppPath switch allows it and no key exists for the name, so
  // an existing registration is never overwritten. The key is created with the upper-case name and
  // filled through the original name; registry key names are case-insensitive, so both refer to
  // the same key.
  if (!settings.AppPathOff() && !RegKeyExists(HKEY_LOCAL_MACHINE, AppPathsKey(name))) {
    CreateRegKey(HKEY_LOCAL_MACHINE, AppPathsKey(UpperCase(name)), kCreatedKeyClass);
    SetRegValue(HKEY_LOCAL_MACHINE, AppPathsKey(name), L"", path);
    SetRegValue(HKEY_LOCAL_MACHINE, AppPathsKey(name), kAppPathsFolderValue, folder);
  }

  // With FileExts on, nothing goes to the Open-With list and the call counts as done.
  if (settings.FileExtsOff()) return 1;
  const std::wstring listKey = OpenWithListKey(type);
  // The type's FileExts key is created before its OpenWithList subkey.
  if (!RegKeyExists(HKEY_CURRENT_USER, FileExtsKey(type)))
    CreateRegKey(HKEY_CURRENT_USER, FileExtsKey(type), kCreatedKeyClass);
  if (!RegKeyExists(HKEY_CURRENT_USER, listKey)) CreateRegKey(HKEY_CURRENT_USER, listKey, kCreatedKeyClass);
  const std::wstring letterName(1, letter);
  RegValue existing;
  // A letter that already holds a value is left alone and the call returns 0.
  if (QueryRegValue(HKEY_CURRENT_USER, listKey, letterName, existing)) return 0;
  SetRegValue(HKEY_CURRENT_USER, listKey, letterName, name);
  std::wstring order = RegText(HKEY_CURRENT_USER, listKey, kOpenWithOrderValue);
  // The new letter is put in front of MRUList so that it reads as most recently used; for example,
  // "a" becomes "ba" after letter b. The result reflects only this last write.
  return SetRegValue(HKEY_CURRENT_USER, listKey, kOpenWithOrderValue, letterName + order) ? 1 : 0;
}

void ProgramDatabase::Rename(const std::wstring& fileName, const std::wstring& name) const {
  // The key is lower-cased, the same form Entry looks up.
  WriteIniString(database_, kRenameSection, LowerCase(fileName), name);
}

void ProgramDatabase::ForgetLinks(const std::wstring& type) const { DeleteIniKey(database_, kLinkSection, type); }

void ProgramDatabase::ClearPrograms() const {
  // Only Data, Link and Temp are deleted; Favoriten, Rename and System stay.
  for (const wchar_t* section : {kDataSection, kLinkSection, kTempSection}) DeleteIniSection(database_, section);
}
