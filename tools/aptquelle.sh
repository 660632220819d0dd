# The deb-src entry for Debian's source packages, made from what the
# machine's own apt configuration names: the address of its Debian archive,
# be it a mirror or a proxy. Sourced by tools/windows.sh.

# kw_quelleintrag APTORDNER SUITE
# Prints a deb822 stanza of type deb-src for the first Debian source of type
# deb with the suite and the component main, from sources.list and from the
# .list and .sources files in sources.list.d; prints nothing when the
# configuration has deb-src for the suite already. Fails with a message when
# it names no such source.
kw_quelleintrag() {
    local ordner="$1" suite="$2" dateien=() datei
    for datei in "$ordner/sources.list" "$ordner"/sources.list.d/*.list \
        "$ordner"/sources.list.d/*.sources; do
        [ -f "$datei" ] && dateien+=("$datei")
    done
    [ ${#dateien[@]} -gt 0 ] || dateien=(/dev/null)
    awk -v suite="$suite" -f "$(dirname "${BASH_SOURCE[0]}")/aptquelle.awk" "${dateien[@]}" || {
        echo "In $ordner nennt keine Quelle vom Typ deb die Suite $suite mit main;" \
            "dort einen Debian-Spiegel eintragen (etwa mit apt edit-sources)." >&2
        return 1
    }
}
