#pragma once
// The uploader remembers its server, location, user name and password in one
// section of an INI file beside the program (store/StoreNames.h names it),
// every value scrambled so that none is readable in the file.
#include <optional>
#include <string>
#include <string_view>

// What the window shows before any settings exist, and offers when it asks.
inline constexpr wchar_t kPlaceholderServer[] = L"ftp.beispiel.de";
inline constexpr wchar_t kPlaceholderUser[] = L"username";
inline constexpr wchar_t kPlaceholderPassword[] = L"plomvarz";

// The settings file of the program at `programPath`: the program's folder,
// its file name without the extension, ".dat" (PELTRIX.EXE: PELTRIX.dat).
std::wstring SettingsFilePath(std::wstring_view programPath);

// The value as it is written: scrambled with the settings key. Nothing when
// the scrambler refuses a character, or when the profile reader would not
// give the scrambled text back as written: it drops blanks at either end
// and one pair of enclosing quotes, and some plain characters of the upper
// half scramble to those. The caller then tells the user and writes the
// empty text.
std::optional<std::wstring> StoredSetting(std::wstring_view value);

// A stored value as it is used (the scrambler undoes itself); nothing when
// it refuses a character, and the caller goes on with the empty text.
std::optional<std::wstring> PlainSetting(std::wstring_view stored);

// What a disconnect does to the settings file.
enum class SettingsOnDisconnect {
  LeaveAlone,  // this run never had a connection: the stored values stay
  Forget,      // the section goes
  Store,       // the section goes, then the four values are written afresh
};

// A run that never connected leaves the file alone, so that closing the
// client after a failed start does not erase the user's server, name and
// password. Otherwise the values are stored only from an open connection
// with the remember box ticked.
SettingsOnDisconnect SettingsActionOnDisconnect(bool hadConnection, bool connectionOpen, bool remember);
