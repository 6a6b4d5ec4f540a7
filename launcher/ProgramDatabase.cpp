/*
 * Gathers programs for the launcher's list from several sources and writes a chosen program into
 * the registry. INI lookups go through Read, which caches whole sections except System. Every
 * candidate passes through AddUnlessListed, which keeps a case-insensitive set of the list box's
 * lines so that duplicates are dropped. Display names come from version strings and may be
 * replaced by a Rename entry keyed by the lower-cased file name.
 */
#include "ProgramDatabase.h"

#include "Dateiexistenz.h"
#include "DisplayName.h"
#include "FileDirPath.h"
#include "FileProperties.h"
#include "IniFiles.h"
#include "ListComboFind.h"
#include "ProgramDatabaseRules.h"
#include "ProgramEntry.h"
#include "Registry.h"
#include "RegistryPaths.h"
#include "TextCase.h"
#include "UserFolder.h"
#include "WindowsOrdner.h"

namespace {

constexpr int kProgramFilesFolder = 38;
constexpr DWORD kBrowseFlags = 0x20180E;  // no read-only box, keep folder, path and file must exist, long names
constexpr int kFavouriteSlotCount = 90;

// Gives an empty string both when the value is missing and when it is not text.
std::wstring RegText(HKEY hive, const std::wstring& key, const std::wstring& name) {
  RegValue value;
  if (!QueryRegValue(hive, key, name, value)) return L"";
  const auto* text = std::get_if<std::wstring>(&value);
  return text ? *text : L"";
}

std::wstring WithBackslash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'\\') folder += L'\\';
  return folder;
}

}  // namespace

std::wstring ProgramDatabase::Read(const std::wstring& section, const std::wstring& key) const {
  // The program sections can be large and are read key by key while a list
  // is filled; each is read once per operation. System, which this class
  // also writes, is read value by value.
  if (section == L"System") return ReadIniString(database_, section, key);
  // sections_ is mutable so this const method can fill it. try_emplace builds an IniSection only
  // on first use, and later reads of that section come from the cached copy for the object's
  // lifetime.
  return sections_.try_emplace(section, database_, section).first->second.Value(key);
}

