#pragma once
// Test, create, write and read registry keys and values. Every key opened
// here is closed before the function returns.
#include <windows.h>

#include <cstdint>
#include <string>
#include <variant>

// A value as the helpers write and read it: text (REG_SZ), a 16-bit integer
// (written as REG_DWORD) or a 32-bit integer (written as 4 bytes REG_BINARY).
using RegValue = std::variant<std::wstring, std::int16_t, std::int32_t>;

// Which value types QueryRegValue returns as text. REG_EXPAND_SZ comes back
// without expanding its variables, REG_MULTI_SZ up to its first NUL.
enum class RegTextTypes { PlainOnly, AlsoExpandAndMulti };

// True if the key opens for query, enumerate and notify access (0x19).
bool RegKeyExists(HKEY hive, const std::wstring& path);

// True only if the key was newly created (and flushed).
bool CreateRegKey(HKEY hive, const std::wstring& path, const std::wstring& keyClass);

// True when the key could be opened and the value was written.
bool SetRegValue(HKEY hive, const std::wstring& path, const std::wstring& name, const RegValue& value);

// REG_SZ gives text, REG_DWORD and REG_BINARY the integer of their first four
// bytes (as std::int32_t). Other types succeed and leave `value` unchanged.
bool QueryRegValue(HKEY hive, const std::wstring& path, const std::wstring& name, RegValue& value,
                   RegTextTypes textTypes = RegTextTypes::PlainOnly);
