# The virtual display that the benchmarks run the window on. Sourced by
# bench/run and bench/schritte.

# kw_anzeige DISPLAY READYFILE
# Starts Xvfb on DISPLAY and waits until it takes clients: Xvfb writes the
# display's number to the descriptor then, here into READYFILE. The display
# ends with the script; the script ends when it does not start.
kw_anzeige() {
    local anzeige="$1" bereit="$2"
    : >"$bereit"
    Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$bereit" >/dev/null 2>&1 &
    kw_xvfb=$!
    trap 'kill "$kw_xvfb" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do [ -s "$bereit" ] && break; sleep 0.1; done
    [ -s "$bereit" ] || { echo "Xvfb $anzeige startet nicht (ist die Nummer belegt?)" >&2; exit 1; }
}
