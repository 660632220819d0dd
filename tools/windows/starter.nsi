; SPDX-License-Identifier: GPL-3.0-or-later
; The start-menu entry's starter: the program writes its log in the folder
; it runs in, and the installation folder is not the user's to write. So the
; entry starts the program in a folder of the user's own, made at the first
; start, as kreiswimpel-start does on Linux. Built as a silent NSIS program,
; so that no console window flashes up.
; 64-bit like the program: it runs only where the program runs.
Target amd64-unicode
SilentInstall silent
RequestExecutionLevel user
Name "Kreiswimpel"
OutFile "${AUSGABE}"
Icon "${SYMBOL}"

Section
    CreateDirectory "$PROFILE\Kreiswimpel"
    ; The program's working folder is the output path.
    SetOutPath "$PROFILE\Kreiswimpel"
    Exec '"$EXEDIR\kreiswimpel.exe"'
SectionEnd
