/*
 * Splits a path from the open-file dialog into folder and name, decides whether that choice is
 * acted on, and builds the German messages for a failed add.
 */
#include "rules/ChosenFile.h"

#include "base/FileDirPath.h"
#include "base/Text.h"

namespace {

constexpr std::size_t kShortestUsablePath = 5;

}  // namespace

ChosenFile ChosenFileOf(std::wstring_view path) { return {WithBackslash(FolderOfPath(path)), FileNameOfPath(path)}; }

bool IsUsableChoice(const ChosenFile& chosen) {
  // "C:\" with "a" makes four characters and is refused; with "ab" it makes five and passes.
  return !chosen.name.empty() && CharacterCount(chosen.folder + chosen.name) >= kShortestUsablePath;
}

std::wstring NotLinkedMessage(const ChosenFile& chosen) {
  return L"Keine Verknüpfung erstellt: " + chosen.folder + chosen.name;
}

std::wstring CopyFailedMessage(const ChosenFile& chosen) {
  return L"Die Verknüpfung " + chosen.name + L" konnte nicht in den Ordner ''Senden an'' kopiert werden.\n \n" +
         chosen.folder + chosen.name;
}
