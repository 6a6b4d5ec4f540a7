/*
 * Tests the naming of Windows versions from the platform and minor version numbers, and that the
 * running system is named "NT".
 */
#include "base/Win32Version.h"

#include <gtest/gtest.h>

// Platform 0 ignores the minor version, and platform 1 knows only minor versions 0, 10 and 90.
// Platform 2 is "NT" for any minor version, and everything else is "ERR".
TEST(Win32Version, NamesPlatformsAndMinorVersions) {
  struct Case {
    unsigned long platform, minor;
    const wchar_t* expected;
  } cases[] = {
      {0, 0, L"Windows 16bit mit 32bit-Erweiterung"},
      {0, 99, L"Windows 16bit mit 32bit-Erweiterung"},
      {1, 0, L"95"},
      {1, 10, L"98"},
      {1, 90, L"ME"},
      {1, 5, L"ERR"},
      {2, 0, L"NT"},
      {2, 3, L"NT"},
      {3, 0, L"ERR"},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsVersionText(c.platform, c.minor), c.expected);
}

TEST(Win32Version, TheRunningSystemIsNt) { EXPECT_EQ(GetWindowsVersion(), L"NT"); }
