#pragma once
// The tooltip of a control: a text that shows while the mouse rests on it.
#include "ui/WindowLayer.h"

#include <windows.h>

#include <string>

// Shows `text` over the control, and over the edit field of a combo box;
// the empty text shows nothing. The first call makes the tooltip window of
// the control's top-level window, which goes when that window goes.
void SetToolTip(HWND control, const std::wstring& text);

// The text last set for the control; empty when none was.
std::wstring ToolTipText(HWND control);
