#include "ui/haupt.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    liste = new Listenmodell(qsos, this);
    baueoberflaeche();
    verbindeereignisse();
}

TForm1::~TForm1() = default;

void TForm1::baueoberflaeche() {
    setWindowTitle(QStringLiteral("Kartora  Kreiswimpel"));
    setFixedSize(692, 545);
    Image1 = new QLabel(this);
    lkartora = new QLabel(this);
    ecall = new QLineEdit(this);
    eldk = new QLineEdit(this);
    estandort = new QLineEdit(this);
    grid = new QTableView(this);
    grid->setModel(liste);
    pcaptionliste = new QLabel(QStringLiteral("( 0 QSO )"), this);
    edatum = new QLineEdit(this);
    ezeit = new QLineEdit(this);
    eband = new QComboBox(this);
    emode = new QComboBox(this);
    btnb1 = new QPushButton(QStringLiteral("Speichern"), this);
    Panel2 = new QFrame(this);
    lsuchen = new QLabel(QStringLiteral("Eintrag suchen"), Panel2);
    btnweitere = new QPushButton(QStringLiteral("weitere Programme"), this);
    pcaptionoben = new QLabel(QStringLiteral("Neueintrag eines QSOs"), this);
    btnaendern = new QPushButton(QStringLiteral("Ändern"), this);
    btnloeschen = new QPushButton(QStringLiteral("Löschen"), this);
}
