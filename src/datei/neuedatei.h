#pragma once

#include <QFile>
#include <QString>
#include <QStringView>

// The calls that put a new file on the disk and give it its name. Tests put
// failing ones in their place, to see that a flush or a rename that fails
// leaves every former file as it was.
struct Plattenaufrufe {
    int (*sync)(int fd);
    // ersetzen false: fails with EEXIST when the name is taken.
    int (*umbenennen)(const QString& von, const QString& nach, bool ersetzen);
};
Plattenaufrufe& plattenaufrufe();

// The ending of the temporary names: the final name, a dot and six letters
// or digits ("LDK.ADI.a1B2c3").
constexpr int zufallszeichen = 6;

// What a run cut off by a kill leaves under a temporary name. Most such
// files stay for the user, for they may hold QSOs of that run. A copy of a
// file that is still there under its own name (the former log set aside, a
// daily copy) holds nothing else, and the next start removes it: its
// temporary name carries a mark that no user gives a file of his, the
// final name, ".unfertig-" and six letters or digits
// ("LDK-alt.ADI.unfertig-a1B2c3"), so that a copy the user named
// "LDK-alt.ADI.backup" is never taken for one.
enum class Rest { bleibt, entfernbar };

// The final name of a marked temporary name, or an empty one when the name
// is not one.
QStringView vorbildvon(QStringView name);

// How many bytes written the next hint to the disk waits for: the rewrite
// of a log of a million QSOs waited a quarter of its time for the flush at
// its end, when nothing had gone to the disk before.
inline constexpr qint64 vorausab = qint64(8) << 20;

// A file whose bytes go to the disk while more are written: the flush at its
// end then waits for little more than the last of them.
class Vorausdatei : public QFile {
  protected:
    qint64 writeData(const char* daten, qint64 laenge) override;

  private:
    qint64 seitdem_ = 0;
};

// A file that comes into being under a temporary name beside the name it is
// meant to have, and takes that name only once it is complete and on the
// disk: so a crash or a kill never leaves half a file under a name the user
// relies on. Gone when it is dropped unfinished. Every failure raises the
// I/O error.
class Neuedatei {
  public:
    // The temporary name is vorbild with "." and six characters behind it,
    // or for entfernbar with the mark before them.
    explicit Neuedatei(const QString& vorbild, Rest rest = Rest::bleibt);
    ~Neuedatei();
    Neuedatei(const Neuedatei&) = delete;
    Neuedatei& operator=(const Neuedatei&) = delete;

    QFile& datei() { return datei_; }
    const QString& name() const { return name_; }

    // Owner and mode of the file that it will replace or copies, where the
    // system allows; a run as root in the user's folder must not take the
    // log from the user.
    void wie(const QString& vorgaenger);

    // On the disk, then in the place of the file of that name.
    void ersetze(const QString& ziel);
    // On the disk, then under the first free name "stamm-N.endung" in the
    // folder; returns that name.
    QString benenne(const QString& ordner, const QString& stamm, const QString& endung);

  private:
    void aufdieplatte(const QString& fuer);

    QString name_;
    Vorausdatei datei_;
    bool fertig_ = false;
};

// Gives the file the first free name "stamm-N.endung" in the folder, never
// replacing one that exists; returns that name. Raises the I/O error.
QString benennefrei(const QString& datei, const QString& ordner, const QString& stamm,
                    const QString& endung);

// Puts the folder's entries on the disk: a file created, renamed or removed
// there stays so after a power cut. Raises the I/O error.
void ordneraufplatte(const QString& ordner);
