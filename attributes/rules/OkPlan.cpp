/*
 * Turns the field texts into the date, time and new path that Ok writes, or into the refusal that
 * stops it, and words the errors of later steps.
 */
#include "rules/OkPlan.h"

#include "base/FileDirPath.h"
#include "base/TextCase.h"
#include "rules/NameField.h"

OkPlan PlanOk(std::wstring_view dateText, std::wstring_view timeText, std::wstring_view name,
              std::wstring_view currentPath) {
  OkPlan plan;
  const auto date = ReadDate(dateText);
  if (!date) {
    plan.refusal =
        L"Datum ist fehlerhaft und konnte nicht geschrieben werden.  \n"
        L"Bitte verwenden Sie länderspezifischen Formatierungen.";
    return plan;
  }
  const auto time = ReadTime(timeText);
  if (!time) {
    plan.refusal =
        L"Uhrzeit ist fehlerhaft und konnte nicht geschrieben werden.  \n"
        L"Bitte verwenden Sie länderspezifischen Formatierungen.";
    return plan;
  }
  plan.date = *date;
  plan.time = *time;
  // The new path is built before the name check, so it is set even when the name is refused.
  plan.newPath = FolderOfPath(currentPath) + std::wstring(name);

  const std::wstring oldName = FileNameOfPath(currentPath);
  // An unchanged name skips IsAllowedFileName and gives RenameKind::None.
  if (name == oldName) return plan;
  if (!IsAllowedFileName(name)) {
    plan.refusal =
        L"Der Name ist nicht zulässig.  \n"
        L"Ein Name darf nicht leer, \".\" oder \"..\" sein, nicht auf einen Punkt oder ein Leerzeichen "
        L"enden und keines der Zeichen \\ / : * ? \" < > | enthalten.";
    return plan;
  }
  // Example: "Alt.TXT" against the old name "alt.txt" gives LetterCase; "neu.txt" gives NewName.
  plan.rename = EqualsIgnoringCase(name, oldName) ? RenameKind::LetterCase : RenameKind::NewName;
  return plan;
}

std::wstring NameTakenMessage(std::wstring_view name) {
  return L"Der Name \"" + std::wstring(name) +
         L"\" ist in diesem Ordner bereits vergeben.  \n"
         L"Bitte wählen Sie einen anderen Namen.";
}

std::wstring RenameFailedMessage(std::wstring_view oldName, std::wstring_view newName) {
  return L"\"" + std::wstring(oldName) + L"\" konnte nicht in \"" + std::wstring(newName) +
         L"\" umbenannt werden.  \nEs wurde nichts geändert.";
}

std::wstring ApplyFailureMessage(bool timesWritten, bool attributesWritten) {
  // The message names exactly the steps that failed: the times, the attributes, or both.
  if (timesWritten && attributesWritten) return L"";
  if (attributesWritten) return L"Datum und Uhrzeit konnten nicht geschrieben werden.";
  if (timesWritten) return L"Die Attribute konnten nicht geschrieben werden.";
  return L"Datum, Uhrzeit und Attribute konnten nicht geschrieben werden.";
}
