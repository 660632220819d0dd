#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/hinweisbox.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

// Every event of the window that a handler of ours cares about enters here,
// through geschuetzt, so that an error ends the handler and is shown.
void TForm1::verbindeereignisse() {
    const auto klick = [this](QPushButton* knopf, void (TForm1::*handler)()) {
        connect(knopf, &QPushButton::clicked, this, [this, handler] { handle(handler); });
    };
    klick(btnb1, &TForm1::btnb1Click);
    klick(btnaendern, &TForm1::btnaendernClick);
    klick(btnloeschen, &TForm1::btnloeschenClick);
    klick(btnweitere, &TForm1::btnweitereClick);
    // The keyboard's way to the search link; like a click, it needs the link
    // to be shown, which it is not while search criteria are typed.
    auto* suchtaste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(suchtaste, &QShortcut::activated, this, [this] {
        if (!lsuchen->isHidden()) handle(&TForm1::lsuchenClick);
    });

    for (QObject* quelle : {static_cast<QObject*>(lsuchen), static_cast<QObject*>(edatum),
                            static_cast<QObject*>(ezeit), static_cast<QObject*>(estandort),
                            static_cast<QObject*>(lkreiswimpel)})
        quelle->installEventFilter(this);
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this,
            [this] { handle(&TForm1::zeigestand); });
    // Taking in another program's QSOs: a key and the grid's menu, nothing
    // on the window's face.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this), &QShortcut::activated, this,
            [this] { handle(&TForm1::einlesenClick); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& wo) {
        QMenu menue(grid);
        QAction* einlesen = menue.addAction(QStringLiteral("QSOs einlesen"));
        einlesen->setObjectName(QStringLiteral("einlesen"));
        einlesen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
        if (menue.exec(grid->viewport()->mapToGlobal(wo)) == einlesen)
            handle(&TForm1::einlesenClick);
    });
    // A contest brings QSO after QSO on the same day, band and mode.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
            [this] { handle(&TForm1::vomletztenClick); });
    for (QWidget* feld : {static_cast<QWidget*>(edatum), static_cast<QWidget*>(eband),
                          static_cast<QWidget*>(emode)})
        feld->setToolTip(
            QStringLiteral("Strg+L übernimmt Datum, Band und Mode des zuletzt gespeicherten QSOs"));
    // Mouse moves count on the bare surface, on the grid with its header row,
    // and on the link label. A label passes the moves it ignores on to the
    // window, which would take the link's underline straight away again.
    for (QWidget* flaeche :
         {static_cast<QWidget*>(this), grid->viewport(), grid->horizontalHeader()->viewport(),
          static_cast<QWidget*>(lkartora)}) {
        flaeche->installEventFilter(this);
        flaeche->setMouseTracking(true);
    }
    lkartora->setAttribute(Qt::WA_NoMousePropagation);
    // The award status follows each key in "LDK" and each choice of band
    // and mode, whether the user's or a rebuild's.
    connect(eldk, &QLineEdit::textChanged, this, [this] { handle(&TForm1::zeigestatus); });
    for (QComboBox* auswahl : {eband, emode})
        connect(auswahl, &QComboBox::currentTextChanged, this,
                [this] { handle(&TForm1::zeigestatus); });
    // A field takes no more than its maximum; what a paste brings beyond it
    // would be cut off without a word.
    for (QLineEdit* feld : {ecall, eldk, estandort, edatum, ezeit})
        connect(feld, &QLineEdit::inputRejected, this, [feld] {
            zeigehinweisbox(QStringLiteral("Das Feld nimmt höchstens %1 Zeichen auf; was darüber "
                                           "hinausging, wurde nicht übernommen.")
                                .arg(feld->maxLength()));
        });
}

namespace {

// A field is left for another control of the window; not when the whole
// window loses the focus or a popup opens.
bool verlaesstfeld(const QEvent* ereignis) {
    if (ereignis->type() != QEvent::FocusOut) return false;
    const auto grund = static_cast<const QFocusEvent*>(ereignis)->reason();
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

bool linksklick(const QEvent* ereignis) {
    return ereignis->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(ereignis)->button() == Qt::LeftButton;
}

}  // namespace

void TForm1::handle(void (TForm1::*handler)()) {
    geschuetzt([this, handler] { (this->*handler)(); });
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (verlaesstfeld(ereignis)) {
        if (objekt == edatum) handle(&TForm1::edatumExit);
        if (objekt == ezeit) handle(&TForm1::ezeitExit);
        if (objekt == estandort) handle(&TForm1::estandortExit);
    } else if (ereignis->type() == QEvent::MouseMove) {
        if (objekt == lkartora) handle(&TForm1::lkartoraMouseMove);
        if (objekt == this || objekt == grid->viewport() ||
            objekt == grid->horizontalHeader()->viewport())
            handle(&TForm1::FormMouseMove);
    } else if (linksklick(ereignis)) {
        const auto* maus = static_cast<const QMouseEvent*>(ereignis);
        const auto* label = qobject_cast<const QWidget*>(objekt);
        const bool drin = label && label->rect().contains(maus->position().toPoint());
        if (objekt == lsuchen && drin) handle(&TForm1::lsuchenClick);
        if (objekt == lkartora && drin) handle(&TForm1::lkartoraClick);
        if (objekt == lkreiswimpel && drin) handle(&TForm1::zeigestand);
    }
    return QWidget::eventFilter(objekt, ereignis);
}
