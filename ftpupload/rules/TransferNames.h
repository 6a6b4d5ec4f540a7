#pragma once
// The names on both sides of a transfer. A name from the server's listing
// goes into a local path only when it cannot lead out of the target folder.
#include <optional>
#include <string>
#include <string_view>

// The remote name of a local file: what follows the last backslash of its
// path. Nothing for a path without a backslash or with nothing behind it.
std::optional<std::wstring> UploadName(std::wstring_view localPath);

// A remote name is safe to write locally when it is not empty, not "." or
// "..", and holds no "\", "/" or ":" (folders, drives, alternate streams).
bool IsSafeRemoteName(std::wstring_view name);

// The local path a remote file is downloaded to: the folder, a backslash,
// the name. Nothing for an unsafe name or an empty folder (which would put
// the file at the root of the current drive).
std::optional<std::wstring> DownloadTarget(std::wstring_view localFolder, std::wstring_view remoteName);

// The command line that shows a downloaded copy in the system's text editor.
std::wstring ViewerCommandLine(std::wstring_view localPath);
