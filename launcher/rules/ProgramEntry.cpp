/*
 * Turns a program entry into the list box line and back. Joining lowers the path and file name, so
 * a round trip keeps the display name's case but not theirs; splitting takes fields at TABs from
 * the left.
 */
#include "rules/ProgramEntry.h"

#include "base/Text.h"
#include "base/TextCase.h"

namespace {

// The text before the first TAB; the line keeps what follows it.
std::wstring_view TakeField(std::wstring_view& line) {
  const auto tab = line.find(L'\t');
  std::wstring_view field = line.substr(0, tab);
  line = tab == std::wstring_view::npos ? std::wstring_view() : line.substr(tab + 1);
  return field;
}

}  // namespace

std::wstring JoinProgramEntry(const ProgramEntry& entry) {
  // The TABs are field separators, so a display name holding a TAB would shift the fields when the
  // line is split again.
  return entry.displayName + L'\t' + LowerCase(entry.path) + L'\t' + LowerCase(entry.fileName);
}

ProgramEntry SplitProgramEntry(std::wstring_view line) {
  ProgramEntry entry;
  entry.displayName = TakeField(line);
  entry.path = WithoutQuotes(TakeField(line));
  // Everything after the second TAB, further TABs included, becomes the file name.
  entry.fileName = line;
  return entry;
}
