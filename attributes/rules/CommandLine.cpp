#include "rules/CommandLine.h"

std::wstring SentItemPath(std::wstring_view argumentText) {
  if (argumentText.starts_with(L'"')) argumentText.remove_prefix(1);
  if (argumentText.ends_with(L'"')) argumentText.remove_suffix(1);
  return std::wstring(argumentText);
}

std::wstring NotFoundMessage(std::wstring_view path) { return std::wstring(path) + L" konnte nicht gefunden werden. "; }
