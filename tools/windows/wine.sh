# The Wine side of tools/windows.sh: the prefix, the virtual display, the
# environment that reaches a Windows program, and the program's start and
# end. Sourced by it; uses its variables cache, qt, ziel, bau and quelle.

# The Windows path of a path here: Wine shows the root as drive Z:.
windowspfad() {
    printf 'Z:%s' "${1//\//\\}"
}

# A display of its own, so that no other X server is touched: KW_ANZEIGE
# names one (started if it does not run yet), else Xvfb takes the first
# free number itself and says which.
anzeige_starten() {
    if [ -n "${KW_ANZEIGE:-}" ]; then
        anzeige=":$KW_ANZEIGE"
        if xdpyinfo -display "$anzeige" >/dev/null 2>&1; then
            export DISPLAY="$anzeige"
            return 0
        fi
        Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
    else
        local nummer="$cache/anzeige.$$"
        rm -f "$nummer"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$nummer" >/dev/null 2>&1 &
        xvfb=$!
        local i
        for i in $(seq 1 50); do
            [ -s "$nummer" ] && break
            sleep 0.1
        done
        anzeige=":$(tr -d '\n' <"$nummer")"
        rm -f "$nummer"
    fi
    local i
    for i in $(seq 1 50); do
        xdpyinfo -display "$anzeige" >/dev/null 2>&1 && break
        sleep 0.1
    done
    export DISPLAY="$anzeige"
    echo "  Xvfb auf $anzeige"
}

