#pragma once
// Forms are laid out in twips (1/1440 inch); the screen works in pixels.
#include "ui/WindowLayer.h"

#include <windows.h>

inline int TwipsToPixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }
inline int PixelsToTwips(int pixels, UINT dpi) { return MulDiv(pixels, 1440, static_cast<int>(dpi)); }

// The DPI a window is shown at (the system DPI where the system cannot tell
// per window).
UINT WindowDpi(HWND hwnd);

// The outer size of a window whose client area has the given size.
SIZE OuterSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi);
