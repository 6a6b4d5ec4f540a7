/*
 * Reads and writes the launcher's switches, window position, browse folder and per-type warning
 * flags as strings under one section of the database file. The boolean getters compare with
 * kFlagOn, except CacheDirOn, and the setters write FlagText of the given value.
 */
#include "store/LauncherSettings.h"

#include "base/IniFiles.h"
#include "base/WindowPosition.h"
#include "store/StoreNames.h"

std::wstring LauncherSettings::Read(const std::wstring& key) const {
  return ReadIniString(database_, kSystemSection, key);
}

void LauncherSettings::Write(const std::wstring& key, const std::wstring& value) const {
  WriteIniString(database_, kSystemSection, key, value);
}

bool LauncherSettings::Windows9xConfirmed() const { return Read(kWindows9xConfirmedKey) == kFlagOn; }

void LauncherSettings::ConfirmWindows9x() const {
  // The one confirmation also sets the app-path and file-extension switches, so after it
  // AppPathOff and FileExtsOff both report true.
  for (const wchar_t* key : {kWindows9xConfirmedKey, kAppPathKey, kFileExtsKey}) Write(key, kFlagOn);
}

bool LauncherSettings::AppPathOff() const { return Read(kAppPathKey) == kFlagOn; }
void LauncherSettings::SetAppPathOff(bool off) const { Write(kAppPathKey, FlagText(off)); }
bool LauncherSettings::FileExtsOff() const { return Read(kFileExtsKey) == kFlagOn; }
void LauncherSettings::SetFileExtsOff(bool off) const { Write(kFileExtsKey, FlagText(off)); }
// Unlike the other switches, a missing or unknown value counts as on; only kFlagOff turns it off.
bool LauncherSettings::CacheDirOn() const { return Read(kCacheDirKey) != kFlagOff; }
std::wstring LauncherSettings::BrowseFolder() const { return Read(kOrdnerKey); }
void LauncherSettings::SetBrowseFolder(const std::wstring& folder) const { Write(kOrdnerKey, folder); }

WindowPlace LauncherSettings::Position() const {
  // StoredPosition turns each stored text into a place coordinate.
  return {StoredPosition(Read(kLeftKey)), StoredPosition(Read(kTopKey))};
}

void LauncherSettings::SavePosition(int left, int top) const {
  Write(kLeftKey, std::to_wstring(left));
  Write(kTopKey, std::to_wstring(top));
}

// File types are used as keys in the same section as the other settings.
bool LauncherSettings::TypeWarningOff(const std::wstring& type) const { return Read(type) == kFlagOn; }
void LauncherSettings::SetTypeWarningOff(const std::wstring& type, bool off) const { Write(type, FlagText(off)); }
