/*
 * Chooses a program's listed name from its version texts, applies the user's own name and spots
 * operating-system components.
 */
#include "rules/DisplayName.h"

#include "base/TextCase.h"

namespace {

std::wstring WithoutExtension(std::wstring_view fileName) {
  // Only a dot four characters from the end counts: "notepad.exe" becomes "notepad", while
  // "bild.jpeg" is kept whole.
  const bool hasExtension = fileName.size() >= 4 && fileName[fileName.size() - 4] == L'.';
  return std::wstring(hasExtension ? fileName.substr(0, fileName.size() - 4) : fileName);
}

}  // namespace

std::wstring DisplayName(DisplayNameOrder order, std::wstring_view productName, std::wstring_view fileDescription,
                         std::wstring_view fileName) {
  // Under ProductNameFirst the file description is never consulted: an empty product name falls
  // straight to the file name.
  if (order == DisplayNameOrder::DescriptionFirst && !fileDescription.empty()) return std::wstring(fileDescription);
  if (!productName.empty()) return std::wstring(productName);
  return WithoutExtension(fileName);
}

std::wstring Renamed(std::wstring_view displayName, std::wstring_view renameValue) {
  return std::wstring(renameValue.empty() ? displayName : renameValue);
}

bool IsExcludedSystemProgram(std::wstring_view displayName) {
  // This also covers the longer "Betriebssystem Microsoft® Windows®".
  return ContainsIgnoringCase(displayName, L"Betriebssystem Microsoft");
}
