#pragma once
// Finds entries of list and combo boxes by text with the controls' own
// search messages (case is ignored; -1 as start searches the whole list).
#include "ui/WindowLayer.h"

#include <windows.h>

#include <string>

// exact: whole text; otherwise the first entry beginning with the text.
// select: the found index becomes the selection (an exact miss clears it).
// The index found, or -1.
int FindListEntry(HWND list, const std::wstring& text, int start, bool select, bool exact);
int FindComboEntry(HWND combo, const std::wstring& text, int start, bool select, bool exact);
