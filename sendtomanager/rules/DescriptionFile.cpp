/*
 * Derives the description file's path and the Notepad command line that opens it.
 */
#include "rules/DescriptionFile.h"

#include "base/FileDirPath.h"

std::wstring DescriptionFilePath(std::wstring_view programPath) { return WithFileType(programPath, L".DAT"); }

std::wstring EditorCommandLine(std::wstring_view descriptionFile) {
  return L"notepad.exe \"" + std::wstring(descriptionFile) + L'"';
}
