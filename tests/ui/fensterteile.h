#pragma once

#include "ui/haupt.h"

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

inline QWidget* control(TForm1& f, const QString& name) {
    return fensterteile(f).value(name);
}

// The name of the control that is or holds w; empty for anything else.
inline QString namevon(TForm1& f, const QWidget* w) {
    const auto teile = fensterteile(f);
    for (auto it = teile.begin(); it != teile.end(); ++it)
        if (w && (it.value() == w || it.value()->isAncestorOf(w))) return it.key();
    return {};
}
