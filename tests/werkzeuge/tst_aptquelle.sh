#!/usr/bin/env bash
# The deb-src entry that tools/windows.sh adds is made from the apt folder's
# own sources: its Debian archive, whatever the address, in either form of
# file. Argument: the source tree.
set -euo pipefail
source "$1/tools/aptquelle.sh"
apt="$(mktemp -d)"
trap 'rm -rf "$apt"' EXIT
fehler=0

# The address the fixtures name: this machine's own Debian archive, as its
# apt configuration gives it, so that the project names none; a machine
# that names none gets a folder of the test's own. The other entries are
# folders, which no archive serves.
archiv="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
        $1 == "URIs:" { print $2; exit }
        $1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z+]+:\/\//) { print $i; exit } }')" || true
[ -n "$archiv" ] || archiv="file:$apt/archiv"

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

# Debian 12's own form; the security archive is not the one.
cat >"$apt/sources.list.d/debian.sources" <<X
Types: deb
# ein Kommentar
URIs: $archiv
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: file:/srv/sicherheit
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
X
fall "deb822" "Types: deb-src
URIs: $archiv
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"

# The one-line form with options; a line put aside and another archive's
# line before it.
cat >"$apt/sources.list" <<X
# deb file:/srv/alt bookworm main
deb [arch=amd64] file:/srv/fremd stabil main
deb [arch=amd64 signed-by=/etc/apt/keyrings/spiegel.gpg] $archiv bookworm main non-free-firmware
deb file:/srv/sicherheit bookworm-security main
X
fall "eine Zeile" "Types: deb-src
URIs: $archiv
Suites: bookworm
Components: main
Signed-By: /etc/apt/keyrings/spiegel.gpg"

# A switched-off stanza and one whose key block stands in it; the line of
# a .list file after them.
cat >"$apt/sources.list.d/aus.sources" <<X
Types: deb
URIs: file:/srv/aus
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: $archiv
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----
X
fall "abgeschaltet, Schlüssel im Absatz" "Types: deb-src
URIs: $archiv
Suites: bookworm
Components: main"

# Sources there already: nothing to add.
printf '%s\n' "deb $archiv bookworm main" \
    "deb-src $archiv bookworm main" >"$apt/sources.list"
fall "deb-src schon da" "-"

# No Debian archive of the suite: another suite, another component only.
printf '%s\n' "deb $archiv trixie main" \
    "deb $archiv bookworm contrib" >"$apt/sources.list.d/andere.list"
fall "keine passende Quelle" "!"
fall "leerer Ordner" "!"

exit "$fehler"
