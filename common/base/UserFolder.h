#pragma once
#include <string>

// The shell's special folders that the tools use, by their CSIDL numbers.
enum class SpecialFolder : int {
  Desktop = 0,
  SendTo = 9,
  Drives = 17,  // "Arbeitsplatz": a shell folder without a path
  AppData = 26,
  ProgramFiles = 38,
};

// The folder's path; empty if the system has none for it.
std::wstring GetSpecialFolder(SpecialFolder folder);
