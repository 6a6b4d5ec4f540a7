#pragma once
// Registry keys that a test makes and removes, and values it writes and reads.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Registry.h"

// Registry keys (with their subkeys) deleted when the test ends.
class RegistryCleanup {
 public:
  ~RegistryCleanup() {
    for (const auto& [hive, key] : keys_) RegDeleteTreeW(hive, key.c_str());
  }
  void Add(HKEY hive, const std::wstring& key) { keys_.emplace_back(hive, key); }

 private:
  std::vector<std::pair<HKEY, std::wstring>> keys_;
};

// Puts an empty key of the test's own in place of an existing one while it
// lives; the original key, with all it held, comes back afterwards.
class RegistryKeyStandIn {
 public:
  RegistryKeyStandIn(HKEY hive, std::wstring key)
      : hive_(hive),
        key_(std::move(key)),
        saved_(L"Software\\SendToSuiteTests\\saved-" + std::to_wstring(GetCurrentProcessId())) {
    HKEY original = nullptr;
    if (RegOpenKeyExW(hive_, key_.c_str(), 0, KEY_READ, &original) == ERROR_SUCCESS) {
      HKEY saved = nullptr;
      RegCreateKeyExW(HKEY_CURRENT_USER, saved_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &saved, nullptr);
      existed_ = RegCopyTreeW(original, nullptr, saved) == ERROR_SUCCESS;
      RegCloseKey(saved);
      RegCloseKey(original);
    }
    RegDeleteTreeW(hive_, key_.c_str());
  }
  ~RegistryKeyStandIn() {
    RegDeleteTreeW(hive_, key_.c_str());
    if (!existed_) return;
    HKEY saved = nullptr, original = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, saved_.c_str(), 0, KEY_READ, &saved) == ERROR_SUCCESS &&
        RegCreateKeyExW(hive_, key_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &original, nullptr) ==
            ERROR_SUCCESS)
      RegCopyTreeW(saved, nullptr, original);
    if (original) RegCloseKey(original);
    if (saved) RegCloseKey(saved);
    RegDeleteTreeW(HKEY_CURRENT_USER, saved_.c_str());
  }
  RegistryKeyStandIn(const RegistryKeyStandIn&) = delete;
  RegistryKeyStandIn& operator=(const RegistryKeyStandIn&) = delete;

 private:
  HKEY hive_;
  std::wstring key_;
  std::wstring saved_;
  bool existed_ = false;
};

inline void SetRegText(HKEY hive, const std::wstring& key, const std::wstring& name, const std::wstring& text) {
  RegSetKeyValueW(hive, key.c_str(), name.c_str(), REG_SZ, text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

inline std::wstring RegText(HKEY hive, const std::wstring& key, const std::wstring& name) {
  RegValue value;
  if (!QueryRegValue(hive, key, name, value)) return L"<none>";
  const auto* text = std::get_if<std::wstring>(&value);
  return text ? *text : L"<not text>";
}
