/*
 * Keeps the uploader's four settings as one section of the settings file beside the program. Each
 * value passes through PlainSetting on load and StoredSetting on store, and a value that either
 * refuses is counted and taken as empty.
 */
#include "store/Settings.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "base/IniFiles.h"
#include "base/OwnProgram.h"
#include "store/StoreNames.h"

std::wstring SettingsFileOfThisProgram() { return SettingsFilePath(OwnProgramPath()); }

std::optional<LoadedSettings> LoadSettings(const std::wstring& file) {
  // One read of the section: another copy may rewrite it in the meantime,
  // and the settings must come from one state of it.
  const IniSection section(file, kSettingsSection);
  if (section.Value(kServerKey).empty()) return std::nullopt;
  LoadedSettings loaded;
  auto read = [&](const wchar_t* key, std::wstring& value) {
    auto plain = PlainSetting(section.Value(key));
    if (!plain) ++loaded.refused;
    value = plain.value_or(L"");
  };
  read(kServerKey, loaded.values.server);
  read(kLocationKey, loaded.values.location);
  read(kUserKey, loaded.values.user);
  read(kPasswordKey, loaded.values.password);
  return loaded;
}

int StoreSettings(const std::wstring& file, SettingsOnDisconnect action, const FtpSettings& values) {
  switch (action) {
    case SettingsOnDisconnect::LeaveAlone:
      return 0;
    case SettingsOnDisconnect::Forget:
      // Forget removes the whole section and, like LeaveAlone, refuses nothing.
      DeleteIniSection(file, kSettingsSection);
      return 0;
    case SettingsOnDisconnect::Store:
      break;
  }
  int refused = 0;
  std::vector<std::pair<std::wstring, std::wstring>> entries;
  // These follow the key order of kSettingsKeys, so value i pairs with key i; both lists hold four
  // entries.
  const std::wstring* plain[] = {&values.server, &values.location, &values.user, &values.password};
  for (size_t i = 0; i < 4; ++i) {
    auto stored = StoredSetting(*plain[i]);
    if (!stored) ++refused;
    entries.emplace_back(kSettingsKeys[i], stored.value_or(L""));
  }
  WriteIniSection(file, kSettingsSection, entries);
  return refused;
}
