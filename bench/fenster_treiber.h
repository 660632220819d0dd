#pragma once

#include "hauptteile.h"
#include "xeingabe.h"

#include <QObject>
#include <QPoint>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TForm1;

// Drives the program's real window on an X display as a user would: each
// step is made ready without the clock (fields filled, a row chosen), then
// a real mouse click goes through the X server (XTest), and the step ends
// when the grid has painted its answer and the X server has taken the
// picture. Each figure is printed as "name=value".
class Fenstertreiber : public QObject {
  public:
    // mitaktionen: after the first click, save twice, change, delete and
    // search; else the first click and the close only.
    explicit Fenstertreiber(bool mitaktionen);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    struct Schritt {
        std::string name;
        std::function<QWidget*()> vorbereiten;  // the widget to click
        std::function<bool()> gelungen;         // the answer is the one wanted
    };

    void plane(bool mitaktionen);
    void naechster();
    void klicke(QWidget* ziel);
    void beantwortet();
    void schliesse();
    void gescheitert(const std::string& warum);

    TForm1* form_ = nullptr;
    std::optional<Hauptteile> teile_;
    Xeingabe eingabe_;
    std::vector<Schritt> schritte_;
    std::size_t schritt_ = 0;
    QWidget* ziel_ = nullptr;
    bool geklickt_ = false;
    bool wartet_ = false;
    std::chrono::steady_clock::time_point gesendet_;
    std::string ausgabe_;
    int anzahl_ = 0;
};
