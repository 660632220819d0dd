/*
 * Each list is a function-local static, built on the first call; every later call returns the same
 * reference.
 */
#include "text/auswahllisten.h"

const QStringList& baender() {
    static const QStringList liste{"-",    "160 m", "80 m", "40 m", "30 m", "20 m",  "17 m",
                                   "15 m", "12 m",  "10 m", "6 m",  "2 m",  "70 cm", "23 cm"};
    return liste;
}

const QStringList& modes() {
    static const QStringList liste{"-", "CW", "SSB", "FM", "RTTY"};
    return liste;
}
