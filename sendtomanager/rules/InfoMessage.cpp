/*
 * Recognises the /info start argument and assembles the information text shown in its place.
 */
#include "rules/InfoMessage.h"

bool IsInfoSwitch(std::wstring_view argumentText) { return argumentText == L"/info"; }

std::wstring InfoMessage() {
  // Each paragraph is split over adjacent literals, which the compiler joins into one string; none
  // of them adds a line break of its own.
  const std::wstring controlPanel =
      L"In der Systemsteuerung wurde ein neues Element 'Tessavin' hinzugefügt. Dort schalten Sie die Einträge des "
      L"Ordners 'Senden an' ein und aus. Dieses Menü erscheint, wenn Sie mit der rechten Maustaste auf eine Datei "
      L"klicken (beispielsweise auf dem Desktop). ";
  // addOns ends without a blank, so only the line feed added below separates it from adminRights.
  const std::wstring addOns =
      L"Zusätzlich haben wir Ihnen nützliche Addon's eingefügt: Kopieren, Verschieben, Umbenennen, Attribute ändern, "
      L"Bearbeiten oder Öffnen, Dateinamen in die Zwischenablage kopieren, per E-Mail versenden und auf einen "
      L"FTP-Server kopieren.";
  const std::wstring adminRights =
      L"Einige Addon's benötigen Admin-Rechte, um auf Teile des Systems (Registrierung, Systemordner) zuzugreifen. "
      L"Nicht benötigte Addon's oder Windows-Einträge blenden Sie aus, indem Sie den Manager in der Systemsteuerung "
      L"starten.";
  const std::wstring location =
      L"Alle Addon's liegen im lokalen Benutzerordner in den Verzeichnissen 'Windows' und 'Sendto'. Für die beste "
      L"Darstellung empfehlen wir, die freie Schriftart 'DeJaVu' zu installieren, falls sie noch nicht vorhanden ist "
      L"(sie liegt einer freien Office-Suite bei).";
  // controlPanel ends with a blank so it runs straight into addOns; a single line feed, not an
  // empty line, parts the remaining paragraphs.
  return controlPanel + addOns + L'\n' + adminRights + L'\n' + location;
}
