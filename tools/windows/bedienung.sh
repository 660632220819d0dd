# The real program under Wine, used through its window as a user does, by
# keys alone. Sourced by tools/windows.sh; uses wine.sh and qsozeile of
# starts.sh.

# A log of 1,000 QSOs in the program's own form, with districts that the
# list does not hold, so that none of those typed is a repeat; the end must
# write all of them back within a second, as on Linux.
tausendqsos() {
    local i
    for i in $(seq 1 1000); do
        qsozeile "DL$((i % 10))X$((i % 26))" "X$((i % 7 + 1))" "2023$(printf '%02d' $((i % 12 + 1)))15"
    done
}

# A small file of another program: a header, its own line ends (LF), a
# field we do not keep, and an umlaut in the code page (0xFC).
einlesedatei() {
    printf 'Probe eines anderen Programms\n<ADIF_VER:5>3.1.4\n<EOH>\n'
    printf '<CALL:5>OE3AB <LDK:3>K05 <QTH:6>L\xfcbeck <QSO_DATE:8>20240601 <TIME_ON:6>081500 <BAND:3>40m <MODE:2>CW <RST_SENT:3>599 <EOR>\n'
    printf '<CALL:5>HB9XY <LDK:3>K01 <QTH:4>Bern <QSO_DATE:8>20240602 <TIME_ON:4>0930 <BAND:3>15m <MODE:3>SSB <EOR>\n'
}

# Types a QSO into the seven fields in their order and saves it: the call
# sign field has the focus at the start and after each save, Tab goes on,
# the pick lists take the entry that begins with what is typed, and the
# button after them is "Speichern".
tippeqso() {
    local feld
    for feld in "$@"; do
        xdotool type --delay 60 "$feld"
        xdotool key Tab
    done
    sleep 0.3
    xdotool key space
    sleep 1
}

# The first visible window of the title, waited for up to ten seconds.
fensterabwarten() {
    local i id
    for i in $(seq 1 50); do
        id="$(sichtbar "$1")"
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.2
    done
    echo "Das Fenster „$1“ erschien nicht" >&2
    return 1
}

# The window, without the rest of the screen.
foto() {
    import -display "$anzeige" -window "$1" "$2"
    echo "  Bildschirmfoto: $2"
}

# Ctrl+I, the name in the file dialog, Enter; Enter on "Übernehmen" in the
# preview, then Enter on "OK" of the window that says how many came in.
einlesen_durchs_fenster() {
    xdotool key ctrl+i
    local dialog
    dialog="$(fensterabwarten 'QSOs einlesen')" || return 1
    fokus "$dialog"
    xdotool type --delay 60 'probe.adi'
    xdotool key Return
    sleep 2
    fokus "$(fensterabwarten 'QSOs einlesen')" || return 1
    xdotool key Return
    fokus "$(fensterabwarten 'QSOs eingelesen')" || return 1
    xdotool key Return
    sleep 1
}

# What the end wrote: every QSO, each on a line of its own ending in CR LF,
# the umlauts in the code page, and the typed and taken ones among them.
logpruefen() {
    local log="$1" erwartet="$2" zeilen crlf
    zeilen="$(grep -ac '<EOR>' "$log")"
    crlf="$(grep -ac $'<EOR>\r$' "$log")"
    echo "  LDK.ADI: $zeilen QSOs, $crlf davon mit CR LF, $(wc -c <"$log") Bytes"
    [ "$zeilen" -eq "$erwartet" ] && [ "$crlf" -eq "$erwartet" ] || {
        echo "LDK.ADI hält $zeilen QSOs ($crlf mit CR LF), erwartet $erwartet" >&2
        return 1
    }
    if [ "$(tr -d '\r' <"$log" | wc -l)" -ne "$erwartet" ] || grep -aq $'[^\r]$' <(tail -c 2 "$log"); then
        echo "LDK.ADI hat Zeilen ohne CR LF" >&2
        return 1
    fi
    local muster
    for muster in '<CALL:5>DK2XY <LDK:3>K02 <QTH:7>Hamburg <QSO_DATE:8>20240305 <TIME_ON:4>1430 <BAND:3>20m <MODE:3>SSB <EOR>' \
        '<CALL:5>DL7QQ <LDK:3>K03 <QTH:6>Berlin' '<CALL:5>DO1TT <LDK:3>K04 <QTH:7>Dresden' \
        $'<CALL:5>OE3AB <LDK:3>K05 <QTH:6>L\xfcbeck <QSO_DATE:8>20240601 <TIME_ON:4>0815 <BAND:3>40m <MODE:2>CW <EOR>' \
        $'<QTH:4>K\xf6ln'; do
        LC_ALL=C grep -aqF "$muster" "$log" || {
            echo "In LDK.ADI fehlt: $muster" | LC_ALL=C tr '\200-\377' '?' >&2
            return 1
        }
    done
    echo "  in der Codepage (ü als FC, ö als F6), jede Zeile mit CR LF, die getippten und eingelesenen QSOs darin"
}

