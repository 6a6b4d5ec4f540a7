/*
 * Sends the paths to SHFileOperationW as one FO_DELETE with the flags from RecycleOptions.
 */
#include "store/RecycleBin.h"

#include <shellapi.h>

#include "base/Text.h"

bool RecycleKillFiles(const std::vector<std::wstring>& paths, const RecycleOptions& options, HWND owner,
                      bool* aborted) {
  if (aborted) *aborted = false;
  const std::wstring from = ShellPathList(paths);
  if (from.size() < 2) return false;
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = owner;
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = static_cast<FILEOP_FLAGS>(RecycleFlags(options));
  const int result = SHFileOperationW(&operation);
  // Success needs both a zero result and no abort; the abort flag is reported separately so a user
  // cancel can be told apart.
  if (aborted) *aborted = operation.fAnyOperationsAborted != FALSE;
  return result == 0 && !operation.fAnyOperationsAborted;
}
