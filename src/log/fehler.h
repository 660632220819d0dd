#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The program's two error kinds. They are raised where the fault is found and
// end the running handler; one application-wide handler shows them.
class Fehler : public std::exception {
  public:
    explicit Fehler(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    QString text_;
    QByteArray utf8_;
};

// An index or a value outside its bounds.
class Bereichsfehler : public Fehler {
  public:
    Bereichsfehler() : Fehler(QStringLiteral("Fehler bei Bereichsprüfung")) {}
};

// A file operation that failed; carries the system's error code (errno, or
// the Windows error) beside a German text that names the file.
class EAFehler : public Fehler {
  public:
    EAFehler(int systemcode, const QString& text) : Fehler(text), systemcode_(systemcode) {}

    // Builds the text from a system error code and the file concerned.
    static EAFehler ausSystemcode(int systemcode, const QString& datei);

    int systemcode() const { return systemcode_; }

  private:
    int systemcode_;
};
