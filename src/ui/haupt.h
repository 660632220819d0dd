#pragma once

#include "log/eingabemodus.h"
#include "log/kreisindex.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Fremddatei;
class Listenmodell;
class Logsitzung;
class Startlesung;
class Statusanzeige;
class Tstandfenster;
struct Bild;
enum class Eingabefeld;

// The main window: the entry area, the list view and the two ways out to the
// web. It shows the session it is given: hands each click with the fields'
// texts to the core's rebuild and shows what comes back; the rules of the
// modes live in the core, the log and its files in the session. Its
// controls carry their names as object names.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(Logsitzung& sitzung, QWidget* parent = nullptr);
    ~TForm1() override;

    Logsitzung& sitzung() const { return sitzung_; }
    const Eingabestand& eingabe() const { return eingabe_; }

    // Reads the files at once; the other takes what a reading begun earlier
    // brought in.
    void FormCreate();
    void FormCreate(Startlesung& lesung);
    // fragen: nobody may be asked (a signal, the session's end); when the
    // list goes nowhere, the program ends all the same.
    void FormDestroy(bool fragen = true);
    void aktualisieren(const QString& B1);
    void zeigefehler(int code);

    // The handlers of the controls' events, by the names of the controls.
    void btnb1Click();
    void lsuchenClick();
    void btnaendernClick();
    void btnloeschenClick();
    void btnweitereClick();
    void lkartoraClick();
    void lkartoraMouseMove();
    void FormMouseMove();
    void zeigestand();
    // Brings the window forward with the QSO at list index j current and in
    // view in the full listing, for a change or a deletion.
    void zeigeqso(int j);
    void zeigestatus();
    void vomletztenClick();
    void edatumExit();
    void ezeitExit();
    void estandortExit();
    void einlesenClick();
    bool liesein(Fremddatei fremd, const QString& datei);
    void uebernimmseitendateien();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

  private:
    Felder feldtexte() const;
    void zeige(const Bild& bild);
    void fuellefelder(const Ansicht& sicht, const Felder& felder);
    void zeigeliste(std::vector<int> zeilen);
    void baueoberflaeche();
    void benenne();
    void zugangsnamen();
    void verbindeereignisse();
    void hoereindex();
    void handle(void (TForm1::*handler)());
    std::optional<int> gewaehlterqso() const;
    QWidget* feldvon(Eingabefeld welches) const;

    Logsitzung& sitzung_;
    Eingabestand eingabe_;
    // The districts, bands and modes of the log, for the status while typing.
    Kreisindex kreisindex_;
    bool statusfaellig_ = false;  // a change of the log waits to be shown there
    Listenmodell* liste;
    Tstandfenster* standfenster = nullptr;  // made at its first showing

    // The controls, in their order of creation (later ones lie on top).
    QLabel* Image1;
    QLabel* lkartora;
    QLineEdit* ecall;
    QLineEdit* eldk;
    QLineEdit* estandort;
    QTableView* grid;
    QLabel* pcaptionliste;
    QLineEdit* edatum;
    QLineEdit* ezeit;
    QComboBox* eband;
    QComboBox* emode;
    QPushButton* btnb1;
    QFrame* Panel2;
    QLabel* lsuchen;
    QPushButton* btnweitere;
    QLabel* pcaptionoben;
    QPushButton* btnaendern;
    QPushButton* btnloeschen;
    // Over the caption "Kreiswimpel" of the picture; it paints nothing.
    QLabel* lkreiswimpel;
    // What the typed district, band and mode would bring to the award.
    Statusanzeige* lstatus;
};
