// A start deletes only files of its own and writes nowhere but in its
// working folder: the daily copies go into a real folder "Sicherungen"
// beside the log, never through a link into another log's folder, and
// what a start clears away carries a mark that only this program writes.

#include "ablage/dateinamen.h"
#include "ablage/ordnertest.h"
#include "adif/logproben.h"
#include "sitzung/logsitzung.h"
#include "sitzung/startlesung.h"

#include <QDateTime>
#include <QDirIterator>
#include <QTest>

namespace {

// The one day every run makes its daily copy for; kopie in the data rows names the file that copy
// gets, so the expected listings depend on this value.
const QDate heute(2025, 2, 1);

// Builds a log of one QSO with the given call as the log writes it, so two calls give two logs
// whose bytes differ and alstext can tell them apart.
QByteArray logvon(const char* call) {
    QsoListe l;
    l.append({QString::fromLatin1(call), "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
    return geschrieben(l);
}

// The logs of the two working folders, named so in the listings.
const QByteArray loga = logvon("DL1AAA");
const QByteArray logb = logvon("DL2BBB");

// Shows either log by its name so listings stay short; any other content is shown as Latin-1 text,
// the same way lege turns text back into bytes, so a listed entry can be laid again unchanged.
QString alstext(const QByteArray& bytes) {
    if (bytes == loga) return QStringLiteral("Log A");
    if (bytes == logb) return QStringLiteral("Log B");
    return QString::fromLatin1(bytes);
}

// Every entry under the working directory, links not followed: "pfad/" for
// a folder, "pfad->ziel" for a link, "pfad=inhalt" for a file, and with
// zeiten its time of change, so that a file written anew with the same
// bytes shows as well. Entries under ohne are left out.
QStringList baum(const QString& ohne = QString(), bool zeiten = false) {
    QStringList t;
    const QDir hier = QDir::current();
    // Without QDirIterator::FollowSymlinks a linked folder is not descended: it shows once as a
    // link, and its target's content is listed only under the target's real path. Hidden and
    // System bring in entries a plain listing would skip.
    QDirIterator i(hier.path(),
                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QFileInfo f(i.next());
        const QString pfad = hier.relativeFilePath(f.filePath());
        // The slash in the prefix test keeps an entry such as "arbeitx" when ohne is "arbeit";
        // only the folder itself and what lies below it are left out.
        if (!ohne.isEmpty() && (pfad == ohne || pfad.startsWith(ohne + u'/'))) continue;
        // Asked before isDir, since isDir answers for the target of a link; a link to a folder
        // would otherwise be listed as that folder.
        if (f.isSymLink())
            t << pfad + "->" + hier.relativeFilePath(f.symLinkTarget());
        else if (f.isDir())
            t << pfad + u'/';
        else
            t << pfad + u'=' + alstext(inhalt(f.filePath())) +
                     (zeiten ? QStringLiteral(" @%1").arg(f.lastModified().toMSecsSinceEpoch())
                             : QString());
    }
    // Sorted because the order QDirIterator yields is up to the file system; two listings of the
    // same tree must compare equal.
    t.sort();
    return t;
}

// "pfad=inhalt", "pfad->ziel" or "pfad/", as baum lists them; "Log A" and
// "Log B" stand for the two logs.
bool lege(const QString& eintrag) {
    // mkpath makes every missing parent as well and also succeeds for a folder that already
    // exists.
    if (eintrag.endsWith(u'/')) return QDir().mkpath(eintrag);
    if (eintrag.contains("->")) {
        const QString name = eintrag.section("->", 0, 0);
        const QString ziel = eintrag.section("->", 1);
        // The target is made relative to the link's own folder: for "arbeit/Sicherungen->anderswo"
        // the link holds "../anderswo". baum turns the resolved target back into a path relative
        // to the working directory, so the listing reads just as the entry did.
        return QDir().mkpath(QFileInfo(name).path()) &&
               QFile::link(QDir(QFileInfo(name).absolutePath())
                               .relativeFilePath(QFileInfo(ziel).absoluteFilePath()),
                           name);
    }
    const QString name = eintrag.section(u'=', 0, 0);
    const QString text = eintrag.section(u'=', 1);
    // Only the two names stand for logs; any other text is written as its Latin-1 bytes.
    const QByteArray bytes = text == u"Log A" ? loga : text == u"Log B" ? logb : text.toLatin1();
    return QDir().mkpath(QFileInfo(name).path()) && schreibe(name, bytes);
}

// A whole run in the folder, from its start to its end, with the day's
// copy; what it told.
std::vector<Meldung> einlauf(const QString& ordner) {
    // The run is made with the log's folder as current directory, and the previous one is restored
    // afterwards. A folder that cannot be entered yields a single error message instead of a run,
    // and the test then fails on its check of the messages.
    const QString vorher = QDir::currentPath();
    std::vector<Meldung> gesagt;
    if (!QDir::setCurrent(ordner)) return {{Schwere::fehler, "kein Ordner " + ordner}};
    {
        Startlesung lesung(std::launch::deferred);
        Logsitzung sitzung(dateinamen::journal());
        // Messages signalled during the run are gathered along with those that starte and beende
        // return, so a warning is counted whichever way it comes.
        QObject::connect(&sitzung, &Logsitzung::meldet,
                         [&gesagt](const Meldung& m) { gesagt.push_back(m); });
        for (Meldung& m : sitzung.starte(lesung)) gesagt.push_back(std::move(m));
        // The copy for heute is requested and waited for, and then the events posted to the
        // session are delivered; with no event loop running they would otherwise never be handled
        // before beende.
        sitzung.sichereheute(heute);
        sitzung.wartekopie();
        QCoreApplication::sendPostedEvents(&sitzung);
        const Logende ende = sitzung.beende();
        gesagt.insert(gesagt.end(), ende.meldungen.begin(), ende.meldungen.end());
    }
    QDir::setCurrent(vorher);
    return gesagt;
}

// Copies of another log named after the days from the first of January on.
QStringList tage(const QString& ordner, int anzahl) {
    QStringList t;
    for (int i = 0; i < anzahl; ++i)
        t << QStringLiteral("%1/LDK-%2.ADI=x")
                 .arg(ordner, QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate));
    return t;
}

}  // namespace

class TestEigenedateien : public Ordnertest {
    Q_OBJECT

