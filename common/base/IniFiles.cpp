/*
 * Wraps the Windows profile functions for one settings file so that each read, write or delete
 * holds a session-wide named mutex. The mutex name is derived from the file's full path. Every
 * function takes an IniFileLock first and releases it when it returns. The name hashes the
 * upper-cased full path, so relative or differently cased spellings of one file share one lock.
 * IniSection reads a section once under the lock and then answers lookups from its own copy
 * without touching the file.
 */
#include "base/IniFiles.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>

#include "base/TextCase.h"

namespace {

// One name per file for every process of the session: the profile functions
// read and rewrite the whole file, so two writers at one moment would lose
// each other's values.
std::wstring LockName(const std::wstring& file) {
  wchar_t full[MAX_PATH * 4];
  // If resolving fails or the result would not fit, the path is hashed as given.
  const DWORD length = GetFullPathNameW(file.c_str(), MAX_PATH * 4, full, nullptr);
  const std::wstring path = UpperCase(length > 0 && length < MAX_PATH * 4 ? std::wstring(full, length) : file);
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t ch : path) {
    // Each UTF-16 unit is folded in as one 16-bit value.
    hash ^= static_cast<std::uint16_t>(ch);
    hash *= 1099511628211ull;
  }
  wchar_t name[64];
  swprintf(name, 64, L"Local\\SendToSuite.Settings.%016llX", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

// The mutex is created unowned and may already exist from another process; the wait below takes
// it.
IniFileLock::IniFileLock(const std::wstring& file) : mutex_(CreateMutexW(nullptr, FALSE, LockName(file).c_str())) {
  if (!mutex_) return;
  // A process that ended holding it leaves it abandoned, and ours.
  const DWORD waited = WaitForSingleObject(mutex_, 10000);
  // After 10 seconds without the mutex the caller goes on unlocked, and owned_ stays false so the
  // destructor does not release a mutex it never held.
  owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

IniFileLock::~IniFileLock() {
  if (!mutex_) return;
  // The mutex is released only when owned, and the handle is closed either way.
  if (owned_) ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}

std::wstring ReadIniString(const std::wstring& file, const std::wstring& section, const std::wstring& key) {
  IniFileLock lock(file);
  wchar_t buffer[255];
  DWORD length = GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, 255, file.c_str());
  return std::wstring(buffer, length);
}

bool WriteIniString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value) {
  IniFileLock lock(file);
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}

bool WriteIniSection(const std::wstring& file, const std::wstring& section,
                     const std::vector<std::pair<std::wstring, std::wstring>>& entries) {
  IniFileLock lock(file);
  std::wstring lines;
  // Each line is key=value followed by a NUL, and the NUL added after the loop ends the list; the
  // whole section is replaced by these lines.
  for (const auto& [key, value] : entries) lines += key + L'=' + value + L'\0';
  lines += L'\0';
  return WritePrivateProfileSectionW(section.c_str(), lines.c_str(), file.c_str()) != FALSE;
}

bool DeleteIniKey(const std::wstring& file, const std::wstring& section, const std::wstring& key) {
  IniFileLock lock(file);
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, file.c_str()) != FALSE;
}

bool DeleteIniSection(const std::wstring& file, const std::wstring& section) {
  IniFileLock lock(file);
  return WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, file.c_str()) != FALSE;
}

// Trims blanks and tabs, strips one pair of matching quotes and keeps at most 254 characters: "
// 'a b'  " gives "a b".
std::wstring ProfileValue(std::wstring_view stored) {
  const auto first = stored.find_first_not_of(L" \t");
  if (first == std::wstring_view::npos) return {};
  // A non-blank character exists here, so find_last_not_of cannot give npos.
  stored = stored.substr(first, stored.find_last_not_of(L" \t") - first + 1);
  // A lone quote or mismatched quotes stay as they are.
  if (stored.size() >= 2 && (stored.front() == L'"' || stored.front() == L'\'') && stored.back() == stored.front())
    stored = stored.substr(1, stored.size() - 2);
  return std::wstring(stored.substr(0, 254));
}

IniSection::IniSection(const std::wstring& file, const std::wstring& section) {
  IniFileLock lock(file);
  // The buffer starts at 32768 characters and doubles while the result nearly fills it, since the
  // function reports the size minus 2 when it truncates.
  std::vector<wchar_t> buffer(32768);
  for (;;) {
    DWORD length =
        GetPrivateProfileSectionW(section.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()), file.c_str());
    if (length + 2 < buffer.size()) break;
    buffer.resize(buffer.size() * 2);
  }
  // The buffer holds NUL-terminated lines followed by an empty one, and each step skips a line's
  // length plus its terminator.
  for (const wchar_t* line = buffer.data(); *line; line += wcslen(line) + 1) {
    std::wstring_view text(line);
    auto equals = text.find(L'=');
    // Lines without "=" are ignored.
    if (equals == std::wstring_view::npos) continue;
    std::wstring_view key = text.substr(0, equals);
    // Trailing blanks and tabs leave the key. A key of only blanks becomes empty, because npos + 1
    // wraps to 0.
    key = key.substr(0, key.find_last_not_of(L" \t") + 1);
    // Duplicate keys are all kept, and Value returns the first of them.
    entries_.emplace_back(std::wstring(key), ProfileValue(text.substr(equals + 1)));
  }
}

std::wstring IniSection::Value(std::wstring_view key) const {
  for (const auto& [name, value] : entries_)
    if (CompareStringOrdinal(name.data(), static_cast<int>(name.size()), key.data(), static_cast<int>(key.size()),
                             TRUE) == CSTR_EQUAL)
      return value;
  return {};
}
