#pragma once
// What the launcher tests set up around a run: the shell folders, registry
// keys and stored values of the test support, and program files to list.
#include <windows.h>

#include <string>

#include "base/IniFiles.h"
#include "testing/Driver.h"
#include "testing/IniValue.h"
#include "testing/RegistryHelpers.h"
#include "testing/ShellFolderRedirect.h"
#include "testing/TempFolder.h"

// A copy of one of the test programs built beside the tests, under a new name.
inline std::wstring CopyProgram(const TempFolder& folder, const std::wstring& builtName, const std::wstring& newName) {
  const std::wstring target = folder / newName;
  CopyFileW((driver::ProgramFolder() + builtName).c_str(), target.c_str(), FALSE);
  return target;
}
