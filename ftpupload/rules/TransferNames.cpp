/*
 * Derives an upload's remote name and a download's local path, refusing any remote name that could
 * leave the target folder. It also builds the command line for the text editor.
 */
#include "rules/TransferNames.h"

#include "base/Text.h"

std::optional<std::wstring> UploadName(std::wstring_view localPath) {
  const auto backslash = localPath.rfind(L'\\');
  // Example: "C:\docs\" ends in its backslash and gives nothing.
  if (backslash == std::wstring_view::npos || backslash + 1 == localPath.size()) return std::nullopt;
  return std::wstring(localPath.substr(backslash + 1));
}

bool IsSafeRemoteName(std::wstring_view name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  // Colons are refused so that "a:b" cannot name a stream or a drive.
  return name.find_first_of(L"\\/:") == std::wstring_view::npos;
}

std::optional<std::wstring> DownloadTarget(std::wstring_view localFolder, std::wstring_view remoteName) {
  if (localFolder.empty() || !IsSafeRemoteName(remoteName)) return std::nullopt;
  return WithBackslash(localFolder) + std::wstring(remoteName);
}

std::wstring ViewerCommandLine(std::wstring_view localPath) {
  return L"notepad.exe \"" + std::wstring(localPath) + L'"';
}
