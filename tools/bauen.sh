# Configures and builds one build folder. Sourced by ./run and ./test, which
# build on every run. A new folder is made for Ninja: on a build where
# nothing changed, Make spends half a minute of CPU (each target's moc and
# dependency scan runs again), Ninja a fraction of a second. A folder that
# an earlier version configured for Make keeps it, since cmake cannot switch
# the generator of a configured folder and a fresh build costs many minutes;
# removing the folder brings Ninja there too.
kw_baue() {
    local ordner="$1"
    shift
    local generator=(-G Ninja)
    [ -f "$ordner/CMakeCache.txt" ] && generator=()
    cmake -S "$quelle" -B "$ordner" "${generator[@]}" "$@" && cmake --build "$ordner" -j"$(nproc)"
}
