; SPDX-License-Identifier: GPL-3.0-or-later
; The installer for Windows users: the folder of the program and its DLLs
; into the programs folder, a start-menu entry for all users that starts it
; in the user's own folder %USERPROFILE%\Kreiswimpel, and an uninstaller.
; 64-bit like the program: it runs only where the program runs.
Target amd64-unicode
!include "MUI2.nsh"

Name "Kreiswimpel"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\Kreiswimpel"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kreiswimpel"

Section
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${QUELLE}/*.*"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    CreateShortCut "$SMPROGRAMS\Kreiswimpel.lnk" "$INSTDIR\Kreiswimpel-Start.exe" "" \
        "$INSTDIR\kreiswimpel.ico" 0
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayName" "Kreiswimpel"
    WriteRegStr HKLM "${DEINSTALLATION}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayIcon" "$INSTDIR\kreiswimpel.exe"
    WriteRegDWORD HKLM "${DEINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKLM "${DEINSTALLATION}" "NoRepair" 1
SectionEnd

; The users' folders with their logs stay.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Kreiswimpel.lnk"
    RMDir /r "$INSTDIR"
    DeleteRegKey HKLM "${DEINSTALLATION}"
SectionEnd
