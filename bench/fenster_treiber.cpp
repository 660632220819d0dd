/*
 * Drives the main window through a fixed list of steps, each timed from a real click to the grid's
 * answer. It is installed as an application-wide event filter and starts when the main window's
 * grid viewport paints for the first time. From then on, timers chain the steps: prepare the step,
 * move the pointer, click, wait for the filter to see the release and the next grid paint, take
 * the time, and go on to the next step. The figures collect in one string, which is printed at the
 * close. Any failure prints the open message boxes and ends the process with code 3.
 */
#include "fenster_treiber.h"

#include "fensterweg.h"
#include "hauptteile.h"
#include "sitzung/logsitzung.h"
#include "ui/haupt.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The difference is taken on the monotonic clock, so a change to the wall clock during a step does
// not enter its time.
double ms_seit(std::chrono::steady_clock::time_point von) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - von)
        .count();
}

// The texts of the program's message boxes on the screen.
std::string meldungen() {
    // Only visible message boxes are listed, with their whitespace simplified. An empty result
    // means none is open, which the two-second check in klicke relies on.
    std::string texte;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            texte += " – Meldung: " + box->text().simplified().toStdString();
    return texte;
}

// Null when Qt does not run on its X11 platform, for example offscreen.
void* xcbverbindung() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The first row of the grid, made the current one without a click.
void ersteszeile(const Hauptteile& f) {
    // Set in code during preparation, before the clock starts, so that the change and delete steps
    // act on the grid's first row.
    f.grid->setCurrentIndex(f.grid->model()->index(0, 0));
}

}  // namespace

// A non-empty fehlt() from the X input ends the run here, before any step is planned.
Fenstertreiber::Fenstertreiber(bool mitaktionen) {
    if (!eingabe_.fehlt().empty()) gescheitert(eingabe_.fehlt());
    plane(mitaktionen);
}

// Each step pairs a preparation, which returns the widget to click, with a check made after the
// answer. For erstklick the target is the grid viewport, where naechster aims at row 1, so success
// means row 1 became current.
void Fenstertreiber::plane(bool mitaktionen) {
    // A click on the grid's second row, which only chooses it.
    schritte_.push_back({"erstklick", [this] { return teile_->grid->viewport(); },
                         [this] { return teile_->grid->currentIndex().row() == 1; }});
    // Without actions the list holds erstklick alone, so the run is one click and then the close.
    if (!mitaktionen) return;
    // The district is ZZ plus the current step index, so ZZ1 for speichern and ZZ2 for speichern2,
    // because erstklick is step 0.
    for (const char* name : {"speichern", "speichern2"}) {
        schritte_.push_back({name,
                             [this] {
                                 teile_->fuelle(QStringLiteral("DL1NEU"),
                                                QStringLiteral("ZZ%1").arg(schritt_));
                                 // The count is taken before the click and serves as the base for
                                 // the success check.
                                 anzahl_ = form_->sitzung().count();
                                 return teile_->btnb1;
                             },
                             [this] { return form_->sitzung().count() == anzahl_ + 1; }});
    }
    // Success for the change view is btnb1 reading "OK".
    schritte_.push_back({"aendern_ansicht",
                         [this] {
                             ersteszeile(*teile_);
                             return teile_->btnaendern;
                         },
                         [this] { return teile_->btnb1->text() == u"OK"; }});
    // The step is done when btnb1 reads "Speichern" again.
    schritte_.push_back({"aendern",
                         [this] {
                             teile_->ecall->setText(QStringLiteral("DL2NEU"));
                             return teile_->btnb1;
                         },
                         [this] { return teile_->btnb1->text() == u"Speichern"; }});
    // Row 0 is chosen and the count is noted, so success means exactly one QSO fewer.
    schritte_.push_back({"loeschen",
                         [this] {
                             ersteszeile(*teile_);
                             anzahl_ = form_->sitzung().count();
                             return teile_->btnloeschen;
                         },
                         [this] { return form_->sitzung().count() == anzahl_ - 1; }});
    // A click on the label is expected to switch btnb1 to "suchen".
    schritte_.push_back({"suchen_ansicht", [this] { return teile_->lsuchen; },
                         [this] { return teile_->btnb1->text() == u"suchen"; }});
    schritte_.push_back({"suchen",
                         [this] {
                             teile_->ecall->setText(QStringLiteral("AB"));
                             return teile_->btnb1;
                         },
                         // The search's listing comes with the entry view.
                         [this] { return teile_->btnb1->text() == u"Speichern"; }});
}

