/*
 * Splits backslash paths at the last backslash into folder and file name, replaces a file type,
 * and recases each component. Only backslashes count as separators.
 */
#include "base/FileDirPath.h"

#include <algorithm>

#include "base/TextCase.h"

namespace {

std::wstring::size_type AfterLastBackslash(std::wstring_view path) {
  auto last = path.rfind(L'\\');
  // The index just past the last backslash, or 0 if there is none, so the split keeps the
  // backslash with the folder.
  return last == std::wstring_view::npos ? 0 : last + 1;
}

std::wstring Capitalised(std::wstring_view word) {
  if (word.empty()) return {};
  return UpperCase(word.substr(0, 1)) + LowerCase(word.substr(1));
}

bool EndsWith(std::wstring_view text, std::wstring_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::wstring FileNameOfPath(std::wstring_view path) { return std::wstring(path.substr(AfterLastBackslash(path))); }

std::wstring FolderOfPath(std::wstring_view path) { return std::wstring(path.substr(0, AfterLastBackslash(path))); }

std::wstring WithFileType(std::wstring_view path, std::wstring_view type) {
  std::wstring name = FileNameOfPath(path);
  // Without a point rfind gives npos, which min turns into the full length, so nothing is cut; a
  // point in the folder part is never reached.
  name.resize(std::min(name.rfind(L'.'), name.size()));
  return FolderOfPath(path) + name + std::wstring(type);
}

std::wstring ProperCasePath(std::wstring_view path) {
  const bool trailingBackslash = EndsWith(path, L"\\");
  // A dummy file name makes every real component end in a backslash; it is
  // dropped because it has none behind it.
  std::wstring rest = std::wstring(path) + L"\\File.ext";
  std::wstring result;
  // "C:\WINDOWS" becomes "C:\WINDOWS\File.ext". The loop yields "C:\" and then "Windows\", and
  // leaves "File.ext" behind because no backslash follows it.
  for (auto end = rest.find(L'\\'); end != std::wstring::npos; end = rest.find(L'\\')) {
    result += Capitalised(std::wstring_view(rest).substr(0, end + 1));
    rest.erase(0, end + 1);
  }
  // A path that already ends in a backslash adds an empty component "\" and so ends in two. Both
  // go, and the flag below puts one back: "C:\a\" gives "C:\A\".
  if (EndsWith(result, L"\\\\")) result.resize(result.size() - 2);
  if (EndsWith(result, L"\\")) result.pop_back();
  if (trailingBackslash) result += L'\\';
  return result;
}
