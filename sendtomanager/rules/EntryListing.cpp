#include "rules/EntryListing.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "base/TextCase.h"
#include "rules/EntryVisibility.h"

namespace {

// A line with the key it sorts by: names compare without regard to case, as
// the file system does; names that differ only in case (possible on some
// file systems) keep a fixed order.
struct SortedLine {
  std::wstring upperName;
  EntryLine line;
};

bool NameBefore(const SortedLine& a, const SortedLine& b) {
  if (a.upperName != b.upperName) return CodePointsBefore(a.upperName, b.upperName);
  return CodePointsBefore(a.line.fileName, b.line.fileName);
}

}  // namespace

bool IsEntryFile(std::wstring_view fileName) {
  if (fileName.find(L'.') == std::wstring_view::npos) return false;
  const std::wstring lower = LowerCase(fileName);
  return lower != L"desktop.ini" && !lower.ends_with(L".txt") && !lower.ends_with(L".dat");
}

std::wstring EntryText(std::wstring_view fileName) { return std::wstring(fileName.substr(0, fileName.find(L'.'))); }

std::vector<EntryLine> EntryLines(const std::vector<ListedFile>& listing) {
  std::vector<SortedLine> sorted;
  for (const ListedFile& file : listing) {
    if (!IsEntryFile(file.name)) continue;
    sorted.push_back({UpperCase(file.name), {EntryText(file.name), IsEntryShown(file.attributeWord), file.name}});
  }
  std::sort(sorted.begin(), sorted.end(), NameBefore);
  std::vector<EntryLine> lines;
  lines.reserve(sorted.size());
  for (SortedLine& entry : sorted) lines.push_back(std::move(entry.line));
  return lines;
}

std::optional<std::wstring> EntryFileOfLine(const std::vector<EntryLine>& lines, int line) {
  if (line < 0 || static_cast<std::size_t>(line) >= lines.size()) return std::nullopt;
  return lines[static_cast<std::size_t>(line)].fileName;
}

std::wstring EntryPath(std::wstring_view sendToFolder, std::wstring_view fileName) {
  return WithBackslash(sendToFolder) + std::wstring(fileName);
}
