; The setup of the suite: installs the tools for the current user, without
; administrator rights, and puts them into the "Senden an" menu as the tools
; put themselves there.
;
;   makensis -DVERSION=1.6.4 -DBIN=<folder of the built programs> -DICON=<suite.ico>
;            -DOUTFILE=<setup.exe> Suite.nsi
;
; Each tool is one line at the end of "The tools"; a tool whose program is
; not in BIN is left out.

Unicode true
; The tools are 64-bit programs, and so is their setup.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define MAKER "Beispiel Softwarewerkstatt"
!define PRODUCT "Senden-an-Werkzeuge"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "Deinstallieren.exe"
; The Send-To manager's place in the Control Panel.
!define CONTROL_PANEL_ITEM "{6B0E3C52-5F0B-4E57-9E21-3C7A51D2A8F4}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${MAKER}"
BrandingText "${MAKER}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=1031 "FileDescription" "Einrichtung der ${PRODUCT}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Copyright © 2026 ${MAKER}"

!include "MUI2.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_WELCOMEPAGE_TITLE "Willkommen zu den ${PRODUCT}"
!define MUI_WELCOMEPAGE_TEXT "Die ${PRODUCT} erweitern das Menü $\"Senden an$\" des Explorers um kleine Helfer: Dateien mit einem gewählten Programm öffnen, Dateien in einen Ordner kopieren oder verschieben, Dateien auf einen FTP-Server laden, Datum und Attribute einer Datei ändern und das Menü $\"Senden an$\" selbst verwalten.$\r$\n$\r$\nDie Werkzeuge werden nur für Sie eingerichtet; Administratorrechte sind nicht nötig.$\r$\n$\r$\nKlicken Sie auf Weiter, um fortzufahren."
!define MUI_FINISHPAGE_TEXT "Die ${PRODUCT} sind eingerichtet. Sie finden sie im Explorer im Kontextmenü unter $\"Senden an$\"."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Die ${PRODUCT} werden von diesem Computer entfernt. Ihre gespeicherten Einstellungen bleiben erhalten, wenn Sie sie im nächsten Schritt nicht ausdrücklich auswählen."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

; ---- How a tool gets into the "Senden an" menu -------------------------------

; A copy of the program under the entry's name, as the tool's own options make it.
!macro Entry_SendToCopy EXE NAME
  CopyFiles /SILENT "$INSTDIR\${EXE}.EXE" "$SENDTO\${NAME}"
!macroend
!macro UnEntry_SendToCopy EXE NAME
  Delete "$SENDTO\${NAME}"
!macroend

; A shortcut in the Send To folder.
!macro Entry_SendToShortcut EXE NAME
  CreateShortCut "$SENDTO\${NAME}.lnk" "$INSTDIR\${EXE}.EXE"
!macroend
!macro UnEntry_SendToShortcut EXE NAME
  Delete "$SENDTO\${NAME}.lnk"
!macroend

; A Start menu shortcut, and an item of the user's Control Panel.
!macro Entry_ControlPanel EXE NAME
  CreateDirectory "$SMPROGRAMS\${MAKER}"
  CreateShortCut "$SMPROGRAMS\${MAKER}\${NAME}.lnk" "$INSTDIR\${EXE}.EXE"
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Explorer\ControlPanel\NameSpace\${CONTROL_PANEL_ITEM}" "" "${NAME}"
  WriteRegStr HKCU "Software\Classes\CLSID\${CONTROL_PANEL_ITEM}" "" "${NAME}"
  WriteRegStr HKCU "Software\Classes\CLSID\${CONTROL_PANEL_ITEM}" "InfoTip" "Legt fest, was das Menü $\"Senden an$\" zeigt."
  WriteRegStr HKCU "Software\Classes\CLSID\${CONTROL_PANEL_ITEM}" "System.ApplicationName" "${MAKER}.${EXE}"
  WriteRegStr HKCU "Software\Classes\CLSID\${CONTROL_PANEL_ITEM}" "System.ControlPanel.Category" "1"
  WriteRegStr HKCU "Software\Classes\CLSID\${CONTROL_PANEL_ITEM}\DefaultIcon" "" "$INSTDIR\${EXE}.EXE,0"
  WriteRegStr HKCU "Software\Classes\CLSID\${CONTROL_PANEL_ITEM}\Shell\Open\Command" "" '"$INSTDIR\${EXE}.EXE"'
!macroend
!macro UnEntry_ControlPanel EXE NAME
  Delete "$SMPROGRAMS\${MAKER}\${NAME}.lnk"
  RMDir "$SMPROGRAMS\${MAKER}"
  DeleteRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Explorer\ControlPanel\NameSpace\${CONTROL_PANEL_ITEM}"
  DeleteRegKey HKCU "Software\Classes\CLSID\${CONTROL_PANEL_ITEM}"
!macroend

; One tool: its section in the choice of tools, ticked, and the part of the
; uninstaller that removes it again. Files the tool keeps beside its program
; (DATA) are installed when the build has them and kept on removal.
!macro Tool EXE TITLE KIND NAME
  !if /FileExists "${BIN}/${EXE}.EXE"
    Section "${TITLE}"
      SetOutPath "$INSTDIR"
      File "${BIN}/${EXE}.EXE"
      !insertmacro Entry_${KIND} "${EXE}" "${NAME}"
    SectionEnd
    Section "-un.${EXE}"
      Delete "$INSTDIR\${EXE}.EXE"
      !insertmacro UnEntry_${KIND} "${EXE}" "${NAME}"
    SectionEnd
  !endif
!macroend

; ---- The tools ------------------------------------------------------------------

!insertmacro Tool KALMIRO "Kalmiro – Dateien mit einem Programm öffnen" SendToCopy "Dateien und Programme.exe"
!insertmacro Tool ORBELKA "Orbelka – in einen Ordner kopieren" SendToCopy "Ordner oder Laufwerke.exe"
!insertmacro Tool PELTRIX "Peltrix – auf einen FTP-Server laden" SendToShortcut "FTP-Server"
!insertmacro Tool QUANDRIL "Quandril – Datum und Attribute ändern" SendToShortcut "Datei-Eigenschaften"
!insertmacro Tool TESSAVIN "Tessavin – Senden an verwalten" ControlPanel "Senden an verwalten"

; ---- Registration and removal ------------------------------------------------

Section "-Registrierung"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${UNINSTALLER},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Unticked: the user's settings and histories stay unless asked for.
Section /o "un.Gespeicherte Einstellungen und Verläufe löschen"
  Delete "$LOCALAPPDATA\KALMIRO.DAT"
  Delete "$LOCALAPPDATA\ORBELKA.DAT"
  Delete "$INSTDIR\PELTRIX.dat"
  Delete "$INSTDIR\TESSAVIN.DAT"
SectionEnd

Section "-un.Registrierung"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
