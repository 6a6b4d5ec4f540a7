/*
 * Maps the platform id and minor version that GetVersionExW reports to a short text; a failed call
 * or an unknown combination gives "ERR".
 */
#include "base/Win32Version.h"

#include <windows.h>

// GetVersionExW is deprecated, but its platform id is exactly what we report.
#if defined(_MSC_VER)
#pragma warning(disable : 4996)
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif

std::wstring WindowsVersionText(unsigned long platformId, unsigned long minorVersion) {
  switch (platformId) {
    case VER_PLATFORM_WIN32s:
      return L"Windows 16bit mit 32bit-Erweiterung";
    case VER_PLATFORM_WIN32_WINDOWS:
      // The 9x line is told apart by its minor version alone: 0, 10 and 90.
      switch (minorVersion) {
        case 0:
          return L"95";
        case 10:
          return L"98";
        case 90:
          return L"ME";
        default:
          return L"ERR";
      }
    case VER_PLATFORM_WIN32_NT:
      // Every NT-line system gives "NT", whatever its version numbers.
      return L"NT";
    default:
      return L"ERR";
  }
}

std::wstring GetWindowsVersion() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  // The size field must be set before the call.
  if (!GetVersionExW(&info)) return L"ERR";
  return WindowsVersionText(info.dwPlatformId, info.dwMinorVersion);
}
