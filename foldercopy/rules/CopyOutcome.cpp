/*
 * Turns each copy outcome into the German message shown with the stop icon, and decides which
 * outcomes close the program.
 */
#include "rules/CopyOutcome.h"

std::wstring OutcomeMessage(CopyOutcome outcome) {
  switch (outcome) {
    case CopyOutcome::Ok:
      return L"";
    case CopyOutcome::CreateFailed:
      return L"Erstellung des Ordners fehlgeschlagen. ";
    case CopyOutcome::EntryWithoutTab:
      return L"Fehler beim Kopiervorgang aufgetreten. ";
    case CopyOutcome::SourceMissing:
      return L"Fehler bei Dateiauswahl aufgetreten. ";
    case CopyOutcome::DriveMissing:
      return L"Der Datenträger ist nicht vorhanden oder derzeit nicht verfügbar.   \n"
             L"Kopiervorgang konnte nicht erfolgreich durchgeführt werden.";
  }
  // Reached only for a value outside the enumerators, which counts as no message.
  return L"";
}

bool OutcomeEndsProgram(CopyOutcome outcome) { return outcome != CopyOutcome::CreateFailed; }
