#pragma once
// Every control and form window carries its table name in the window
// property "Name" as a global atom, readable from other processes too.
#include "ui/WindowLayer.h"

#include <windows.h>

#include <string>

void SetControlName(HWND hwnd, const std::wstring& name);
void RemoveControlName(HWND hwnd);
std::wstring ControlName(HWND hwnd);
