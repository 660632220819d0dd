#!/usr/bin/env bash
# The lines of ./test and tools/paket.sh: the seconds stand in one column
# however many umlauts the names hold, and a failed phase shows its log.
# Argument: the source tree.
set -euo pipefail
source "$1/tools/phasen.sh"
kw_protokolle="$(mktemp -d)"
trap 'rm -rf "$kw_protokolle"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

zeilen="$(
    kw_phase "Bauen mit g++" a.log true
    kw_phase "Pakete prüfen und installieren" b.log true
    kw_phase "Tests des clang-Baus mit Fuzz-Läufen" c.log true
    kw_phase "Größenprüfung: äöü ÄÖÜ ß" d.log true
    kw_links "Zusammen" 40
    printf ' %4d s\n' 0
)"
echo "$zeilen"
# Counted in characters, by the shell in a UTF-8 locale; every line ends
# with the seconds, so all are equally long.
laengen="$(while IFS= read -r zeile; do LC_ALL=C.UTF-8 bash -c 'echo ${#1}' _ "$zeile"; done \
    <<<"$zeilen" | sort -u)"
if [ "$(wc -l <<<"$laengen")" -ne 1 ]; then
    falsch "ungleich lange Zeilen: $(tr '\n' ' ' <<<"$laengen")"
elif [ "$laengen" -ne 47 ]; then
    falsch "Zeilen von $laengen statt 47 Zeichen"
fi

status=0
ausgabe="$(kw_phase "Scheitert" e.log sh -c 'echo "was schiefging"; exit 3')" || status=$?
[ "$status" -ne 0 ] || falsch "gescheiterte Phase meldet Erfolg"
[[ "$ausgabe" == *FEHLGESCHLAGEN* ]] || falsch "kein FEHLGESCHLAGEN: $ausgabe"
[[ "$ausgabe" == *"was schiefging"* ]] || falsch "das Protokoll fehlt: $ausgabe"

exit "$fehler"
