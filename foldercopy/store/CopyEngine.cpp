#include "store/CopyEngine.h"

#include <shellapi.h>

#include "base/Dateiexistenz.h"
#include "base/Text.h"
#include "rules/CopyTarget.h"
#include "rules/FileEntry.h"

CopyOutcome PrepareTarget(const std::wstring& target) {
  // A network path has no drive in its first three characters, but exists.
  if (!PathExists(DriveOfTarget(target)) && !PathExists(target)) return CopyOutcome::DriveMissing;
  if (!PathExists(target)) CreateDirectoryW(target.c_str(), nullptr);
  if (!PathExists(target))
    for (const std::wstring& folder : FolderChain(target)) CreateDirectoryW(folder.c_str(), nullptr);
  return PathExists(target) ? CopyOutcome::Ok : CopyOutcome::CreateFailed;
}

CopyOutcome CopyEntry(HWND owner, const std::wstring& line, const std::wstring& target, bool move) {
  const auto path = EntryPath(line);
  if (!path) return CopyOutcome::EntryWithoutTab;
  if (!FileExists(*path)) return CopyOutcome::SourceMissing;
  // Both lists hold NULs of their own: they are handed over as they are.
  const std::wstring from = ShellPathList({*path});
  const std::wstring to = TargetPathList(target);
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = owner;
  operation.wFunc = move ? FO_MOVE : FO_COPY;
  operation.pFrom = from.c_str();
  operation.pTo = to.c_str();
  operation.fFlags = 0;  // progress, questions and errors as the shell shows them
  SHFileOperationW(&operation);
  return CopyOutcome::Ok;
}
