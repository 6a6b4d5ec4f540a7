#pragma once
// One value at a time from and to an INI settings file, through the
// platform's profile functions (ANSI files, sections and keys without case).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Flags are stored as these two texts.
inline constexpr wchar_t kFlagOn[] = L"1";
inline constexpr wchar_t kFlagOff[] = L"0";
inline const wchar_t* FlagText(bool on) { return on ? kFlagOn : kFlagOff; }

// Holds a settings file for one process while it lives. Every function here
// holds it for its one read or write; a caller that reads, decides and writes
// again (a rewrite of a whole list) holds it around all its steps, so that
// another copy of the tool never sees or makes half of it. The lock is
// recursive for its thread. A process that hangs with the lock is waited for
// ten seconds at most: going on unlocked risks one lost write, waiting for
// ever loses the user's whole run.
class IniFileLock {
 public:
  explicit IniFileLock(const std::wstring& file);
  ~IniFileLock();
  IniFileLock(const IniFileLock&) = delete;
  IniFileLock& operator=(const IniFileLock&) = delete;

 private:
  void* mutex_;
  bool owned_ = false;
};

// The value, without surrounding blanks and one pair of quotes, at most 254
// characters; empty when the file, section or key is missing.
std::wstring ReadIniString(const std::wstring& file, const std::wstring& section, const std::wstring& key);

// Creates file, section and key as needed; an existing key keeps its place.
bool WriteIniString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value);

// Replaces the whole section with these keys and values in one write, so
// that a reader never finds it half written. Creates file and section.
bool WriteIniSection(const std::wstring& file, const std::wstring& section,
                     const std::vector<std::pair<std::wstring, std::wstring>>& entries);

// Deleting what is not there succeeds.
bool DeleteIniKey(const std::wstring& file, const std::wstring& section, const std::wstring& key);
bool DeleteIniSection(const std::wstring& file, const std::wstring& section);

// A stored value as the profile reader gives it back: without surrounding
// blanks and one pair of enclosing quotes, at most 254 characters.
std::wstring ProfileValue(std::wstring_view stored);

// All keys of one section, read in one go, for callers that look up many
// values of a large file; Value() answers as ReadIniString would.
class IniSection {
 public:
  IniSection(const std::wstring& file, const std::wstring& section);
  std::wstring Value(std::wstring_view key) const;

 private:
  std::vector<std::pair<std::wstring, std::wstring>> entries_;
};
