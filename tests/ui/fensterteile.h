#pragma once

#include "sitzung/logsitzung.h"
#include "ui/haupt.h"
#include "ui/weitereprogramme.h"

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// A control of a window by its object name; none when it has no such one.
template <class Teil = QWidget>
Teil* teil(const QObject& fenster, const char* name) {
    return fenster.findChild<Teil*>(QString::fromLatin1(name));
}

// The main window's controls by their names, for tables of test cases.
inline QHash<QString, QWidget*> fensterteile(const TForm1& f) {
    QHash<QString, QWidget*> teile;
    for (const char* name :
         {"Image1", "lkartora", "ecall", "eldk", "estandort", "grid", "pcaptionliste", "edatum",
          "ezeit", "eband", "emode", "btnb1", "Panel2", "lsuchen", "btnweitere", "pcaptionoben",
          "btnaendern", "btnloeschen"})
        teile.insert(QString::fromLatin1(name), teil(f, name));
    return teile;
}

// The other-programs window's controls by their names.
inline QHash<QString, QWidget*> fensterteile(const Tweitereprogramme& w) {
    return {{"Image1", w.Image1},
            {"SpeedButton1", w.SpeedButton1},
            {"SpeedButton2", w.SpeedButton2},
            {"SpeedButton3", w.SpeedButton3},
            {"Label1", w.Label1},
            {"SpeedButton4", w.SpeedButton4}};
}

template <class Fenster>
QWidget* steuerelement(const Fenster& f, const QString& name) {
    return fensterteile(f).value(name);
}

inline QLineEdit* textfeld(const TForm1& f, const QString& name) {
    return qobject_cast<QLineEdit*>(steuerelement(f, name));
}

// The name of the control that is or holds w; empty for anything else.
inline QString namevon(const TForm1& f, const QWidget* w) {
    const auto teile = fensterteile(f);
    for (auto it = teile.begin(); it != teile.end(); ++it)
        if (w && (it.value() == w || it.value()->isAncestorOf(w))) return it.key();
    return {};
}

// Made before the window, gone after it.
struct Eigenesitzung {
    Logsitzung eigene;
};

// The main window as the tests build it: on a session of its own, which
// keeps no journal, with its controls at hand under their names.
class Testfenster : private Eigenesitzung, public TForm1 {
  public:
    Testfenster() : TForm1(eigene) {}

    QLabel* const Image1 = teil<QLabel>(*this, "Image1");
    QLabel* const lkartora = teil<QLabel>(*this, "lkartora");
    QLineEdit* const ecall = teil<QLineEdit>(*this, "ecall");
    QLineEdit* const eldk = teil<QLineEdit>(*this, "eldk");
    QLineEdit* const estandort = teil<QLineEdit>(*this, "estandort");
    QTableView* const grid = teil<QTableView>(*this, "grid");
    QLabel* const pcaptionliste = teil<QLabel>(*this, "pcaptionliste");
    QLineEdit* const edatum = teil<QLineEdit>(*this, "edatum");
    QLineEdit* const ezeit = teil<QLineEdit>(*this, "ezeit");
    QComboBox* const eband = teil<QComboBox>(*this, "eband");
    QComboBox* const emode = teil<QComboBox>(*this, "emode");
    QPushButton* const btnb1 = teil<QPushButton>(*this, "btnb1");
    QFrame* const Panel2 = teil<QFrame>(*this, "Panel2");
    QLabel* const lsuchen = teil<QLabel>(*this, "lsuchen");
    QPushButton* const btnweitere = teil<QPushButton>(*this, "btnweitere");
    QLabel* const pcaptionoben = teil<QLabel>(*this, "pcaptionoben");
    QPushButton* const btnaendern = teil<QPushButton>(*this, "btnaendern");
    QPushButton* const btnloeschen = teil<QPushButton>(*this, "btnloeschen");
    QLabel* const lkreiswimpel = teil<QLabel>(*this, "lkreiswimpel");
};
