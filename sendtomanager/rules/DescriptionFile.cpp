#include "rules/DescriptionFile.h"

#include "base/FileDirPath.h"

std::wstring DescriptionFilePath(std::wstring_view programPath) {
  std::wstring name = FileNameOfPath(programPath);
  const auto point = name.rfind(L'.');
  if (point != std::wstring::npos) name.resize(point);
  return FolderOfPath(programPath) + name + L".DAT";
}

std::wstring EditorCommandLine(std::wstring_view descriptionFile) {
  return L"notepad.exe \"" + std::wstring(descriptionFile) + L'"';
}
