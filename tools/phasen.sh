# One line per phase with its time; what a phase writes goes to its log in
# the folder kw_protokolle and is shown only when the phase fails. Sourced
# by ./test and tools/paket.sh.

# The width of a text in characters. printf pads by bytes, and an umlaut is
# two of them in UTF-8; the bytes that continue a character are not counted.
kw_breite() {
    printf '%s' "$1" | LC_ALL=C tr -d '\200-\277' | wc -c
}

# The text and blanks after it up to the width, in characters.
kw_links() {
    printf '%s%*s' "$1" $(($2 - $(kw_breite "$1"))) ''
}

# Runs the command as the named phase, its output in the log file.
kw_phase() {
    local name="$1" protokoll="$kw_protokolle/$2"
    shift 2
    local start=$SECONDS
    kw_links "$name …" 40
    if "$@" >"$protokoll" 2>&1; then
        printf ' %4d s\n' $((SECONDS - start))
        return 0
    fi
    printf ' %4d s  FEHLGESCHLAGEN\n' $((SECONDS - start))
    tail -n 80 "$protokoll"
    echo "(ganz in $protokoll)"
    return 1
}

# The closing line: the seconds since ANFANG, a value of SECONDS, in the
# phases' column.
kw_zusammen() {
    kw_links "Zusammen" 40
    printf ' %4d s\n' $((SECONDS - $1))
}