bool ProgramDatabase::IgnoreCaseLess::operator()(const std::wstring& a, const std::wstring& b) const {
  // Two lines for which neither is less are one element of the set, so lines differing only in
  // case count as duplicates.
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                        static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

void ProgramDatabase::AddUnlessListed(const std::wstring& displayName, const std::wstring& path,
                                      const std::wstring& fileName) {
  // Asking the list box for each new entry compares it with every line.
  if (!listed_) {
    // The set is filled once. After that only this method keeps it in step, so lines reaching the
    // list box any other way are not in it.
    const std::vector<std::wstring> items = list_.Items();
    listed_.emplace(items.begin(), items.end());
  }
  std::wstring line = JoinProgramEntry({displayName, path, fileName});
  // insert reports whether the text was new, and only a new line is added to the list box.
  if (listed_->insert(line).second) list_.Add(line);
}

int ProgramDatabase::GetProgramm(std::wstring_view value) {
  // The value is cut at its first NUL before use.
  const std::wstring name = CutAtNul(value);
  if (IsNeverTakenFromOpenWith(name)) return 0;

  std::wstring path;
  // App Paths gives a path first, and the application's open command overrides it. CommandPath
  // then reduces the result to a path.
  if (std::wstring registered = RegText(HKEY_LOCAL_MACHINE, AppPathsKey(name), L""); !registered.empty())
    path = registered;
  if (std::wstring command = RegText(HKEY_CURRENT_USER, ApplicationCommandKey(name), L""); !command.empty())
    path = command;
  path = CommandPath(path);
  if (path.empty()) {
    // Both folders are tested, so when the file is in each, the system folder wins.
    for (const std::wstring& folder : {GetWindowsFolder(), GetSystemFolder()})
      if (FileExists(WithBackslash(folder) + name)) path = WithBackslash(folder) + name;
  }
  if (path.empty()) {
    path = Read(L"Data", name);
    // A stored path whose file no longer exists is dropped.
    if (!FileExists(path)) path.clear();
  }

  // The product name is read only when a path was found; otherwise DisplayName gets it empty.
  std::wstring display =
      DisplayName(DisplayNameOrder::ProductNameFirst, path.empty() ? L"" : GetProductName(path), L"", name);
  if (IsExcludedSystemProgram(display)) path.clear();
  // An excluded system program ends here with 0. A program already listed still returns 1.
  if (path.empty() || !FileExists(path)) return 0;
  AddUnlessListed(Renamed(display, Read(L"Rename", LowerCase(name))), path, name);
  return 1;
}

void ProgramDatabase::AddStored(const std::wstring& fileName, bool excludeSystem) {
  // A file name without a stored Data path adds nothing.
  const std::wstring path = Read(L"Data", fileName);
  if (path.empty()) return;
  const std::wstring name = FileNameOfPath(path);
  const VersionStrings strings = GetVersionStrings(path);
  std::wstring display =
      DisplayName(DisplayNameOrder::DescriptionFirst, strings.productName, strings.fileDescription, name);
  // Favourites pass false, so they are kept even when they count as excluded system programs.
  if (excludeSystem && IsExcludedSystemProgram(display)) return;
  if (!FileExists(path)) return;
  AddUnlessListed(Renamed(display, Read(L"Rename", LowerCase(name))), path, name);
}

int ProgramDatabase::GetDatabase(const std::wstring& type) {
  // Links are added before favourites. A favourite that is also a link yields the same line text
  // and is not added twice.
  for (const std::wstring& name : LinkedFileNames(Read(L"Link", type))) AddStored(name, true);
  AddFavourites();
  return 0;
}

void ProgramDatabase::AddFavourites() {
  // Slots 10 to 99 are read. Empty ones are skipped, and missing files are dropped in AddStored.
  for (int slot = 10; slot < 10 + kFavouriteSlotCount; ++slot) {
    std::wstring name = Read(L"Favoriten", std::to_wstring(slot));
    if (!name.empty()) AddStored(name, false);
  }
}

int ProgramDatabase::FindProgramm(Prompts& prompts, HWND owner, const std::wstring& proposedName) {
  OpenFileRequest request;
  // The last browse folder is used unless CacheDir is "0". A missing or nonexistent folder falls
  // back to the kProgramFilesFolder special folder.
  if (Read(L"System", L"CacheDir") != L"0") request.initialFolder = Read(L"System", L"Ordner");
  if (!PathExists(request.initialFolder)) request.initialFolder = GetSpecialFolder(kProgramFilesFolder);
  request.fileName = proposedName;
  request.title = L" Durchsuchen";
  request.filter = L"Programme|*.exe|Alle Dateitypen|*.*";
  request.flags = kBrowseFlags;
  std::optional<std::wstring> chosen = prompts.OpenFile(owner, request);
  // A cancelled dialog or an empty choice changes nothing.
  if (!chosen || chosen->empty()) return 0;

  const std::wstring& path = *chosen;
  const std::wstring name = FileNameOfPath(path);
  if (FileExists(path)) {
    const VersionStrings strings = GetVersionStrings(path);
    std::wstring display =
        DisplayName(DisplayNameOrder::DescriptionFirst, strings.productName, strings.fileDescription, name);
    display = Renamed(display, Read(L"Rename", LowerCase(name)));
    AddUnlessListed(display, path, name);
    // The entry is looked up by its joined text to select it, whether it was just added or already
    // listed.
    FindListEntry(list_.hwnd(), JoinProgramEntry({display, path, name}), -1, true, true);
  }
  // The folder is remembered even when the chosen file does not exist, and 1 is returned in both
  // cases.
  WriteIniString(database_, L"System", L"Ordner", FolderOfPath(path));
  return 1;
}

int ProgramDatabase::SetProgramm(const std::wstring& programPath, wchar_t letter, const std::wstring& type) {
  std::wstring path = programPath;
  // Each quote is stripped on its own, so a path quoted on one side only also comes out bare.
  if (!path.empty() && path.front() == L'"') path.erase(0, 1);
  if (!path.empty() && path.back() == L'"') path.pop_back();
  const std::wstring name = FileNameOfPath(path);
  std::wstring folder = FolderOfPath(path);
  // The folder text loses its last character before it is stored as the Path value.
  if (!folder.empty()) folder.pop_back();

  // App Paths is written only when AppPath is not "1" and no key exists yet for the file name, so
  // an existing registration is never overwritten.
  if (Read(L"System", L"AppPath") != L"1" && !RegKeyExists(HKEY_LOCAL_MACHINE, AppPathsKey(name))) {
    CreateRegKey(HKEY_LOCAL_MACHINE, AppPathsKey(UpperCase(name)), L"1");
    SetRegValue(HKEY_LOCAL_MACHINE, AppPathsKey(name), L"", path);
    SetRegValue(HKEY_LOCAL_MACHINE, AppPathsKey(name), L"Path", folder);
  }

  // With FileExts "1" the Open-With list is left alone, and the call still counts as done.
  if (Read(L"System", L"FileExts") == L"1") return 1;
  const std::wstring listKey = OpenWithListKey(type);
  if (!RegKeyExists(HKEY_CURRENT_USER, FileExtsKey(type))) CreateRegKey(HKEY_CURRENT_USER, FileExtsKey(type), L"1");
  if (!RegKeyExists(HKEY_CURRENT_USER, listKey)) CreateRegKey(HKEY_CURRENT_USER, listKey, L"1");
  const std::wstring letterName(1, letter);
  RegValue existing;
  // An occupied letter is never overwritten; returning 0 lets RegisterInOpenWith try the next
  // letter.
  if (QueryRegValue(HKEY_CURRENT_USER, listKey, letterName, existing)) return 0;
  SetRegValue(HKEY_CURRENT_USER, listKey, letterName, name);
  std::wstring order = RegText(HKEY_CURRENT_USER, listKey, L"MRUList");
  // The new letter goes in front of MRUList, for example letter c before "ba" gives "cba". The
  // result is whether that write succeeded.
  return SetRegValue(HKEY_CURRENT_USER, listKey, L"MRUList", letterName + order) ? 1 : 0;
}
