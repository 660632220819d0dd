#pragma once

#include "ui/haupt.h"
#include "ui/weitereprogramme.h"

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// The main window's controls by their names, for tables of test cases.
inline QHash<QString, QWidget*> fensterteile(const TForm1& f) {
    return {{"Image1", f.Image1},
            {"lkartora", f.lkartora},
            {"ecall", f.ecall},
            {"eldk", f.eldk},
            {"estandort", f.estandort},
            {"grid", f.grid},
            {"pcaptionliste", f.pcaptionliste},
            {"edatum", f.edatum},
            {"ezeit", f.ezeit},
            {"eband", f.eband},
            {"emode", f.emode},
            {"btnb1", f.btnb1},
            {"Panel2", f.Panel2},
            {"lsuchen", f.lsuchen},
            {"btnweitere", f.btnweitere},
            {"pcaptionoben", f.pcaptionoben},
            {"btnaendern", f.btnaendern},
            {"btnloeschen", f.btnloeschen}};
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