# The display the script started is ended by its id; Wine's server ends
# by itself once its last program has.
aufraeumen() {
    [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
    zeiten_zeigen
}

# Wine leaves out the variables of the Unix environment that name Qt's
# settings (QT_…), so that a Linux desktop's Qt settings do not reach a
# Windows Qt; it hands on their forms with WINE before them (WINEQT_…) under
# the Windows name, as it does WINEPATH for PATH. The test programs and the
# program of the build get the Windows platform and the cross Qt's
# plugins that way; the installed program finds its own beside it.
qt_fuer_wine=()

wine_einrichten() {
    schritt "Wine und die Anzeige einrichten"
    export WINEPREFIX="$cache/wine" WINEARCH=win64 WINEDEBUG=-all
    # No offer to install Mono or Gecko: the programs here need neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    wine=/usr/lib/wine/wine64
    [ -x "$wine" ] || wine=wine
    local laufzeit=/usr/lib/gcc/$ziel/12-posix
    export WINEPATH="$(windowspfad "$qt/bin");$(windowspfad "$laufzeit");$(windowspfad "/usr/$ziel/lib")"
    qt_fuer_wine=(WINEQT_QPA_PLATFORM=windows "WINEQT_PLUGIN_PATH=$(windowspfad "$qt/plugins")")
    anzeige_starten
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
        echo "  neue Wine-Umgebung in $WINEPREFIX"
        "$wine" wineboot -i >/dev/null 2>&1 || true
        wineserver -w || true
    fi
    # Wine brings no Arial, which the main window asks for and every Windows
    # desktop has; Liberation Sans has its metrics and stands in for it under
    # its name, as fontconfig lets it do on Linux.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
        >/dev/null 2>&1
    # A crash ends the process at once, after Wine's line about it: Wine's
    # debugger would show its window on the virtual display and wait for a
    # click nobody makes, and with the window off it still held the crashed
    # process for half a minute without writing a backtrace.
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger \
        /d 'C:\windows\system32\cmd.exe /c exit' /f >/dev/null 2>&1
    # The virtual display has no window manager. Wine waits for one to take
    # a hidden window off the screen, two seconds for each until it gives up
    # ("wait_for_withdrawn_state … wait timed out"), and half of the end
    # after Alt+F4 went there; the program's windows go without one, as
    # they would on a Windows desktop.
    "$wine" reg add 'HKCU\Software\Wine\AppDefaults\kreiswimpel.exe\X11 Driver' /v Managed \
        /d N /f >/dev/null 2>&1
    wineserver -w || true
}

# The proof that the variables arrive: Qt's log goes to the error output
# only when told so, a platform that does not exist must make Qt complain
# naming it, and the plugin path given must be where Qt looks. Qt then says
# so once more in a box of its own, which Enter closes.
umgebung_pruefen() {
    schritt "Qts Umgebung kommt im Windows-Programm an"
    local ordner="$bau/umgebung" ausgabe="$bau/umgebung.txt"
    rm -rf "$ordner"
    mkdir -p "$ordner"
    local suchpfad i
    suchpfad="$(windowspfad "$ordner")"
    programm_starten "$ordner" "$ausgabe" WINEQT_QPA_PLATFORM=gibtesnicht \
        "WINEQT_PLUGIN_PATH=$suchpfad" WINEQT_DEBUG_PLUGINS=1 WINEQT_FORCE_STDERR_LOGGING=1
    for i in $(seq 1 300); do
        grep -aq 'platform plugin "gibtesnicht"' "$ausgabe" && break
        kill -0 "$programm" 2>/dev/null || break
        sleep 0.2
    done
    sleep 2
    local box
    box="$(xdotool search --onlyvisible --name '.' 2>/dev/null | head -n 1)"
    [ -z "$box" ] || { fokus "$box"; xdotool key Return; }
    programmende_abwarten 20 || kill "$programm" 2>/dev/null || true
    if ! grep -aq 'platform plugin "gibtesnicht"' "$ausgabe"; then
        echo "Qt nannte die Plattform „gibtesnicht“ nicht (ganz in $ausgabe)" >&2
        return 1
    fi
    if ! grep -aqiF "checking directory path \"${suchpfad//\\//}/platforms\"" "$ausgabe"; then
        echo "Qt suchte die Plugins nicht in $suchpfad (ganz in $ausgabe)" >&2
        return 1
    fi
    echo "  QT_QPA_PLATFORM=gibtesnicht: $(grep -a -m1 'platform plugin "gibtesnicht"' "$ausgabe")"
    echo "  QT_PLUGIN_PATH: Qt suchte in ${suchpfad//\\//}/platforms"
}

# The program of the build, started in a folder under Wine in the
# background; its output goes to the file. Further arguments are variables
# for it, such as WINEDEBUG. Sets programm to the id of the Wine process.
programm_starten() {
    local ordner="$1" ausgabe="$2"
    shift 2
    (cd "$ordner" && exec env "${qt_fuer_wine[@]}" "$@" "$wine" "$bau/bau/src/kreiswimpel.exe") \
        >"$ausgabe" 2>&1 &
    programm=$! programmausgabe="$ausgabe"
}

# Wine's own line when a program crashed.
abgestuerzt() {
    grep -aq '^wine: Unhandled' "$1"
}

# The id of the first visible window whose whole title is the text.
sichtbar() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Waits for the main window and prints its id; a box of the start (a hint
# that the district list is missing, say) is answered with Enter. Fails when
# the program (if programm names it) ends or crashes first, or no window
# comes within a minute.
hauptfenster_abwarten() {
    local i id box
    for i in $(seq 1 300); do
        id="$(sichtbar 'Kartora  Kreiswimpel')"
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        box="$(sichtbar Kreiswimpel)"
        if [ -n "$box" ]; then
            xdotool windowfocus --sync "$box" 2>/dev/null || true
            xdotool key Return
        fi
        [ -z "$programm" ] || kill -0 "$programm" 2>/dev/null || return 1
        [ -z "$programm" ] || ! abgestuerzt "$programmausgabe" || return 1
        sleep 0.2
    done
    return 1
}

# The keys go where the focus is: without a window manager nobody raises a
# window, so it is given the focus directly.
fokus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    sleep 0.3
}

# Waits up to the seconds given for the program to end; its exit status
# goes to status, 124 when it did not end.
programmende_abwarten() {
    local i
    for i in $(seq 1 $(($1 * 20))); do
        if ! kill -0 "$programm" 2>/dev/null; then
            status=0
            wait "$programm" || status=$?
            return 0
        fi
        sleep 0.05
    done
    status=124
    return 1
}

# Milliseconds since some fixed moment.
jetzt_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# Closes the main window with Alt+F4 as a user does and waits for the end;
# ende_ms is the time from the key to the process's end. Fails if it takes
# more than half a minute, after ending the program.
schliessen() {
    fokus "$1"
    local vorher
    vorher="$(jetzt_ms)"
    xdotool key alt+F4
    if ! programmende_abwarten 30; then
        kill "$programm" 2>/dev/null || true
        return 1
    fi
    ende_ms=$(($(jetzt_ms) - vorher))
}
