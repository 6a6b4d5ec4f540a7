/*
 * Wraps the registry calls in small functions that each open a key, do one thing and close it
 * again through OpenKey, whose destructor runs on every return path. On writing, the RegValue
 * alternative picks the stored type. On reading, the stored type picks the alternative: text stays
 * text, while REG_DWORD and REG_BINARY both come back as std::int32_t, so a 16-bit value written
 * here reads back as a 32-bit one.
 */
#include "base/Registry.h"

#include <vector>

namespace {

constexpr REGSAM kProbeAccess = KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;  // 0x19
constexpr REGSAM kFullAccess = 0x3F;

// Owns an open key for the length of one helper call.
class OpenKey {
 public:
  // A failed open leaves key_ null, which operator bool reports and the destructor skips.
  OpenKey(HKEY hive, const std::wstring& path, REGSAM access) {
    if (RegOpenKeyExW(hive, path.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
  }
  // Takes over a key opened elsewhere, here the one RegCreateKeyExW hands back.
  explicit OpenKey(HKEY key) : key_(key) {}
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  explicit operator bool() const { return key_ != nullptr; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// PlainOnly accepts REG_SZ alone; the other setting adds REG_EXPAND_SZ and REG_MULTI_SZ, both read
// as plain text.
bool IsTextType(DWORD type, RegTextTypes textTypes) {
  if (type == REG_SZ) return true;
  return textTypes == RegTextTypes::AlsoExpandAndMulti && (type == REG_EXPAND_SZ || type == REG_MULTI_SZ);
}

}  // namespace

// The temporary key is closed at the end of the statement; only whether the open succeeded is
// kept.
bool RegKeyExists(HKEY hive, const std::wstring& path) { return static_cast<bool>(OpenKey(hive, path, kProbeAccess)); }

bool CreateRegKey(HKEY hive, const std::wstring& path, const std::wstring& keyClass) {
  HKEY created = nullptr;
  DWORD disposition = 0;
  // An existing key is opened as well, and disposition tells the two cases apart, so a call on an
  // existing key still flushes it but returns false.
  LONG rc = RegCreateKeyExW(hive, path.c_str(), 0, const_cast<wchar_t*>(keyClass.c_str()), REG_OPTION_NON_VOLATILE,
                            kFullAccess, nullptr, &created, &disposition);
  if (rc != ERROR_SUCCESS) return false;
  OpenKey key(created);
  RegFlushKey(key.get());
  return disposition == REG_CREATED_NEW_KEY;
}

bool SetRegValue(HKEY hive, const std::wstring& path, const std::wstring& name, const RegValue& value) {
  OpenKey key(hive, path, kFullAccess);
  if (!key) return false;
  LONG rc = ERROR_SUCCESS;
  if (auto text = std::get_if<std::wstring>(&value)) {
    rc = RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                        static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t)));
  } else if (auto word = std::get_if<std::int16_t>(&value)) {
    // Sign-extended through int32: -1 is stored as 0xFFFFFFFF, 300 as 300.
    DWORD data = static_cast<DWORD>(static_cast<std::int32_t>(*word));
    rc = RegSetValueExW(key.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
  } else if (auto number = std::get_if<std::int32_t>(&value)) {
    // The integer's four bytes in memory order, stored as REG_BINARY rather than REG_DWORD.
    rc = RegSetValueExW(key.get(), name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(number), sizeof *number);
  }
  return rc == ERROR_SUCCESS;
}

bool QueryRegValue(HKEY hive, const std::wstring& path, const std::wstring& name, RegValue& value,
                   RegTextTypes textTypes) {
  OpenKey key(hive, path, KEY_QUERY_VALUE);
  if (!key) return false;
  DWORD type = 0;
  DWORD size = 0;
  // This first call asks only for the type and the size in bytes; nothing is read yet.
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;

  if (IsTextType(type, textTypes)) {
    // One more unit than the stored bytes need gives a terminator even when the value was stored
    // without one: a 10-byte value gets 6 units. The std::wstring built below stops at the first
    // NUL.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    // If the value grew since the size query, this read fails and the function returns false.
    if (RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &bytes) !=
        ERROR_SUCCESS)
      return false;
    value = std::wstring(buffer.data());
    return true;
  }
  if (type == REG_DWORD || type == REG_BINARY) {
    // At least four zeroed bytes, so the copy below never reads past the buffer: on the
    // little-endian machines Windows runs on, a 2-byte binary value 34 12 reads as 0x1234.
    std::vector<BYTE> buffer(size < 4 ? 4 : size, 0);
    DWORD bytes = static_cast<DWORD>(buffer.size());
    if (RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, buffer.data(), &bytes) != ERROR_SUCCESS)
      return false;
    std::int32_t number = 0;
    memcpy(&number, buffer.data(), sizeof number);
    value = number;
  }
  return true;
}
