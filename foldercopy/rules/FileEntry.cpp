#include "rules/FileEntry.h"

#include "base/FileDirPath.h"

namespace {

struct EntryParts {
  std::wstring_view name;
  std::wstring_view folder;
};

std::optional<EntryParts> SplitEntry(std::wstring_view line) {
  const auto tab = line.find(L'\t');
  if (tab == std::wstring_view::npos) return std::nullopt;
  return EntryParts{line.substr(0, tab), line.substr(tab + 1)};
}

}  // namespace

std::wstring FileEntry(std::wstring_view path) { return FileNameOfPath(path) + L'\t' + FolderOfPath(path); }

std::optional<std::wstring> EntryPath(std::wstring_view line) {
  const auto parts = SplitEntry(line);
  if (!parts) return std::nullopt;
  std::wstring path(parts->folder);
  // An empty folder gets no backslash: "\name" would be a file in the root
  // of the current drive, not the one the line names.
  if (!path.empty() && !path.ends_with(L'\\')) path += L'\\';
  return path + std::wstring(parts->name);
}

std::optional<std::wstring> FullPathMessage(std::wstring_view line) {
  auto path = EntryPath(line);
  if (path) *path += L"   ";
  return path;
}
