#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows on this Debian machine and tries it
# under Wine. Debian ships no Qt for Windows, so the first run builds qtbase
# from Debian's own source package (the same Qt as the Linux build) with the
# MinGW-w64 cross compiler, into a cache folder outside the repository; later
# runs reuse it. Then the program and its test programs are built against
# it, the tests and the reader's fixtures run under Wine, the window tests
# with the Windows platform plugin on a virtual display, the real
# program takes a QSO in its window under Xvfb, and the folder for Windows
# users is packed as a zip and an NSIS installer in build/windows/paket.
#
#   tools/windows.sh            everything
#   tools/windows.sh qt         only the cross Qt
#
# KW_WINDOWS_CACHE moves the cache; KW_JOBS sets the build jobs (4).
set -euo pipefail
quelle="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd -P)"
source "$quelle/tools/pakete.sh"
source "$quelle/tools/aptquelle.sh"

cache="${KW_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kreiswimpel-windows}"
jobs="${KW_JOBS:-4}"
ziel=x86_64-w64-mingw32
qtversion=6.4.2
qt="$cache/qt-$qtversion-$ziel"
bau="$quelle/build/windows"

schritt() { printf '\n== %s\n' "$*"; }

# The posix-threads variant of the compiler: std::thread and std::mutex need
# it, and Qt's own build expects it.
KW_WINDOWSPAKETE=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev
    cmake ninja-build perl wine wine64 xvfb x11-utils xdotool imagemagick icoutils nsis zip fonts-liberation
    qt6-base-dev qt6-base-dev-tools)

# apt-get source needs deb-src; it is taken from the Debian archive that the
# machine's own sources name, so that a mirror or a proxy serves it too.
quellen_eintragen() {
    local liste=/etc/apt/sources.list.d/kreiswimpel-quellen.sources eintrag suite
    suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    eintrag="$(kw_quelleintrag /etc/apt "$suite")" || return 1
    [ -n "$eintrag" ] || return 0
    schritt "Debians Quellpakete in apt eintragen ($liste)"
    local als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    printf '%s\n' "$eintrag" | "${als_root[@]}" tee "$liste" >/dev/null
    "${als_root[@]}" apt-get update >/dev/null
}

# Written only when it changes: Qt's build depends on the file and would
# configure itself anew.
werkzeugkette() {
    local neu="$cache/$ziel.cmake.neu"
    cat >"$neu" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $ziel-gcc-posix)
set(CMAKE_CXX_COMPILER $ziel-g++-posix)
set(CMAKE_RC_COMPILER $ziel-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$ziel)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
    if cmp -s "$neu" "$cache/$ziel.cmake"; then
        rm -f "$neu"
    else
        mv "$neu" "$cache/$ziel.cmake"
    fi
}

# Two changes to the Windows plugin. Debian's source leaves out the Wintab
# headers of graphics tablets, whose licence forbids changes: the plugin is
# built without tablets (pens through Windows' pointer messages go too),
# which a logger does not miss. And Gui builds the DirectWrite font database
# only along with Direct2D, which is left out, while the plugin asks for it
# without: the plugin keeps to the GDI font database, Qt's default anyway.
pluginanpassen() {
    local plugin="$1/src/plugins/platforms/windows"
    if grep -q 'QT_CONFIG(tabletevent)' "$plugin/qwindowscontext.cpp"; then
        schritt "Windows-Plugin ohne Grafiktabletts (Debians Quelle hat kein wintab.h)"
        sed -i 's/QT_CONFIG(tabletevent)/0/' "$plugin/qwindowscontext.cpp" \
            "$plugin/qwindowspointerhandler.cpp" "$plugin/qwindowspointerhandler.h"
        sed -i 's/CONDITION QT_FEATURE_tabletevent/CONDITION OFF/' "$plugin/CMakeLists.txt"
    fi
    if grep -q '^#if QT_CONFIG(directwrite3)$' "$plugin/qwindowsintegration.cpp"; then
        schritt "Windows-Plugin mit der GDI-Schriftdatenbank (ohne Direct2D)"
        sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
            "$plugin/qwindowsintegration.cpp"
    fi
}

