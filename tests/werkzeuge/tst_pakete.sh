#!/usr/bin/env bash
# kw_pakete on a system that lacks packages, with stand-ins for the tools it
# calls: a user who is not root gets the way to go instead of a failed sudo,
# and nothing is installed behind the user's back. Argument: the source tree.
set -euo pipefail
quelle="$1"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

# A folder of tools: the real ones the function needs, and stand-ins.
# werkzeuge ID PAKETSTAND [SUDO]
werkzeuge() {
    rm -rf "$ordner/bin"
    mkdir "$ordner/bin"
    local w
    for w in grep mktemp cat rm; do ln -s "$(command -v "$w")" "$ordner/bin/$w"; done
    printf '#!/bin/sh\necho %s\n' "$1" >"$ordner/bin/id"
    printf '#!/bin/sh\nprintf "%%s" "%s"\n' "$2" >"$ordner/bin/dpkg-query"
    printf '#!/bin/sh\necho "apt-get $*" >>"%s/apt"\n' "$ordner" >"$ordner/bin/apt-get"
    [ -z "${3:-}" ] || printf '#!/bin/sh\necho "%s" >&2\nexit 1\n' "$3" >"$ordner/bin/sudo"
    chmod +x "$ordner"/bin/*
    rm -f "$ordner/apt"
}

# Runs kw_pakete with only those tools; its output in $ausgabe, its status
# in $status.
laufe() {
    status=0
    ausgabe="$(PATH="$ordner/bin" "$(command -v bash)" -c 'source "$1"; shift; kw_pakete "$@"' \
        _ "$quelle/tools/pakete.sh" cmake g++ qt6-base-dev 2>&1)" || status=$?
}

weg="apt-get update && apt-get install --no-install-recommends cmake g++ qt6-base-dev"

# Not root, and no sudo on the system.
werkzeuge 1000 "deinstall ok config-files"
laufe
[ "$status" -ne 0 ] || falsch "ohne sudo: Erfolg gemeldet"
[[ "$ausgabe" == *"$weg"* ]] || falsch "ohne sudo: kein apt-get-Befehl in: $ausgabe"
[[ "$ausgabe" == *"als root"* ]] || falsch "ohne sudo: root nicht genannt in: $ausgabe"
[[ "$ausgabe" != *"command not found"* ]] || falsch "ohne sudo: $ausgabe"
[ ! -e "$ordner/apt" ] || falsch "ohne sudo: apt-get wurde aufgerufen"

# Not root, and sudo refuses.
werkzeuge 1000 "" "sudo: Zugriff verweigert"
laufe
[ "$status" -ne 0 ] || falsch "sudo verweigert: Erfolg gemeldet"
[[ "$ausgabe" == *"Zugriff verweigert"* ]] || falsch "sudo verweigert: sudos Grund fehlt: $ausgabe"
[[ "$ausgabe" == *"$weg"* ]] || falsch "sudo verweigert: kein apt-get-Befehl in: $ausgabe"

# Root installs what is missing itself.
werkzeuge 0 ""
laufe
[ "$status" -eq 0 ] || falsch "als root: Status $status: $ausgabe"
grep -q "install -y --no-install-recommends cmake g++ qt6-base-dev" "$ordner/apt" ||
    falsch "als root: nicht installiert"

# Everything there: nothing to say, nothing to run.
werkzeuge 1000 "install ok installed"
laufe
[ "$status" -eq 0 ] && [ -z "$ausgabe" ] || falsch "alles da: Status $status: $ausgabe"
[ ! -e "$ordner/apt" ] || falsch "alles da: apt-get wurde aufgerufen"

exit "$fehler"
