# Reads apt's source files, one-line (.list) and deb822 (.sources), and
# prints the deb-src stanza for the Debian archive of the suite that they
# name (see tools/aptquelle.sh). Exit status 1: no such archive.

function hat(liste, wort,   teile, n, i) {
    n = split(liste, teile, /[ \t]+/)
    for (i = 1; i <= n; i++)
        if (teile[i] == wort) return 1
    return 0
}

# One entry: its types, its addresses, and the key it is signed with.
function eintrag(typen, uris, suiten, teile, signiert,   u, n, i) {
    if (!hat(suiten, suite) || !hat(teile, "main")) return
    if (hat(typen, "deb-src")) quelleschonda = 1
    if (hat(typen, "deb") && archiv == "") {
        n = split(uris, u, /[ \t]+/)
        for (i = 1; i <= n && archiv == ""; i++) archiv = u[i]
        schluessel = signiert
    }
}

function absatzende() {
    if (d_typen != "" && d_enabled != "no")
        eintrag(d_typen, d_uris, d_suiten, d_teile, d_signiert)
    d_typen = d_uris = d_suiten = d_teile = d_signiert = d_enabled = ""
}

FNR == 1 { absatzende() }

# deb822: stanzas of fields, apart by blank lines. A key block under
# Signed-By stands on continuation lines, which are passed over.
FILENAME ~ /\.sources$/ {
    if ($0 ~ /^[ \t]*#/) next
    if ($0 ~ /^[ \t]*$/) { absatzende(); next }
    if ($0 !~ /^[A-Za-z-]+:/) next
    feld = tolower(substr($0, 1, index($0, ":") - 1))
    wert = substr($0, index($0, ":") + 1)
    gsub(/^[ \t]+|[ \t]+$/, "", wert)
    if (feld == "types") d_typen = wert
    else if (feld == "uris") d_uris = wert
    else if (feld == "suites") d_suiten = wert
    else if (feld == "components") d_teile = wert
    else if (feld == "signed-by" && wert ~ /^\//) d_signiert = wert
    else if (feld == "enabled") d_enabled = tolower(wert)
    next
}

# One-line form: type, [options], address, suite, components.
$1 == "deb" || $1 == "deb-src" {
    i = 2
    signiert = ""
    if ($2 ~ /^\[/) {
        for (; i <= NF; i++) {
            if ($i ~ /signed-by=\//) {
                signiert = $i
                sub(/.*signed-by=/, "", signiert)
                sub(/\].*/, "", signiert)
            }
            if ($i ~ /\]$/) { i++; break }
        }
    }
    teile = ""
    for (k = i + 2; k <= NF; k++) teile = teile " " $k
    eintrag($1, $i, $(i + 1), teile, signiert)
}

END {
    absatzende()
    if (quelleschonda) exit 0
    if (archiv == "") exit 1
    print "Types: deb-src"
    print "URIs: " archiv
    print "Suites: " suite
    print "Components: main"
    if (schluessel != "") print "Signed-By: " schluessel
}
