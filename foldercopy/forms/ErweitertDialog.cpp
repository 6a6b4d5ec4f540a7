/*
 * Sets up the shared options frame with the copier's texts and program path, with asking before
 * clearing turned off. Its clear action wipes the history in the database file and then calls the
 * callback that refills the main window's targets.
 */
#include "forms/ErweitertDialog.h"

#include "store/CopierDataFile.h"

ErweitertDialog::ErweitertDialog(std::wstring databasePath, std::function<void()> refillTargets, Prompts& prompts,
                                 std::wstring programPath)
    : OptionsFrame({L"Orbelka", L"Orbelka", L"Ordner oder Laufwerke.exe",
                    L"&Verknüpfung im Menü \"Senden An\" hinzufügen und anzeigen ",
                    L"&Ordnereinträge in der Verlaufsanzeige löschen ", std::move(programPath),
                    /*askBeforeClearing=*/false},
                   {}, prompts),
      database_(std::move(databasePath)),
      refillTargets_(std::move(refillTargets)) {}

void ErweitertDialog::ClearData() {
  CopierDataFile(database_).ClearHistory();
  if (refillTargets_) refillTargets_();
}
