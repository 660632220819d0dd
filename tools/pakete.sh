# Installs the Debian packages that are missing, and only those, so that a
# second run costs nothing. Sourced by ./run and ./test.
kw_pakete() {
    local fehlend=()
    local paket
    for paket in "$@"; do
        dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' \
            || fehlend+=("$paket")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Es fehlen Debian-Pakete: ${fehlend[*]}" >&2
            echo "Installieren darf sie nur root, und sudo gibt es hier nicht." >&2
            kw_paketweg "${fehlend[@]}" >&2
            return 1
        fi
        als_root=(sudo)
    fi
    echo "Installiere fehlende Pakete: ${fehlend[*]}"
    # apt's own lines, hundreds of them, are shown only when it fails.
    local protokoll
    protokoll="$(mktemp)"
    if ! { "${als_root[@]}" apt-get update &&
        DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y \
            --no-install-recommends "${fehlend[@]}"; } >"$protokoll" 2>&1; then
        cat "$protokoll" >&2
        rm -f "$protokoll"
        echo "Die Pakete ließen sich nicht installieren." >&2
        kw_paketweg "${fehlend[@]}" >&2
        return 1
    fi
    rm -f "$protokoll"
}

# What the user can do instead, with the packages that are missing.
kw_paketweg() {
    echo "Entweder denselben Befehl als root noch einmal starten, oder als root erst"
    echo "    apt-get update && apt-get install --no-install-recommends $*"
    echo "und dann denselben Befehl wie eben."
}

# ninja-build builds (see tools/bauen.sh). qt6-translations-l10n brings Qt's
# German texts (context menus, standard buttons); the program starts without
# it, in English there. fonts-dejavu-core gives Qt's default font a
# proportional face; without it the message boxes fall back to a monospace
# one.
KW_GRUNDPAKETE=(cmake make ninja-build g++ qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core
    qt6-translations-l10n)

# The second build of ./test: clang with AddressSanitizer, UBSan and libFuzzer.
KW_PRUEFPAKETE=(clang libclang-rt-14-dev)
# The installation test validates the desktop file and the metainfo.
KW_PRUEFPAKETE+=(desktop-file-utils appstream)

# tools/paket.sh: the package's library dependencies, and lintian's verdict.
KW_PAKETPAKETE=(dpkg-dev file lintian)
