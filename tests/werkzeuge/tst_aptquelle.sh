#!/usr/bin/env bash
# The deb-src entry that tools/windows.sh adds is made from the apt folder's
# own sources: its Debian archive, whatever the address, in either form of
# file. Argument: the source tree.
set -euo pipefail
source "$1/tools/aptquelle.sh"
apt="$(mktemp -d)"
trap 'rm -rf "$apt"' EXIT
fehler=0

# fall NAME ERWARTET: runs on the folder as the case left it, then empties it.
# ERWARTET is the stanza, "-" for nothing to add, "!" for a failure.
fall() {
    local status=0 ausgabe
    ausgabe="$(kw_quelleintrag "$apt" bookworm 2>"$apt.fehler")" || status=$?
    case "$2" in
        "!") [ "$status" -ne 0 ] && grep -q "bookworm" "$apt.fehler" ||
            { echo "FEHLER $1: kein Fehlschlag mit Meldung (Status $status): $ausgabe"; fehler=1; } ;;
        "-") [ "$status" -eq 0 ] && [ -z "$ausgabe" ] ||
            { echo "FEHLER $1: Status $status, Ausgabe: $ausgabe"; fehler=1; } ;;
        *) [ "$status" -eq 0 ] && [ "$ausgabe" = "$2" ] ||
            { echo "FEHLER $1: Status $status, statt"; echo "$2"; echo "kam"; echo "$ausgabe"; fehler=1; } ;;
    esac
    rm -rf "$apt"/* "$apt.fehler"
    mkdir -p "$apt/sources.list.d"
}
mkdir -p "$apt/sources.list.d"

# Debian 12's own form, behind a mirror; the security archive is not the one.
cat >"$apt/sources.list.d/debian.sources" <<'X'
Types: deb
# ein Kommentar
URIs: http://spiegel.invalid/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://spiegel.invalid/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
X
fall "deb822" "Types: deb-src
URIs: http://spiegel.invalid/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"

# The one-line form with options, through a proxy; a line put aside and
# another archive's line before it.
cat >"$apt/sources.list" <<'X'
# deb http://alt.invalid/debian bookworm main
deb [arch=amd64] http://fremd.invalid/apt stabil main
deb [arch=amd64 signed-by=/etc/apt/keyrings/spiegel.gpg] http://zwischen.invalid:3142/debian bookworm main non-free-firmware
deb http://zwischen.invalid:3142/debian-security bookworm-security main
X
fall "eine Zeile" "Types: deb-src
URIs: http://zwischen.invalid:3142/debian
Suites: bookworm
Components: main
Signed-By: /etc/apt/keyrings/spiegel.gpg"

# A switched-off stanza and one whose key block stands in it; the line of
# a .list file after them.
cat >"$apt/sources.list.d/aus.sources" <<'X'
Types: deb
URIs: http://aus.invalid/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://mitschluessel.invalid/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----
X
fall "abgeschaltet, Schlüssel im Absatz" "Types: deb-src
URIs: http://mitschluessel.invalid/debian
Suites: bookworm
Components: main"

# Sources there already: nothing to add.
printf '%s\n' 'deb http://spiegel.invalid/debian bookworm main' \
    'deb-src http://spiegel.invalid/debian bookworm main' >"$apt/sources.list"
fall "deb-src schon da" "-"

# No Debian archive of the suite: another suite, another component only.
printf '%s\n' 'deb http://spiegel.invalid/debian trixie main' \
    'deb http://spiegel.invalid/debian bookworm contrib' >"$apt/sources.list.d/andere.list"
fall "keine passende Quelle" "!"
fall "leerer Ordner" "!"

exit "$fehler"
