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
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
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
        return 1
    fi
    rm -f "$protokoll"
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
