/*
 * Converts settings between plain and stored form with one scrambler and one key in both
 * directions, and decides what a disconnect does to the stored section.
 */
#include "rules/SettingsFile.h"

#include "base/FileDirPath.h"
#include "base/IniFiles.h"
#include "base/TextCrypt.h"

std::wstring SettingsFilePath(std::wstring_view programPath) { return WithFileType(programPath, L".dat"); }

std::optional<std::wstring> StoredSetting(std::wstring_view value) {
  auto stored = ScrambleText(value, kSettingsKey);
  // A value beyond the reader's length comes back cut, as every long value does.
  if (stored && ProfileValue(*stored) != std::wstring_view(*stored).substr(0, 254)) return std::nullopt;
  return stored;
}

std::optional<std::wstring> PlainSetting(std::wstring_view stored) { return ScrambleText(stored, kSettingsKey); }

SettingsOnDisconnect SettingsActionOnDisconnect(bool hadConnection, bool connectionOpen, bool remember) {
  if (!hadConnection) return SettingsOnDisconnect::LeaveAlone;
  // Example: an open connection with the remember box unticked gives Forget, which erases the
  // section.
  return connectionOpen && remember ? SettingsOnDisconnect::Store : SettingsOnDisconnect::Forget;
}
