/*
 * Composes the status line and the messages whose text depends on a value; the fixed texts are
 * constants in the header.
 */
#include "rules/UploaderTexts.h"

#include "base/Text.h"

std::wstring LastResponseText(std::uint32_t errorWord, std::wstring_view reply) {
  if (errorWord == 0) return kStatusOk;
  // Example: error word 5 and a reply of "550 denied" followed by a NUL and more text give "5 550
  // denied".
  return std::to_wstring(errorWord) + L' ' + CutAtNul(reply);
}

std::wstring AnimationFailedText(std::wstring_view clipName) {
  return L"Die Sequenz(en) mit benutzter ResID konnten nicht geladen werden ... \nResource-ID angegeben: " +
         std::wstring(clipName);
}

std::wstring StagingFolderFailedText(std::wstring_view stagingFolder) {
  const std::wstring tail = L" \nEs wurden keine Dateien übertragen. ";
  // The empty folder text is what a caller has when StagingFolderLevels found no application-data
  // folder.
  if (stagingFolder.empty())
    return L"Der Ordner für Anwendungsdaten wurde nicht gefunden, daher konnte der Ordner \"Brisquel\\Peltrix\" "
           L"nicht angelegt werden." +
           tail;
  return L"Der Ordner \"" + std::wstring(stagingFolder) + L"\" konnte nicht angelegt werden." + tail;
}

std::wstring SecondInstanceCaption(std::wstring_view caption) { return std::wstring(caption) + L"Zweite Instanz"; }
