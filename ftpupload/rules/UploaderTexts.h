#pragma once
// The texts of the uploader that its windows and its FTP operations show,
// in one place, so that the status line, the messages and the prompts read
// the same wherever they are raised.
#include <cstdint>
#include <string>
#include <string_view>

// Caption of the windows, and title of the messages that name no other.
inline constexpr wchar_t kProgramTitle[] = L"Peltrix";

// The status line while an operation runs.
inline constexpr wchar_t kStatusConnecting[] = L"Verbinde...";
inline constexpr wchar_t kStatusConnectFailed[] = L"Fehler beim Verbindungsaufbau";
inline constexpr wchar_t kStatusLoggingOff[] = L"Log off...";
inline constexpr wchar_t kStatusSettingFolder[] = L"Setze Pfad...";
inline constexpr wchar_t kStatusReadingFolder[] = L"Lese Verzeichnis...";
inline constexpr wchar_t kStatusSorting[] = L"Sortiere Verzeichnis...";
inline constexpr wchar_t kStatusOk[] = L"Ok";
inline constexpr wchar_t kStatusRemovingFolder[] = L"Lösche Verzeichnis...";
inline constexpr wchar_t kStatusDeletingFile[] = L"Lösche Datei...";
inline constexpr wchar_t kStatusMakingFolder[] = L"Erstelle Verzeichnis...";
inline constexpr wchar_t kStatusRenaming[] = L"Benenne um...";
inline constexpr wchar_t kStatusDownloading[] = L"Lade Datei...";
inline constexpr wchar_t kStatusUploading[] = L"Übertrage Datei...";

// Messages of the remote operations.
inline constexpr wchar_t kFolderMissing[] = L"Der Ordner ist nicht vorhanden !";
inline constexpr wchar_t kNothingSelected[] = L"Es wurden keine Datei(en) ausgewählt ! ";
inline constexpr wchar_t kDeleteFailed[] = L"Datei konnte nicht gelöscht werden !";
inline constexpr wchar_t kMakeFolderFailed[] = L"Der Ordner konnte nicht erstellt werden !";
inline constexpr wchar_t kRenameFailed[] = L"Umbenennen nicht möglich";
// The download's and the upload's failure read differently, and users know them apart.
inline constexpr wchar_t kDownloadFailed[] = L"Übertragunsfehler";
inline constexpr wchar_t kUploadFailed[] = L"Übertragungsfehler!";

// Input boxes of the remote operations.
inline constexpr wchar_t kMakeFolderPrompt[] = L"Neuen Ordnernamen eingeben:";
inline constexpr wchar_t kMakeFolderTitle[] = L" Umbenennen";
inline constexpr wchar_t kRenamePrompt[] = L"Neuen Dateinamen eingeben";
inline constexpr wchar_t kRenameTitle[] = L"Umbenennen";

// Input boxes of the client window and of the first run.
inline constexpr wchar_t kClientTitle[] = L" Ftp-Client";
inline constexpr wchar_t kServerPrompt[] = L"Bitte geben Sie den Ftp-Server ein:";
inline constexpr wchar_t kUserPrompt[] = L"Bitte geben Sie den Benutzernamen ein:";
inline constexpr wchar_t kPasswordPrompt[] = L"Bitte geben Sie das Kennwort ein:";
inline constexpr wchar_t kLocationPrompt[] =
    L"Bitte geben Sie einen gültigen Ftp-Path ein:\nTrennen Sie mehrere Ordner mit '/' voneinander.";
inline constexpr wchar_t kLocationTitle[] = L"Ordnerauswahl";
inline constexpr wchar_t kSubfolderPrompt[] =
    L"Bitte geben Sie den Subfolder des Ftp-Server ein:\nTrennen Sie mehrere Ordner mit '/' voneinander.";
inline constexpr wchar_t kSubfolderProposal[] = L"html";

// Messages of the start-up and the upload run.
inline constexpr wchar_t kDocumentNotFound[] = L"Das Dokument konnte nicht gefunden und kopiert werden.  ";
inline constexpr wchar_t kConnectionFailed[] =
    L"Die Verbindung zum Ftp-Server konnte nicht hergestellt werden. \n"
    L"Eventuell ist der Benuternamen oder das Passwort fehlerhaft.";
inline constexpr wchar_t kWaitText[] =
    L"Bitte warten Sie einen Moment, bis die Dateien an der Server übertragen wurden ...";
inline constexpr wchar_t kAnimationTitle[] = L" Animationen überprüfen";
inline constexpr wchar_t kAnimationClip[] = L"SEARCHING";

// The status line after an FTP call: "Ok" when the server's last reply
// carries no error word, else the error word in decimal, a blank and the
// reply up to its first NUL.
std::wstring LastResponseText(std::uint32_t errorWord, std::wstring_view reply);

// The message when the animation clip cannot be loaded: it names the clip.
std::wstring AnimationFailedText(std::wstring_view clipName);

// The message when there is no staging folder, which names the folder (or,
// with the empty text, says that the application-data folder is missing).
std::wstring StagingFolderFailedText(std::wstring_view stagingFolder);

// The caption by which a second copy marks itself before it hands over to
// the running one, which it finds by the unchanged caption.
std::wstring SecondInstanceCaption(std::wstring_view caption);
