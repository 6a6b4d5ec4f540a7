/*
 * Stores a control's table name as a global atom in a window property, so any process can read it
 * back. SetControlName adds one reference to the atom, RemoveControlName drops it, and ControlName
 * reads the name. A window without the property gives empty text.
 */
#include "ui/ControlName.h"

namespace {
constexpr wchar_t kProperty[] = L"Name";
}

void SetControlName(HWND hwnd, const std::wstring& name) {
  ATOM atom = GlobalAddAtomW(name.c_str());
  SetPropW(hwnd, kProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(atom)));
}

void RemoveControlName(HWND hwnd) {
  auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(RemovePropW(hwnd, kProperty)));
  if (atom) GlobalDeleteAtom(atom);
}

std::wstring ControlName(HWND hwnd) {
  auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(hwnd, kProperty)));
  if (!atom) return {};
  wchar_t name[256];
  // The buffer holds 255 characters and a terminator; the returned length excludes the terminator.
  UINT length = GlobalGetAtomNameW(atom, name, 256);
  return std::wstring(name, length);
}
