#pragma once
// A clip of the program's own resources in an animation control.
#include "ui/WindowLayer.h"

#include <windows.h>

#include <string>

#include "ui/Prompts.h"

// Hands the AVI resource `name` to the control, which plays it from memory:
// 1 when it took it; 0 when the program holds no such clip, after a message
// that names it.
int LoadAnimation(Prompts& prompts, HWND control, const std::wstring& name);
