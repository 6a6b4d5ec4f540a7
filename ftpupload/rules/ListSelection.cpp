/*
 * Picks the line a list command acts on from the current line and the per-line selection flags.
 */
#include "rules/ListSelection.h"

std::optional<int> LineToActOn(int currentLine, const std::vector<bool>& selected) {
  const int count = static_cast<int>(selected.size());
  // A current line of -1 or one past the end fails this test and falls through to the scan.
  if (currentLine >= 0 && currentLine < count && selected[currentLine]) return currentLine;
  for (int line = 0; line < count; ++line)
    if (selected[line]) return line;
  return std::nullopt;
}
