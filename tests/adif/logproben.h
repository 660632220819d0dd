#pragma once

// What the tests of the log file and of the program's end share: the bytes
// the writer gives for a list, file contents in and out, a working folder.

#include "adif/adifdatei.h"
#include "datei/dateiinhalt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline QByteArray geschrieben(const QsoListe& qsos) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    schreibeqsos(qsos, puffer, "LDK.ADI");
    return puffer.data();
}

// A fresh folder as the working directory while it lives.
class Arbeitsordner {
  public:
    Arbeitsordner() : vorher_(QDir::currentPath()) {
        gut_ = ordner_.isValid() && QDir::setCurrent(ordner_.path());
    }
    ~Arbeitsordner() { QDir::setCurrent(vorher_); }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    bool gut() const { return gut_; }

  private:
    QString vorher_;
    QTemporaryDir ordner_;
    bool gut_ = false;
};
