#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build/paket and lets lintian judge it; the
# exit status is non-zero when lintian finds an error. One line per phase
# with its time, as ./test writes them; what a phase writes goes to its log
# in build/protokoll and is shown only when the phase fails.
set -euo pipefail
quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$quelle/tools/pakete.sh"
source "$quelle/tools/phasen.sh"
kw_protokolle="$quelle/build/protokoll"
mkdir -p "$kw_protokolle"
anfang=$SECONDS
bau="$quelle/build/paket"
# Debian's hardening flags, all of them, as a package built by Debian's own
# tools has them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all

# Given on every run, since cmake keeps the flags of its first run otherwise.
einrichten() {
    cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DKW_TESTS=OFF \
        "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
}

schnueren() {
    rm -f "$bau"/kreiswimpel_*.deb
    (cd "$bau" && cpack -G DEB)
}

# What a fresh system needs of the package beyond its libraries: the fonts
# the windows are drawn in, and the example list the launcher names.
pruefen() {
    local paket="$1" abhaengig
    abhaengig="$(dpkg-deb -f "$paket" Depends)"
    echo "Depends: $abhaengig"
    local schrift
    for schrift in fonts-liberation fonts-dejavu-core; do
        [[ ", $abhaengig," == *", $schrift"[\ ,]* ]] || { echo "$schrift fehlt"; return 1; }
    done
    local inhalt
    inhalt="$(dpkg-deb -c "$paket")"
    grep -q ' \./usr/share/doc/kreiswimpel/examples/LDKLISTE\.CSV$' <<<"$inhalt" ||
        { echo "Die Beispielliste fehlt im Paket."; return 1; }
}

kw_phase "Pakete prüfen und installieren" paket-pakete.log \
    kw_pakete "${KW_GRUNDPAKETE[@]}" "${KW_PAKETPAKETE[@]}"
kw_phase "Einrichten" paket-einrichten.log einrichten
kw_phase "Bauen" paket-bauen.log cmake --build "$bau" -j"$(nproc)"
kw_phase "Paket schnüren" paket-schnueren.log schnueren
paket="$(ls "$bau"/kreiswimpel_*.deb)"
kw_phase "Paket prüfen" paket-pruefen.log pruefen "$paket"
status=0
kw_phase "lintian" paket-lintian.log lintian --fail-on error "$paket" || status=1
# What lintian finds below an error is worth a look all the same.
[ "$status" -ne 0 ] || [ ! -s "$kw_protokolle/paket-lintian.log" ] ||
    cat "$kw_protokolle/paket-lintian.log"
echo "Paket: $paket"
kw_zusammen "$anfang"
exit "$status"
