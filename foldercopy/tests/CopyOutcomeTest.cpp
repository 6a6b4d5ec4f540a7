/*
 * Checks, for each CopyOutcome, the message the user is shown and whether that outcome ends the
 * program.
 */
#include "rules/CopyOutcome.h"

#include <gtest/gtest.h>

TEST(CopyOutcome, MessagesAndWhetherTheProgramEnds) {
  struct Case {
    CopyOutcome outcome;
    const wchar_t* message;
    bool ends;
  } cases[] = {
      {CopyOutcome::Ok, L"", true},
      {CopyOutcome::CreateFailed, L"Erstellung des Ordners fehlgeschlagen. ", false},
      {CopyOutcome::EntryWithoutTab, L"Fehler beim Kopiervorgang aufgetreten. ", true},
      {CopyOutcome::SourceMissing, L"Fehler bei Dateiauswahl aufgetreten. ", true},
      {CopyOutcome::DriveMissing,
       L"Der Datenträger ist nicht vorhanden oder derzeit nicht verfügbar.   \n"
       L"Kopiervorgang konnte nicht erfolgreich durchgeführt werden.",
       true},
  };
  // Of these cases only CreateFailed leaves the program running. Ok ends it with an empty message.
  for (const auto& c : cases) {
    EXPECT_EQ(OutcomeMessage(c.outcome), c.message) << static_cast<int>(c.outcome);
    EXPECT_EQ(OutcomeEndsProgram(c.outcome), c.ends) << static_cast<int>(c.outcome);
  }
}