  private slots:
    void nurdieeigenen_data() {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QStringList>("laeufe");  // the working folders, one run each
        QTest::addColumn<QStringList>("worte");   // a piece of the warning of each run, or ""
        QTest::addColumn<QStringList>("nachher");
        const QString kopie = "arbeit/Sicherungen/LDK-2025-02-01.ADI=Log A";
        const QStringList fremde = tage("anderswo", 12);
        // The link leads to another log's copies: the run warns, writes no copy of its own,
        // removes none of the twelve and makes no folder Sicherungen of its own.
        QTest::newRow("Sicherungen verweist auf die Kopien eines anderen Logs")
            << fremde + QStringList{"arbeit/LDK.ADI=Log A", "arbeit/Sicherungen->anderswo"}
            << QStringList{"arbeit"} << QStringList{"Verknüpfung"}
            << QStringList{"anderswo/", "arbeit/", "arbeit/LDK.ADI=Log A",
                           "arbeit/Sicherungen->anderswo"} +
                   fremde;
        QTest::newRow("Sicherungen verweist auf einen leeren Ordner")
            << QStringList{"anderswo/", "arbeit/LDK.ADI=Log A", "arbeit/Sicherungen->anderswo"}
            << QStringList{"arbeit"} << QStringList{"Verknüpfung"}
            << QStringList{"anderswo/", "arbeit/", "arbeit/LDK.ADI=Log A",
                           "arbeit/Sicherungen->anderswo"};
        // A link to nothing is neither replaced by a real folder nor followed, and no folder
        // nirgends is created.
        QTest::newRow("Sicherungen verweist ins Leere")
            << QStringList{"arbeit/LDK.ADI=Log A", "arbeit/Sicherungen->nirgends"}
            << QStringList{"arbeit"} << QStringList{"Verknüpfung"}
            << QStringList{"arbeit/", "arbeit/LDK.ADI=Log A", "arbeit/Sicherungen->nirgends"};
        // Files of the log's name with endings this program does not write stay, both beside the
        // log and in Sicherungen; the run adds its copy for heute and says nothing.
        QTest::newRow("Endungen, wie ein Benutzer sie wählt, bleiben")
            << QStringList{"arbeit/LDK.ADI=Log A", "arbeit/LDK-alt.ADI.backup=x",
                           "arbeit/Sicherungen/LDK-2025-01-02.ADI.backup=x",
                           "arbeit/Sicherungen/LDK-2025-01-03.ADI.sicher=x"}
            << QStringList{"arbeit"} << QStringList{""}
            << QStringList{"arbeit/",
                           "arbeit/LDK-alt.ADI.backup=x",
                           "arbeit/LDK.ADI=Log A",
                           "arbeit/Sicherungen/",
                           "arbeit/Sicherungen/LDK-2025-01-02.ADI.backup=x",
                           "arbeit/Sicherungen/LDK-2025-01-03.ADI.sicher=x",
                           kopie};
        // Files whose ending carries the unfertig mark are removed, beside the log as well as in
        // Sicherungen, and the copy for heute is still written.
        QTest::newRow("was eine abgebrochene Kopie hinterließ, geht")
            << QStringList{"arbeit/LDK.ADI=Log A", "arbeit/LDK-alt.ADI.unfertig-q0W9e8=x",
                           "arbeit/Sicherungen/LDK-2025-01-02.ADI.unfertig-a1B2c3=x"}
            << QStringList{"arbeit"} << QStringList{""}
            << QStringList{"arbeit/", "arbeit/LDK.ADI=Log A", "arbeit/Sicherungen/", kopie};
        // End state shared by the two rows that follow: only arbeit holds a real Sicherungen with
        // the copy of Log A, and zweite keeps its link and gets no copy of Log B anywhere.
        const QStringList zweilogs{"arbeit/",
                                   "arbeit/LDK.ADI=Log A",
                                   "arbeit/Sicherungen/",
                                   kopie,
                                   "zweite/",
                                   "zweite/LDK.ADI=Log B",
                                   "zweite/Sicherungen->arbeit/Sicherungen"};
        // arbeit runs first and writes its copy without a word; zweite then finds a link and
        // warns.
        QTest::newRow("zwei Logs, ein Ordner Sicherungen")
            << QStringList{"arbeit/LDK.ADI=Log A", "arbeit/Sicherungen/", "zweite/LDK.ADI=Log B",
                           "zweite/Sicherungen->arbeit/Sicherungen"}
            << QStringList{"arbeit", "zweite"} << QStringList{"", "Verknüpfung"} << zweilogs;
        // In the reverse order zweite meets a link whose target does not yet exist, warns and
        // creates nothing; arbeit then makes the real folder and its copy, ending as the row
        // before.
        QTest::newRow("zwei Logs, ein Ordner Sicherungen, der andere startet zuerst")
            << QStringList{"arbeit/LDK.ADI=Log A", "zweite/LDK.ADI=Log B",
                           "zweite/Sicherungen->arbeit/Sicherungen"}
            << QStringList{"zweite", "arbeit"} << QStringList{"Verknüpfung", ""} << zweilogs;
        // Both links lead to the same empty folder: each run warns, and dritter stays empty.
        QTest::newRow("zwei Logs, beide verweisen auf einen dritten Ordner")
            << QStringList{"arbeit/LDK.ADI=Log A", "arbeit/Sicherungen->dritter",
                           "zweite/LDK.ADI=Log B", "zweite/Sicherungen->dritter", "dritter/"}
            << QStringList{"arbeit", "zweite"} << QStringList{"Verknüpfung", "Verknüpfung"}
            << QStringList{
                   "arbeit/", "arbeit/LDK.ADI=Log A", "arbeit/Sicherungen->dritter", "dritter/",
                   "zweite/", "zweite/LDK.ADI=Log B", "zweite/Sicherungen->dritter"};
    }
    // Lays the row's tree with lege and runs each listed folder once, in order. After each run
    // nothing outside that folder may have changed, not even a file's time of change. A run either
    // said nothing, or said exactly one warning that names Sicherungen and holds the row's word.
    // At the end the whole tree must equal nachher.
    void nurdieeigenen() {
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, laeufe);
        QFETCH(QStringList, worte);
        for (const QString& eintrag : vorher) {
#ifdef Q_OS_WIN
            if (eintrag.contains("->"))
                QSKIP("Symbolische Verknüpfungen darf unter Windows nur ein Administrator anlegen");
#endif
            QVERIFY2(lege(eintrag), qPrintable(eintrag));
        }
        for (qsizetype i = 0; i < laeufe.size(); ++i) {
            // Listed with times and without the run's own folder, so a file elsewhere rewritten
            // with the same bytes still counts as a change.
            const QStringList aussen = baum(laeufe[i], true);
            const std::vector<Meldung> gesagt = einlauf(laeufe[i]);
            QCOMPARE(baum(laeufe[i], true), aussen);
            QStringList texte;
            for (const Meldung& m : gesagt) texte << m.text;
            // An empty word means the run must say nothing at all; if it said something, the
            // joined texts show what.
            if (worte[i].isEmpty()) {
                QVERIFY2(gesagt.empty(), qPrintable(texte.join(u'\n')));
                continue;
            }
            QCOMPARE(gesagt.size(), size_t(1));
            QCOMPARE(gesagt[0].schwere, Schwere::warnung);
            QVERIFY2(gesagt[0].text.contains(worte[i]) && gesagt[0].text.contains("Sicherungen"),
                     qPrintable(gesagt[0].text));
        }
        QFETCH(QStringList, nachher);
        // Sorted here because baum sorts its listing, so rows may give their entries in any order.
        nachher.sort();
        QCOMPARE(baum(), nachher);
    }
};

QTEST_GUILESS_MAIN(TestEigenedateien)
#include "tst_eigenedateien.moc"
