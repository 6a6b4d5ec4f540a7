/*
 * Adds the extended-length prefix to full drive and UNC paths, and leaves paths that are prefixed
 * already or still need the platform's tidying.
 */
#include "rules/ItemPath.h"

namespace {

bool NeedsTidying(std::wstring_view path) {
  if (path.find(L'/') != std::wstring_view::npos) return true;
  for (std::wstring_view part : {L"\\.\\", L"\\..\\"})
    if (path.find(part) != std::wstring_view::npos) return true;
  return path.ends_with(L"\\.") || path.ends_with(L"\\..");
}

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

std::wstring ExtendedLengthPath(std::wstring_view fullPath) {
  const std::wstring path(fullPath);
  // Example: "C:\a\..\b" and "C:/a" stay as they are, since the prefix would stop their tidying.
  if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\") || NeedsTidying(path)) return path;
  if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
  // Example: "\\srv\share\a" becomes "\\?\UNC\srv\share\a"; a relative path falls through
  // unchanged.
  if (path.size() > 2 && path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
  return path;
}
