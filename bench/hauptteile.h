#pragma once

#include "ui/haupt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// The main window's controls that the measurements drive, found once by
// their object names, so that no look-up falls into a measured time.
struct Hauptteile {
    explicit Hauptteile(const TForm1& f)
        : grid(teil<QTableView>(f, "grid")),
          ecall(teil<QLineEdit>(f, "ecall")),
          eldk(teil<QLineEdit>(f, "eldk")),
          estandort(teil<QLineEdit>(f, "estandort")),
          edatum(teil<QLineEdit>(f, "edatum")),
          ezeit(teil<QLineEdit>(f, "ezeit")),
          eband(teil<QComboBox>(f, "eband")),
          emode(teil<QComboBox>(f, "emode")),
          btnb1(teil<QPushButton>(f, "btnb1")),
          btnaendern(teil<QPushButton>(f, "btnaendern")),
          btnloeschen(teil<QPushButton>(f, "btnloeschen")),
          lsuchen(teil<QLabel>(f, "lsuchen")) {}

    // A new QSO's fields: each text as typed, band and mode by their items.
    void fuelle(const QString& call, const QString& ldk) const {
        ecall->setText(call);
        eldk->setText(ldk);
        estandort->setText(QStringLiteral("Bad Homburg"));
        edatum->setText(QStringLiteral("01.02.2023"));
        ezeit->setText(QStringLiteral("12:34"));
        eband->setCurrentIndex(5);
        emode->setCurrentIndex(2);
    }

    template <class Teil>
    static Teil* teil(const TForm1& f, const char* name) {
        return f.findChild<Teil*>(QString::fromLatin1(name));
    }

    QTableView* grid;
    QLineEdit* ecall;
    QLineEdit* eldk;
    QLineEdit* estandort;
    QLineEdit* edatum;
    QLineEdit* ezeit;
    QComboBox* eband;
    QComboBox* emode;
    QPushButton* btnb1;
    QPushButton* btnaendern;
    QPushButton* btnloeschen;
    QLabel* lsuchen;
};
