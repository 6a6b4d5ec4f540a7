#pragma once
// Where a tool's main window opens, from the position saved at its last close.
#include <string_view>

// Where a tool's main window was when it was last closed, as its data file
// keeps it.
struct WindowPlace {
  int left;  // twips; 0 centres the window
  int top;
};

// A stored left or top edge in twips. Only a whole number with an optional
// sign counts; anything else (empty, fractions, letters, too large) gives 0.
int StoredPosition(std::wstring_view text);

// 0 centres the window on the screen; any other edge is used as it is.
int CentredOrStored(int stored, int screenExtent, int windowExtent);
