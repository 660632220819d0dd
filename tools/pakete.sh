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
    "${als_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${fehlend[@]}"
}

KW_GRUNDPAKETE=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation)
# Qt's own texts in German, such as an entry field's context menu.
KW_GRUNDPAKETE+=(qt6-translations-l10n)

# The second build of ./test: clang with AddressSanitizer, UBSan and libFuzzer.
KW_PRUEFPAKETE=(clang libclang-rt-14-dev)
# The installation test validates the desktop file and the metainfo.
KW_PRUEFPAKETE+=(desktop-file-utils appstream)

# tools/paket.sh: the package's library dependencies, and lintian's verdict.
KW_PAKETPAKETE=(dpkg-dev file lintian)
