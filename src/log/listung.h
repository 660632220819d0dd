#pragma once

#include "log/felder.h"
#include "log/qsoliste.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the list view shows: which QSOs, in which order, under which header.

// The search criteria, as the entry fields held them at the click on
// "suchen". An empty criterion, and "-" for band and mode, asks for nothing.
using Suchkriterien = Felder;

// The list indices of the grid's rows 1, 2, ...: the whole log newest first.
std::vector<int> vollliste(const QsoListe& qsos);
// The matching QSOs, oldest first.
std::vector<int> suchliste(const QsoListe& qsos, const Suchkriterien& kriterien);
// The listing that a rebuild started with the button caption B1 shows.
std::vector<int> listung(const QsoListe& qsos, const QString& B1, const Suchkriterien& kriterien);

// The texts of the grid's header row, columns 0 to 7.
QStringList kopftexte();
// The count caption above the list: "( 12 QSO )".
QString anzahltext(int n);