programm_bedienen() {
    schritt "Das Programm unter Wine durchs Fenster: drei QSOs, der Stand, QSOs einlesen, das Ende"
    local lauf="$bau/lauf" bilder="$bau/bilder"
    rm -rf "$lauf" "$bilder"
    mkdir -p "$lauf" "$bilder"
    cp "$quelle/beispiele/LDKLISTE.CSV" "$lauf/"
    tausendqsos >"$lauf/LDK.ADI"
    einlesedatei >"$lauf/probe.adi"
    programm_starten "$lauf" "$bau/lauf.txt"
    local id
    if ! id="$(hauptfenster_abwarten)"; then
        echo "Das Fenster erschien nicht (Ausgabe in $bau/lauf.txt)" >&2
        kill "$programm" 2>/dev/null || true
        return 1
    fi
    sleep 2
    fokus "$id"
    tippeqso DK2XY K02 Hamburg 05.03.2024 1430 20 SSB
    tippeqso DL7QQ K03 Berlin 6.3.24 0815 40 CW
    tippeqso DO1TT K04 Dresden 07.03.2024 2359 80 FM
    foto "$id" "$bilder/hauptfenster.png"
    xdotool key F2
    local stand
    stand="$(fensterabwarten 'Stand zum Kreiswimpel')" || return 1
    sleep 1
    foto "$stand" "$bilder/standfenster.png"
    fokus "$stand"
    xdotool key Escape
    local i
    for i in $(seq 1 25); do
        [ -n "$(sichtbar 'Stand zum Kreiswimpel')" ] || break
        sleep 0.2
    done
    if [ -n "$(sichtbar 'Stand zum Kreiswimpel')" ]; then
        echo "Escape schloss den Stand nicht" >&2
        return 1
    fi
    fokus "$id"
    einlesen_durchs_fenster || return 1
    foto "$id" "$bilder/nachdemeinlesen.png"
    if ! ende_messen "$id" "$lauf/LDK-Journal.KWJ"; then
        echo "Das Programm endete nicht nach Alt+F4" >&2
        return 1
    fi
    echo "  Alt+F4 bis LDK.ADI geschrieben und das Journal fort ist: $geschrieben_ms ms bei 1000 QSOs"
    echo "  Alt+F4 bis zum Ende des Prozesses: $ende_ms ms (Ende mit $status)"
    logpruefen "$lauf/LDK.ADI" 1005 || return 1
    [ "$status" -eq 0 ] && [ "$geschrieben_ms" -le 1000 ] || {
        echo "Das Schreiben am Ende dauerte $geschrieben_ms ms (höchstens 1000) oder das Programm endete mit $status" >&2
        return 1
    }
}

# Alt+F4, then two times: until the journal is gone, which the program
# removes as the last step of its own end, once the log is written; and
# until the process has ended, which under Wine also holds Wine's tearing
# down of the process and its windows.
ende_messen() {
    local vorher i
    fokus "$1"
    vorher="$(jetzt_ms)"
    xdotool key alt+F4
    geschrieben_ms=""
    for i in $(seq 1 1500); do
        [ -n "$geschrieben_ms" ] || [ -e "$2" ] || geschrieben_ms=$(($(jetzt_ms) - vorher))
        if ! kill -0 "$programm" 2>/dev/null; then
            ende_ms=$(($(jetzt_ms) - vorher))
            status=0
            wait "$programm" || status=$?
            return 0
        fi
        sleep 0.02
    done
    kill "$programm" 2>/dev/null || true
    return 1
}
