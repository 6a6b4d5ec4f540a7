#include "rules/SettingsFile.h"

#include "base/FileDirPath.h"
#include "base/TextCrypt.h"

std::wstring SettingsFilePath(std::wstring_view programPath) {
  std::wstring name = FileNameOfPath(programPath);
  const auto dot = name.rfind(L'.');
  if (dot != std::wstring::npos) name.erase(dot);
  return FolderOfPath(programPath) + name + L".dat";
}

namespace {

bool ReadsBackAsWritten(std::wstring_view stored) {
  if (stored.empty()) return true;
  if (stored.front() == L' ' || stored.back() == L' ') return false;
  const bool quoted =
      (stored.front() == L'"' || stored.front() == L'\'') && stored.size() >= 2 && stored.back() == stored.front();
  return !quoted;
}

}  // namespace

std::optional<std::wstring> StoredSetting(std::wstring_view value) {
  auto stored = ScrambleText(value, kSettingsKey);
  if (stored && !ReadsBackAsWritten(*stored)) return std::nullopt;
  return stored;
}

std::optional<std::wstring> PlainSetting(std::wstring_view stored) { return ScrambleText(stored, kSettingsKey); }

SettingsOnDisconnect SettingsActionOnDisconnect(bool hadConnection, bool connectionOpen, bool remember) {
  if (!hadConnection) return SettingsOnDisconnect::LeaveAlone;
  return connectionOpen && remember ? SettingsOnDisconnect::Store : SettingsOnDisconnect::Forget;
}
