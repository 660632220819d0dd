#pragma once

#include "adif/adifdatei.h"
#include "datei/kopie.h"
#include "log/meldung.h"

#include <QDate>
#include <QString>
#include <optional>

// Automatic copies of the log in the folder "Sicherungen" beside it, named
// after the day ("LDK-2026-03-01.ADI"): against the user's own mistakes,
// which the journal keeps as faithfully as everything else. The first
// copy of a day stands for that day, so that a second start after a
// mistake keeps the copy from before it.
namespace sicherung {

// How many copies stay; older ones go.
inline constexpr int behalten = 10;

// The folder of the copies beside the log file.
QString ordner(const QString& logdatei);

// After a start that read the log file whole: the copy of the day heute,
// of the file as that start read it, unless there is one or the newest
// copy holds the same bytes (its size and hash are those of the read);
// then all but the newest ten copies are removed, and what a copy cut off
// left under its marked temporary name. Nothing else is ever removed, and
// nothing is written but in a real folder beside the log. The copy streams
// at a low priority at the disk. Returns the new copy's path; an empty one
// when none was needed, or when halt cut it off, which leaves nothing of
// it. Raises the I/O error; the log file stays as it is.
QString sichere(const QString& logdatei, const Logstand& gelesen, const QDate& heute,
                const Halt& halt = {});

// The same; when it failed, the warning to tell.
std::optional<Meldung> sicherungsmeldung(const QString& logdatei, const Logstand& gelesen,
                                         const QDate& heute, const Halt& halt = {});

}  // namespace sicherung