qt_bauen() {
    if [ -e "$qt/fertig" ]; then
        schritt "Qt $qtversion für Windows liegt schon in $qt"
        return 0
    fi
    quellen_eintragen
    mkdir -p "$cache/quelle"
    local qtquelle="$cache/quelle/qt6-base-$qtversion+dfsg"
    if [ ! -d "$qtquelle" ]; then
        schritt "Quellpaket qt6-base holen (apt-get source) nach $cache/quelle"
        (cd "$cache/quelle" && apt-get source qt6-base)
    fi
    pluginanpassen "$qtquelle"
    werkzeugkette
    local qtbau="$cache/bau-qt"
    schritt "qtbase konfigurieren: nur Core, Gui, Widgets, Test und das Windows-Plugin"
    # The bundled third-party libraries, since Debian has none of them for
    # MinGW; the host tools (moc, rcc, uic) are Debian's, of the same version.
    cmake -G Ninja -S "$qtquelle" -B "$qtbau" \
        -DCMAKE_TOOLCHAIN_FILE="$cache/$ziel.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt" \
        -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_opengles2=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_testlib=ON \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_freetype=OFF \
        -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF
    schritt "qtbase bauen mit $jobs Jobs (das dauert)"
    local start=$SECONDS
    cmake --build "$qtbau" -j"$jobs"
    cmake --install "$qtbau" >/dev/null
    echo "Qt gebaut in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
    touch "$qt/fertig"
}

programm_bauen() {
    schritt "Programm und Tests für Windows bauen in $bau/bau"
    # Qt's toolchain file wraps the one above and finds the cross Qt.
    cmake -G Ninja -S "$quelle" -B "$bau/bau" \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DKW_TESTS=ON -DKW_TESTDATEN="Z:$quelle/tests/daten" >/dev/null
    cmake --build "$bau/bau" -j"$jobs"
}

# The Windows path of a path here: Wine shows the root as drive Z:.
windowspfad() {
    printf 'Z:%s' "${1//\//\\}"
}

# A prefix of its own in the cache, and a display of its own: Wine wants an
# X server even for a program that draws offscreen.
wine_einrichten() {
    export WINEPREFIX="$cache/wine" WINEARCH=win64 WINEDEBUG=-all
    # No offer to install Mono or Gecko: the programs here need neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    wine=/usr/lib/wine/wine64
    [ -x "$wine" ] || wine=wine
    local laufzeit=/usr/lib/gcc/$ziel/12-posix
    export WINEPATH="$(windowspfad "$qt/bin");$(windowspfad "$laufzeit");$(windowspfad "/usr/$ziel/lib")"
    anzeige=":${KW_ANZEIGE:-96}"
    if ! xdpyinfo -display "$anzeige" >/dev/null 2>&1; then
        schritt "Xvfb auf $anzeige starten"
        Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        trap 'kill "$xvfb" 2>/dev/null || true' EXIT
        sleep 2
    fi
    export DISPLAY="$anzeige"
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
        schritt "Wine-Umgebung anlegen in $WINEPREFIX"
        "$wine" wineboot -i >/dev/null 2>&1 || true
        wineserver -w || true
    fi
    # Wine brings no Arial, which the main window asks for and every Windows
    # desktop has; Liberation Sans has its metrics and stands in for it under
    # its name, as fontconfig lets it do on Linux.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
        >/dev/null 2>&1
    wineserver -w || true
}

# Every test program, each as a Windows program on the virtual display with
# Qt's Windows platform plugin, as a Windows desktop runs it; the reader's
# tests read the fixtures of tests/daten through drive Z:. Qt's German texts
# go where the cross Qt's translations belong, so that the tests of the
# context menu find them as the installed program finds its own.
tests_unter_wine() {
    schritt "Tests unter Wine"
    local fehlgeschlagen=0 test name protokoll="$bau/wine-tests"
    mkdir -p "$protokoll" "$qt/translations"
    cp /usr/share/qt6/translations/qtbase_de.qm "$qt/translations/"
    # The programs the build knows now: an old build folder may still hold
    # one whose source is gone.
    local namen
    namen="$(cd "$bau/bau" && ctest -N | sed -n 's|^ *Test *#[0-9]*: [a-z]*/||p')"
    if [ -z "$namen" ]; then
        echo "Der Bau nennt keine Testprogramme."
        return 1
    fi
    for name in $namen; do
        test="$bau/bau/tests/$name.exe"
        if (cd "$bau/bau/tests" && QT_QPA_PLATFORM=windows \
            QT_PLUGIN_PATH="$(windowspfad "$qt/plugins")" \
            timeout 900 "$wine" "$test" -o "$protokoll/$name.txt,txt") >/dev/null 2>&1; then
            printf '  %-32s %s\n' "$name" "$(grep -a '^Totals' "$protokoll/$name.txt")"
        else
            fehlgeschlagen=$((fehlgeschlagen + 1))
            printf '  %-32s FEHLGESCHLAGEN: %s\n' "$name" \
                "$(grep -a '^Totals' "$protokoll/$name.txt" 2>/dev/null || echo 'kein Ergebnis')"
            grep -a '^FAIL\|^   Loc' "$protokoll/$name.txt" 2>/dev/null | head -n 20 || true
        fi
    done
    echo "Fehlgeschlagene Testprogramme: $fehlgeschlagen"
    return "$fehlgeschlagen"
}

