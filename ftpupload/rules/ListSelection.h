#pragma once
// The line of the remote list that Delete, Rename and View File act on.
// The list allows several selected lines, and its current line may be one
// that the user has just deselected.
#include <optional>
#include <vector>

// The current line when it is selected, else the first selected line;
// nothing when no line is selected.
std::optional<int> LineToActOn(int currentLine, const std::vector<bool>& selected);
