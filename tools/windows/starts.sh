# The start of the real program under Wine's heap checking, in the folders
# it met when it crashed: a block freed and then read is filled by Wine, as
# Windows' own heap checks fill it, so that such a read faults at once
# instead of now and then. Sourced by tools/windows.sh.

startvarianten=(leer log logundliste sicherungen sperre umlaut)

# A QSO in the program's own form; the place holds an umlaut of the code
# page (0xF6).
qsozeile() {
    printf '<CALL:%d>%s <LDK:%d>%s <QTH:4>K\xf6ln <QSO_DATE:8>%s <TIME_ON:4>1234 <BAND:3>20m <MODE:3>SSB <EOR>\r\n' \
        "${#1}" "$1" "${#2}" "$2" "$3"
}

# The folder of one start: what the variant finds there.
startordner() {
    local variante="$1" ordner="$2"
    mkdir -p "$ordner"
    [ "$variante" = leer ] && return 0
    { qsozeile DL1ABC K01 20230201; qsozeile DK9ZZ K03 20240315; } >"$ordner/LDK.ADI"
    [ "$variante" = log ] && return 0
    cp "$quelle/beispiele/LDKLISTE.CSV" "$ordner/"
    case "$variante" in
    sicherungen)
        # Twelve days of copies, each unlike the log: the start adds
        # today's and removes all but the newest ten.
        mkdir -p "$ordner/Sicherungen"
        local tag
        for tag in $(seq -w 1 12); do
            qsozeile DL1ABC K01 "202501$tag" >"$ordner/Sicherungen/LDK-2025-01-$tag.ADI"
        done
        ;;
    sperre)
        # The lock a crashed run left: nobody holds the file open.
        printf '4242\nkreiswimpel\nANDERER-PC\n' >"$ordner/LDK-Sperre.lock"
        ;;
    esac
}

# One start in a fresh folder: waits for the main window, gives the daily
# copy's thread time to end (where the crash came), and closes the window.
# Counts into starts, abstuerze, ohnefenster and haenger. A crash is what
# Wine reports as an unhandled fault (the process's exit status is then 0
# all the same) or an exit status other than 0.
einstart() {
    local variante="$1" nummer="$2"
    local ordner="$bau/starts/$variante-$nummer" ausgabe="$bau/starts/$variante-$nummer.txt"
    [ "$variante" = umlaut ] && ordner="$bau/starts/$variante-$nummer/Übungsfunk Köln"
    rm -rf "$bau/starts/$variante-$nummer"
    startordner "$variante" "$ordner"
    programm_starten "$ordner" "$ausgabe" WINEDEBUG=warn+heap
    starts=$((starts + 1))
    local id
    if id="$(hauptfenster_abwarten)"; then
        sleep 2
        if ! schliessen "$id"; then
            haenger=$((haenger + 1))
            echo "  $variante $nummer: endete nicht (Ausgabe in $ausgabe)"
            return 0
        fi
    else
        ohnefenster=$((ohnefenster + 1))
        echo "  $variante $nummer: kein Fenster (Ausgabe in $ausgabe)"
        programmende_abwarten 10 || { kill "$programm" 2>/dev/null; status=0; }
    fi
    if abgestuerzt "$ausgabe" || [ "$status" -ne 0 ]; then
        abstuerze=$((abstuerze + 1))
        echo "  $variante $nummer: Absturz, Ende mit $status:" \
            "$(grep -a -m1 '^wine: Unhandled' "$ausgabe" || true) (Ausgabe in $ausgabe)"
    fi
}

starts_mit_heappruefung() {
    local je="${KW_STARTS:-10}"
    schritt "Das Programm unter Wine mit Heap-Prüfung starten: ${#startvarianten[@]} Varianten, je $je Starts"
    starts=0 abstuerze=0 ohnefenster=0 haenger=0
    rm -rf "$bau/starts"
    mkdir -p "$bau/starts"
    local variante nummer vorher
    for variante in "${startvarianten[@]}"; do
        vorher=$abstuerze
        for nummer in $(seq 1 "$je"); do
            einstart "$variante" "$nummer"
        done
        printf '  %-12s %d Starts, %d Abstürze\n' "$variante" "$je" $((abstuerze - vorher))
    done
    echo "Starts unter Wine mit Heap-Prüfung: $starts, Abstürze: $abstuerze, ohne Fenster: $ohnefenster"
    [ "$haenger" -eq 0 ] || echo "Nach dem Schließen nicht beendet: $haenger"
    [ "$abstuerze" -eq 0 ] && [ "$ohnefenster" -eq 0 ] && [ "$haenger" -eq 0 ]
}
