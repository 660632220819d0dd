#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows on this Debian machine and tries it
# under Wine. Debian ships no Qt for Windows, so the first run builds qtbase
# from Debian's own source package (the same Qt as the Linux build) with the
# MinGW-w64 cross compiler, into a cache folder outside the repository; later
# runs reuse it. Then the program and its test programs are built against
# it, the tests and the reader's fixtures run under Wine, the window tests
# with the Windows platform plugin on a virtual display; the real program
# is started again and again under Wine's heap checking in the folders it
# once crashed in, and then used through its window under Xvfb by keys; the
# folder for Windows users is packed as a zip and an NSIS installer in
# build/windows/paket. What the runs wrote and the screenshots stay in
# build/windows.
#
#   tools/windows.sh            everything
#   tools/windows.sh qt         only the cross Qt
#   tools/windows.sh programm   the program alone: no tests, no package
#
# KW_WINDOWS_CACHE moves the cache; KW_JOBS sets the build jobs (4);
# KW_ANZEIGE names the X display to use (else a free one of its own);
# KW_STARTS sets the heap-checked starts of each kind (10).
set -euo pipefail
quelle="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd -P)"
source "$quelle/tools/pakete.sh"
source "$quelle/tools/aptquelle.sh"
source "$quelle/tools/windows/wine.sh"
source "$quelle/tools/windows/starts.sh"
source "$quelle/tools/windows/bedienung.sh"

cache="${KW_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kreiswimpel-windows}"
jobs="${KW_JOBS:-4}"
ziel=x86_64-w64-mingw32
qtversion=6.4.2
qt="$cache/qt-$qtversion-$ziel"
bau="$quelle/build/windows"

# Each step's time, told at its end and once more all together at the end
# of the script, so that a slow step shows.
schritt_name="" schritt_anfang=$SECONDS zeiten=()
dauer() {
    printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}
schritt_ende() {
    [ -n "$schritt_name" ] || return 0
    local d=$((SECONDS - schritt_anfang))
    printf '   (%s)\n' "$(dauer "$d")"
    zeiten+=("$(printf '%12s' "$(dauer "$d")")  $schritt_name")
    schritt_name=""
}
schritt() {
    schritt_ende
    printf '\n== %s\n' "$*"
    schritt_name="$*" schritt_anfang=$SECONDS
}
zeiten_zeigen() {
    schritt_ende
    [ ${#zeiten[@]} -gt 0 ] || return 0
    printf '\nZeiten der Schritte:\n'
    printf '  %s\n' "${zeiten[@]}"
    printf '%14s  zusammen\n' "$(dauer "$SECONDS")"
}
trap aufraeumen EXIT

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
    schritt "qtbase konfigurieren: nur Core, Gui, Widgets, Network, Test und das Windows-Plugin"
    # The bundled third-party libraries, since Debian has none of them for
    # MinGW; the host tools (moc, rcc, uic) are Debian's, of the same version.
    # Network is there for the plain TCP connection to the transceiver's
    # control program; no TLS backend is built (no OpenSSL, no Schannel),
    # since nothing of ours talks to a server that wants one.
    cmake -G Ninja -S "$qtquelle" -B "$qtbau" \
        -DCMAKE_TOOLCHAIN_FILE="$cache/$ziel.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt" \
        -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_opengles2=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
        -DFEATURE_network=ON -DFEATURE_openssl=OFF -DFEATURE_schannel=OFF \
        -DFEATURE_libproxy=OFF -DFEATURE_gssapi=OFF -DFEATURE_brotli=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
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

# The targets given, or all of them.
programm_bauen() {
    schritt "${1:-Programm und Tests} für Windows bauen in $bau/bau"
    # Qt's toolchain file wraps the one above and finds the cross Qt.
    cmake -G Ninja -S "$quelle" -B "$bau/bau" \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DKW_TESTS=ON -DKW_TESTDATEN="Z:$quelle/tests/daten" >/dev/null
    cmake --build "$bau/bau" -j"$jobs" ${1:+--target "$@"}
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
        if (cd "$bau/bau/tests" && env "${qt_fuer_wine[@]}" \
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
    # The starter has ended by now; the program it started is no child here.
    programm=""
    local id
    if ! id="$(hauptfenster_abwarten)"; then
        echo "Das Fenster erschien nicht" >&2
        return 1
    fi
    fokus "$id"
    xdotool key alt+F4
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
if [ "${1:-}" = programm ]; then
    programm_bauen kreiswimpel
else
    programm_bauen
fi
manifest_pruefen
wine_einrichten
ergebnis=0
umgebung_pruefen || ergebnis=1
[ "${1:-}" = programm ] || tests_unter_wine || ergebnis=1
starts_mit_heappruefung || ergebnis=1
programm_bedienen || ergebnis=1
if [ "${1:-}" != programm ]; then
    paket_bauen
    installer_pruefen || ergebnis=1
fi
exit "$ergebnis"
