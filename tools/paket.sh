#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build/paket and lets lintian judge it; the
# exit status is non-zero when lintian finds an error.
set -euo pipefail
quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$quelle/tools/pakete.sh"
kw_pakete "${KW_GRUNDPAKETE[@]}" "${KW_PAKETPAKETE[@]}"
bau="$quelle/build/paket"
# Debian's hardening flags, all of them, as a package built by Debian's own
# tools has them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Given on every run, since cmake keeps the flags of its first run otherwise.
cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DKW_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$bau" -j"$(nproc)"
rm -f "$bau"/kreiswimpel_*.deb
(cd "$bau" && cpack -G DEB >/dev/null)
paket="$(ls "$bau"/kreiswimpel_*.deb)"
echo "Paket: $paket"
lintian --fail-on error "$paket"
