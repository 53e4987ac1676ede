; The installer for Windows, in Spanish. It installs for the current user only, so it needs no
; administrator: the program goes to the user's own programs folder, with an entry in the Start
; menu and in the list of installed programs, and an uninstaller that removes all of it.
; packaging/windows/empaquetar.sh gives every !define below and the lists of files; it reads UTF-8.

; The program is 64-bit only, and so is the installer: it runs on a 64-bit Wine without
; its 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PROGRAMA "Pérdidas en un tramo de tubería"
!define CLAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\perdidas-tramo"
!define ACCESO "$SMPROGRAMS\${PROGRAMA}.lnk"

Name "${PROGRAMA}"
OutFile "${SALIDA}"
InstallDir "$LOCALAPPDATA\Programs\perdidas-tramo"
InstallDirRegKey HKCU "${CLAVE}" "InstallLocation"
BrandingText "${PROGRAMA} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=3082 "ProductName" "${PROGRAMA}"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalación de ${PROGRAMA}"
VIAddVersionKey /LANG=3082 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "Licencia MIT"

!include "MUI2.nsh"
!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING
; The program's name is long: the welcome and finish titles take three lines.
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TITLE_3LINES

!insertmacro MUI_PAGE_WELCOME
!ifdef LICENCIA
  !insertmacro MUI_PAGE_LICENSE "${LICENCIA}"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\perdidas-tramo.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Spanish"

Section
  !include "${INSTALAR}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\desinstalar.exe"
  CreateShortcut "${ACCESO}" "$INSTDIR\perdidas-tramo.exe"

  WriteRegStr HKCU "${CLAVE}" "DisplayName" "${PROGRAMA}"
  WriteRegStr HKCU "${CLAVE}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${CLAVE}" "DisplayIcon" "$INSTDIR\perdidas-tramo.exe"
  WriteRegStr HKCU "${CLAVE}" "Publisher" "${PROGRAMA}"
  WriteRegStr HKCU "${CLAVE}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${CLAVE}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
  WriteRegStr HKCU "${CLAVE}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
  WriteRegDWORD HKCU "${CLAVE}" "EstimatedSize" ${TAMANO_KB}
  WriteRegDWORD HKCU "${CLAVE}" "NoModify" 1
  WriteRegDWORD HKCU "${CLAVE}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Only what the installer put there: a folder the user chose keeps anything else it holds.
  !include "${DESINSTALAR}"
  Delete "$INSTDIR\desinstalar.exe"
  RMDir "$INSTDIR"
  ; The user's programs folder, if this made it and nothing else is in it.
  RMDir "$LOCALAPPDATA\Programs"
  Delete "${ACCESO}"
  DeleteRegKey HKCU "${CLAVE}"
SectionEnd