# The settings of the manifest and the icon, read back from the program's
# resources.
manifest_pruefen() {
    schritt "Manifest und Symbol in kreiswimpel.exe"
    wrestool -l "$bau/bau/src/kreiswimpel.exe" | sed "s/^/  /"
    local groessen
    groessen="$(wrestool -x --type=14 "$bau/bau/src/kreiswimpel.exe" | icotool -l - |
        sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')"
    if [ "$groessen" != "16 24 32 48 64 256 " ]; then
        echo "Das Symbol fehlt oder hat andere Größen: $groessen" >&2
        return 1
    fi
    echo "  enthalten: Symbol in den Größen $groessen"
    local manifest
    manifest="$(wrestool -x --raw --type=24 "$bau/bau/src/kreiswimpel.exe")"
    local merkmal
    for merkmal in 'PerMonitorV2' 'Microsoft.Windows.Common-Controls" version="6.0.0.0' \
        'level="asInvoker"'; do
        if ! grep -q "$merkmal" <<<"$manifest"; then
            echo "Im Manifest fehlt: $merkmal" >&2
            return 1
        fi
        echo "  enthalten: $merkmal"
    done
}

# The window of the program, found by its title.
fenster() {
    local i
    for i in $(seq 1 60); do
        xdotool search --name "$1" 2>/dev/null | head -n 1 && return 0
        sleep 1
    done
    return 1
}

# The real program under Wine: reads a log of one QSO and the district list,
# takes a second QSO typed into the window, and writes the log at its end.
programm_unter_wine() {
    schritt "Das Programm unter Wine: ein QSO durch das Fenster"
    local lauf="$bau/lauf"
    rm -rf "$lauf"
    mkdir -p "$lauf"
    cp "$quelle/beispiele/LDKLISTE.CSV" "$lauf/"
    # One QSO in the code page, its place with an umlaut (0xF6).
    printf '<CALL:6>DL1ABC <LDK:3>K01 <QTH:4>K\xf6ln <QSO_DATE:8>20230201 <TIME_ON:4>1234 <BAND:4>20 m <MODE:3>SSB <EOR>\r\n' \
        >"$lauf/LDK.ADI"
    local id
    (cd "$lauf" && QT_PLUGIN_PATH="$(windowspfad "$qt/plugins")" \
        "$wine" "$bau/bau/src/kreiswimpel.exe" >"$bau/lauf.txt" 2>&1) &
    local programm=$!
    if ! id="$(fenster 'Kreiswimpel')"; then
        echo "Das Fenster erschien nicht" >&2
        kill "$programm" 2>/dev/null || true
        return 1
    fi
    sleep 3
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    sleep 1
    # The call sign field has the focus at the start; Tab goes on in the
    # order of the fields.
    xdotool type --delay 80 'DK2XY'
    xdotool key Tab
    xdotool type --delay 80 'K02'
    xdotool key Tab
    xdotool type --delay 80 'Hamburg'
    xdotool key Tab
    xdotool type --delay 80 '17.12.2026'
    xdotool key Tab
    xdotool type --delay 80 '1430'
    # The pick lists take the first entry that begins with what is typed.
    xdotool key Tab
    xdotool type --delay 80 '20'
    xdotool key Tab
    xdotool type --delay 80 'SSB'
    xdotool key Tab
    sleep 1
    xdotool key space
    sleep 2
    import -display "$anzeige" -window root "$bau/fenster.png"
    echo "  Bildschirmfoto: $bau/fenster.png"
    xdotool key --window "$id" alt+F4
    local i
    for i in $(seq 1 30); do
        kill -0 "$programm" 2>/dev/null || break
        sleep 1
    done
    if kill -0 "$programm" 2>/dev/null; then
        echo "Das Programm endete nicht" >&2
        import -display "$anzeige" -window root "$bau/ende.png"
        kill "$programm" 2>/dev/null || true
        return 1
    fi
    echo "  LDK.ADI nach dem Ende:"
    xxd "$lauf/LDK.ADI"
}

# The DLLs a program or library imports that are not Windows' own, found
# among the cross Qt and the compiler's run time, with theirs in turn.
abhaengigkeiten() {
    local datei="$1" dll ort
    $ziel-objdump -p "$datei" | sed -n 's/^\s*DLL Name: //p' | while read -r dll; do
        for ort in "$qt/bin" "/usr/lib/gcc/$ziel/12-posix" "/usr/$ziel/lib"; do
            if [ -e "$ort/$dll" ]; then
                echo "$ort/$dll"
                break
            fi
        done
    done
}