// The filter always returns false, so every event still reaches its object; it only watches.
bool Fenstertreiber::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    // Only the first paint of a TForm1's grid viewport counts, and form_ stays set afterwards, so
    // this branch fires once.
    if (!form_ && art == QEvent::Paint && objekt->isWidgetType()) {
        if (auto* f = qobject_cast<TForm1*>(static_cast<QWidget*>(objekt)->window())) {
            if (objekt == Hauptteile::teil<QTableView>(*f, "grid")->viewport()) {
                form_ = f;
                teile_.emplace(*f);
                // The first step is queued rather than run inside the paint event.
                QTimer::singleShot(0, this, [this] { naechster(); });
            }
        }
    } else if (wartet_ && art == QEvent::MouseButtonRelease && objekt == ziel_) {
        // Only a release on the clicked widget counts; releases elsewhere are ignored.
        geklickt_ = true;
    } else if (geklickt_ && art == QEvent::Paint && form_ && objekt == teile_->grid->viewport()) {
        // Both flags are cleared before the answer is taken, so later paints cannot end the step
        // twice and the timeout checks see it as answered.
        geklickt_ = false;
        wartet_ = false;
        // After the paint the window's picture goes to the X server, within
        // the same pass of the event loop.
        QTimer::singleShot(0, this, [this] { beantwortet(); });
    }
    return false;
}

void Fenstertreiber::naechster() {
    // When every step has run, the window is closed.
    if (schritt_ == schritte_.size()) {
        schliesse();
        return;
    }
    QWidget* ziel = schritte_[schritt_].vorbereiten();
    // The pointer is brought over the target first, so that the hover
    // paints are done before the clock starts.
    QPoint punkt = ziel->rect().center();
    // On the grid the point is the centre of the cell at row 1, column 1, so the click chooses the
    // second row.
    if (ziel == teile_->grid->viewport())
        punkt = teile_->grid->visualRect(teile_->grid->model()->index(1, 1)).center();
    const QPoint global = ziel->mapToGlobal(punkt);
    eingabe_.zeige(global.x(), global.y());
    QTimer::singleShot(30, this, [this, ziel] { klicke(ziel); });
}

void Fenstertreiber::klicke(QWidget* ziel) {
    // The timed span starts here, just before the click is sent.
    ziel_ = ziel;
    wartet_ = true;
    geklickt_ = false;
    gesendet_ = std::chrono::steady_clock::now();
    eingabe_.klick();
    // Each timeout keeps its step index and does nothing once that step has moved on or been
    // answered.
    QTimer::singleShot(60000, this, [this, s = schritt_] {
        if (schritt_ == s && wartet_) gescheitert("keine Antwort auf " + schritte_[s].name);
    });
    // A message box of the program takes the click for itself; no answer
    // will come then.
    QTimer::singleShot(2000, this, [this, s = schritt_] {
        // A visible message box ends the step after 2 s instead of a full minute.
        if (schritt_ == s && wartet_ && !meldungen().empty())
            gescheitert("keine Antwort auf " + schritte_[s].name);
    });
}

void Fenstertreiber::beantwortet() {
    rundreise(xcbverbindung());
    // The time is read only after rundreise returns.
    const double dauer = ms_seit(gesendet_);
    const Schritt& s = schritte_[schritt_];
    if (!s.gelungen()) gescheitert("falsche Antwort auf " + s.name);
    char text[96];
    // Only the first step also gives its wall-clock moment.
    if (schritt_ == 0)
        std::snprintf(text, sizeof text, "erstklick_epoche_us=%lld erstklick_ms=%.3f ", epoche_us(),
                      dauer);
    else
        std::snprintf(text, sizeof text, "%s_ms=%.3f ", s.name.c_str(), dauer);
    ausgabe_ += text;
    ++schritt_;
    // A 50 ms pause comes before the next step.
    QTimer::singleShot(50, this, [this] { naechster(); });
}

void Fenstertreiber::schliesse() {
    // The figures are printed and flushed before the close is sent, so they are out whatever the
    // process does afterwards.
    meldeweg(form_->winId());
    std::printf("%sqsos=%d schliessen_epoche_us=%lld\n", ausgabe_.c_str(), form_->sitzung().count(),
                epoche_us());
    std::fflush(stdout);
    eingabe_.schliesse(form_->winId());
}

void Fenstertreiber::gescheitert(const std::string& warum) {
    std::fprintf(stderr, "kwfenster: %s%s\n", warum.c_str(), meldungen().c_str());
    // std::_Exit ends the process at once with code 3, running no destructors and no event-loop
    // shutdown.
    std::_Exit(3);
}
