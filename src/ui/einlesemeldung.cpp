/*
 * Shown after an import, this dialog offers to undo it. The dialog adopts the Einlesung and
 * deletes itself on close, so the import's undo record goes with it. "Rückgängig" calls
 * rueckgaengig once and emits zurueckgenommen on success. Einlesung::verfallen disables the button
 * and explains why.
 */
#include "ui/einlesemeldung.h"

#include "sitzung/einlesung.h"
#include "ui/fehleranzeige.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString qsos(int n) {
    return n == 1 ? QStringLiteral("1 QSO")
                  : QLocale(QLocale::German).toString(n) + QStringLiteral(" QSOs");
}

}  // namespace

Teinlesemeldung::Teinlesemeldung(Einlesung* einlesung, const QString& datei, QWidget* eltern)
    : QDialog(eltern), einlesung_(einlesung), datei_(datei) {
    // Reparenting together with WA_DeleteOnClose ties the import's lifetime to this window.
    einlesung_->setParent(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("QSOs eingelesen"));
    ltext_ = new QLabel(this);
    ltext_->setObjectName(QStringLiteral("ltext"));
    ltext_->setTextFormat(Qt::PlainText);
    ltext_->setWordWrap(true);
    ltext_->setText(
        QStringLiteral("%1 aus „%2“ ins Log übernommen.").arg(qsos(einlesung_->anzahl()), datei_));
    btnrueckgaengig_ = new QPushButton(QStringLiteral("Rückgängig"), this);
    btnrueckgaengig_->setObjectName(QStringLiteral("btnrueckgaengig"));
    // Without auto-default, Enter stays on "OK" even when "Rückgängig" has focus, so Enter never
    // undoes the import.
    btnrueckgaengig_->setAutoDefault(false);
    // An import that cannot be undone from the start shows a disabled button, and its text stays
    // unchanged.
    btnrueckgaengig_->setEnabled(einlesung_->umkehrbar());
    btnok_ = new QPushButton(QStringLiteral("OK"), this);
    btnok_->setObjectName(QStringLiteral("btnok"));
    btnok_->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnrueckgaengig_);
    knoepfe->addWidget(btnok_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(ltext_);
    spalte->addLayout(knoepfe);
    setMinimumWidth(420);

    connect(btnok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnrueckgaengig_, &QPushButton::clicked, this,
            [this] { geschuetzt([this] { rueckgaengigClick(); }); });
    connect(einlesung_, &Einlesung::verfallen, this, [this] {
        // After an undo, or a second notice, the button is already disabled, so the note is added
        // at most once and never after an undo.
        if (!btnrueckgaengig_->isEnabled()) return;
        btnrueckgaengig_->setEnabled(false);
        ltext_->setText(ltext_->text() + QStringLiteral(" Das Log wurde seitdem geändert; "
                                                        "rückgängig machen geht nicht mehr."));
    });
}

void Teinlesemeldung::rueckgaengigClick() {
    // Disabling first prevents a second undo. If rueckgaengig fails, the button stays disabled and
    // the text is left as it was.
    btnrueckgaengig_->setEnabled(false);
    if (!einlesung_->rueckgaengig()) return;
    ltext_->setText(QStringLiteral("Die %1 aus „%2“ sind wieder aus dem Log genommen.")
                        .arg(qsos(einlesung_->anzahl()), datei_));
    emit zurueckgenommen();
}