# The folder for Windows users, as windeployqt gathers it: the program, the
# DLLs it needs, the plugins for the platform, the pictures and the style,
# and Qt's German texts.
paket_bauen() {
    schritt "Ordner für Windows-Nutzer, Zip und Installer in $bau/paket"
    local ordner="$bau/paket/Kreiswimpel"
    rm -rf "$bau/paket"
    mkdir -p "$ordner/platforms" "$ordner/imageformats" "$ordner/styles" "$ordner/translations"
    cp "$bau/bau/src/kreiswimpel.exe" "$ordner/"
    cp "$qt/plugins/platforms/qwindows.dll" "$ordner/platforms/"
    cp "$qt/plugins/imageformats/qjpeg.dll" "$qt/plugins/imageformats/qico.dll" "$ordner/imageformats/"
    cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$ordner/styles/"
    cp /usr/share/qt6/translations/qtbase_de.qm "$ordner/translations/"
    cp "$quelle/beispiele/LDKLISTE.CSV" "$quelle/LICENSE" "$ordner/"
    local neu=1 datei dll
    while [ "$neu" -gt 0 ]; do
        neu=0
        for datei in "$ordner"/*.exe "$ordner"/*.dll "$ordner"/*/*.dll; do
            [ -e "$datei" ] || continue
            for dll in $(abhaengigkeiten "$datei"); do
                [ -e "$ordner/$(basename "$dll")" ] && continue
                cp "$dll" "$ordner/"
                neu=1
            done
        done
    done
    cp "$bau/bau/src/kreiswimpel.ico" "$ordner/"
    makensis -V2 -DAUSGABE="$ordner/Kreiswimpel-Start.exe" -DSYMBOL="$ordner/kreiswimpel.ico" \
        "$quelle/tools/windows/starter.nsi"
    (cd "$ordner" && find . -type f | sort | sed 's/^/  /')
    rm -f "$bau/paket/Kreiswimpel.zip"
    (cd "$bau/paket" && zip -qr Kreiswimpel.zip Kreiswimpel)
    echo "  $bau/paket/Kreiswimpel.zip"
    makensis -V2 -DQUELLE="$ordner" -DAUSGABE="$bau/paket/kreiswimpel-1.0-windows-x64.exe" \
        -DSYMBOL="$ordner/kreiswimpel.ico" \
        "$quelle/tools/windows/kreiswimpel.nsi"
    echo "  $bau/paket/kreiswimpel-1.0-windows-x64.exe"
}

# The installer under Wine, silently: the files in the programs folder, the
# menu entry, and its starter, which starts the program in the user's own
# folder; then the uninstaller.
installer_pruefen() {
    schritt "Installer unter Wine"
    local programme="$WINEPREFIX/drive_c/Program Files/Kreiswimpel"
    local eintrag="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kreiswimpel.lnk"
    local eigener="$WINEPREFIX/drive_c/users/$(id -un)/Kreiswimpel"
    rm -rf "$eigener"
    timeout 300 "$wine" "$bau/paket/kreiswimpel-1.0-windows-x64.exe" /S
    timeout 60 wineserver -w || true
    [ -e "$programme/kreiswimpel.exe" ] && [ -e "$eintrag" ] || {
        echo "Die Installation fehlt" >&2
        return 1
    }
    echo "  installiert: $(find "$programme" -type f | wc -l) Dateien, Menüeintrag $(basename "$eintrag")"
    "$wine" "C:\\Program Files\\Kreiswimpel\\Kreiswimpel-Start.exe"
    local id
    if ! id="$(fenster 'Kreiswimpel')"; then
        echo "Das Fenster erschien nicht" >&2
        return 1
    fi
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key --window "$id" alt+F4
    timeout 60 wineserver -w || true
    echo "  Arbeitsordner des Starters: $(ls -d "$eigener") mit: $(ls "$eigener" | tr '\n' ' ')"
    timeout 120 "$wine" "C:\\Program Files\\Kreiswimpel\\Deinstallieren.exe" /S
    timeout 60 wineserver -w || true
    sleep 2
    [ ! -e "$programme/kreiswimpel.exe" ] || {
        echo "Die Deinstallation ließ das Programm liegen" >&2
        return 1
    }
    echo "  deinstalliert"
}

kw_pakete "${KW_WINDOWSPAKETE[@]}"
mkdir -p "$cache"
qt_bauen
[ "${1:-}" = qt ] && exit 0
programm_bauen
manifest_pruefen
wine_einrichten
ergebnis=0
tests_unter_wine || ergebnis=1
programm_unter_wine || ergebnis=1
paket_bauen
installer_pruefen || ergebnis=1
exit "$ergebnis"
