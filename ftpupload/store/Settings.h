#pragma once
// The uploader's four remembered values in its settings file, scrambled.
#include <optional>
#include <string>

#include "rules/SettingsFile.h"

struct FtpSettings {
  std::wstring server;
  std::wstring location;
  std::wstring user;
  std::wstring password;
};

// The settings file of the running program, beside it.
std::wstring SettingsFileOfThisProgram();

struct LoadedSettings {
  FtpSettings values;
  // How many stored values the scrambler refused; each reads as empty and
  // is told to the user once.
  int refused = 0;
};

// Nothing when the server key holds no value: the settings are absent, and
// the other keys are not looked at.
std::optional<LoadedSettings> LoadSettings(const std::wstring& file);

// What a disconnect writes: nothing, the section removed, or the section
// replaced by the four values (in one write, so that another copy of the
// program never reads it half done). Returns how many values the scrambler
// refused; they are stored empty.
int StoreSettings(const std::wstring& file, SettingsOnDisconnect action, const FtpSettings& values);
