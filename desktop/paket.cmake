# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in a release build, or tools/paket.sh.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kreiswimpel)
set(CPACK_PACKAGE_VENDOR "Telvaro Software")
set(CPACK_PACKAGE_CONTACT "Telvaro Software <info@telvaro.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Log für den Kreiswimpel")
# cpack puts the summary above this as the package's synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Ein kleines Logprogramm für Funkamateure, die Verbindungen mit Landkreisen
für den Kreiswimpel von Kartora sammeln. Jedes QSO wird über sieben Felder
eingetragen und vor dem Speichern gegen die Kreisliste und das Log geprüft;
das Log liegt in einer ADIF-Datei. Aus dem Menü gestartet, führt das
Programm sein Log im Ordner ~/Kreiswimpel.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fixed pixel layout is drawn for Arial's measures, which only a
# metric twin such as Liberation Sans keeps where Arial is missing. Qt's
# default font, in the context menu and every message box, is the system's
# sans serif; on a fresh system without DejaVu that is a monospace face.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Without them Qt's own texts, such as an entry field's context menu, stay
# English; the program works all the same.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
