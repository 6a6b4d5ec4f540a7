#pragma once
// A registry key of the test's own under HKEY_CURRENT_USER, deleted with its
// subkeys when the test ends.
#include <windows.h>

#include <string>

class TestRegistryKey {
 public:
  TestRegistryKey()
      : path_(L"Software\\SendToSuiteTests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
              std::to_wstring(GetTickCount64())) {}
  ~TestRegistryKey() { RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str()); }
  TestRegistryKey(const TestRegistryKey&) = delete;
  TestRegistryKey& operator=(const TestRegistryKey&) = delete;

  const std::wstring& path() const { return path_; }
  std::wstring operator/(const std::wstring& sub) const { return path_ + L'\\' + sub; }

 private:
  std::wstring path_;
};
