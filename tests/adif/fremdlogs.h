#pragma once

// Logs of other programs for the tests of the reader and of the end: small
// files beside the tests in the shapes the real exports have, and, when the
// environment names a folder in KW_PROBEN, every real export in it as well.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTest>

struct Fremdlog {
    const char* datei;
    int saetze;
    const char* erster;  // call sign of the first record
    const char* letzter;
};

// A header of free text and fields, one field a line in lower case, UTF-8
// counted in bytes; a comment header and one record a line, UTF-8 counted
// in characters; a byte-order mark with CR LF and type indicators; tags in
// mixed case with band and mode spellings of other loggers; no header and
// records glued to each other.
inline constexpr Fremdlog fremdlogs[] = {
    {"bytelaengen-zeilenweise.adi", 3, "OH6ZZX", "DL0ZZW"},
    {"zeichenlaengen-kopfkommentar.adi", 3, "F5ZZA", "G4ZZC"},
    {"bom-crlf.adi", 2, "SP6ZZD", "DK7ZZE"},
    {"gemischte-schreibung.adi", 3, "W5ZZF", "OE3ZZH"},
    {"ohnekopf-zusammengeklebt.adi", 3, "YO2ZZI", "S5ZZK"},
};

inline QString testdatei(const char* name) {
    return QStringLiteral(KW_TESTDATEN "/") + QString::fromUtf8(name);
}

// The records of a real export, told by their end tags: none of them holds
// that text inside a value.
inline int endtags(const QByteArray& bytes) {
    return static_cast<int>(bytes.toLower().count("<eor>"));
}

// The rows "pfad", "saetze", "erster", "letzter"; a real export has -1
// records (count its end tags) and no call signs to compare. A named folder
// without exports gives a row that fails, so that a typo does not pass.
inline void fremdlogzeilen() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<int>("saetze");
    QTest::addColumn<QString>("erster");
    QTest::addColumn<QString>("letzter");
    for (const Fremdlog& f : fremdlogs)
        QTest::newRow(f.datei) << testdatei(f.datei) << f.saetze << f.erster << f.letzter;
    const QString proben = qEnvironmentVariable("KW_PROBEN");
    if (proben.isEmpty()) return;
    const QDir ordner(proben);
    const QStringList dateien =
        ordner.entryList({QStringLiteral("*.adi")}, QDir::Files, QDir::Name);
    if (dateien.isEmpty())
        QTest::newRow("KW_PROBEN") << ordner.filePath(QStringLiteral("(keine .adi-Datei)")) << -1
                                   << QString() << QString();
    for (const QString& d : dateien)
        QTest::newRow(qPrintable("KW_PROBEN/" + d))
            << ordner.filePath(d) << -1 << QString() << QString();
}
