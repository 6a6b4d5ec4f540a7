/*
 * Builds the German texts of the rename dialog and decides whether an answer is a new name.
 */
#include "rules/RenameTexts.h"

std::wstring RenameQuestion(std::wstring_view displayName, std::wstring_view path) {
  return L"Möchten Sie für " + std::wstring(displayName) + L" eine individuelle Bezeichnung verwenden ? \n \n" +
         std::wstring(path);
}

std::wstring RenamePrompt(std::wstring_view fileName) {
  return L"Eindeutigen Anwendungsnamen für " + std::wstring(fileName) +
         L" verwenden. Bitte geben Sie eine Programm-Bezeichnung ein:";
}

std::wstring RenameReport(std::wstring_view databasePath, std::wstring_view oldName, std::wstring_view answer) {
  // For example, "FILE: " followed by the path, then " - Editor - IN - Notizen" when Editor was
  // renamed to Notizen.
  return L"FILE: " + std::wstring(databasePath) + L" - " + std::wstring(oldName) + L" - IN - " + std::wstring(answer);
}

bool RenameIsChange(std::wstring_view answer, std::wstring_view displayName) {
  // The comparison keeps case, so "editor" against "Editor" counts as a change and is stored.
  return !answer.empty() && answer != displayName;
}
