#include "ui/haupt.h"

void TForm1::aktualisieren(const QString& b1) { B1 = b1; }
void TForm1::zeigefehler(int) {}
void TForm1::btnb1Click() {}
void TForm1::lsuchenClick() {}
void TForm1::btnaendernClick() {}
void TForm1::btnloeschenClick() {}
void TForm1::edatumExit() {}
void TForm1::ezeitExit() {}
void TForm1::estandortExit() {}
