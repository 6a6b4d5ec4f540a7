/*
 * Shows the database-error message box, with one OK button and an exclamation icon, through the
 * given prompts so that tests can answer it.
 */
#include "ui/RefusedCharacters.h"

void ShowRefusedCharacters(Prompts& prompts, HWND owner) {
  prompts.Message(owner,
                  L"Der Datensatz wurde nicht gespeichert, weil unerlaubte Zeichen eingefügt wurden. \n"
                  L"Bitte entfernen Sie die Zeichen (Sonderzeichen) und speichern sie noch einmal. ",
                  L" Datenbankfehler", MB_OK | MB_ICONEXCLAMATION);
}
