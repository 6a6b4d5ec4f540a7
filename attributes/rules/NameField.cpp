/*
 * Completes a name that ends in "*" from the current path, and decides whether a changed name may
 * be used for a rename.
 */
#include "rules/NameField.h"

#include <algorithm>

std::wstring CompletedName(std::wstring_view name, std::wstring_view currentPath) {
  if (!name.ends_with(L'*')) return std::wstring(name);
  name.remove_suffix(1);
  // A current path shorter than three characters is taken whole.
  const std::size_t length = std::min<std::size_t>(3, currentPath.size());
  return std::wstring(name) + std::wstring(currentPath.substr(currentPath.size() - length));
}

bool IsAllowedFileName(std::wstring_view name) {
  constexpr std::wstring_view kForbidden = L"\\/:*?\"<>|";
  if (name.empty() || name == L"." || name == L"..") return false;
  // Example: "a." and "a " are refused, while "a.b" passes.
  if (name.ends_with(L'.') || name.ends_with(L' ')) return false;
  return std::none_of(name.begin(), name.end(),
                      [&](wchar_t c) { return c < L' ' || kForbidden.find(c) != std::wstring_view::npos; });
}
