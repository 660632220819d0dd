#include "ui/oeffneadresse.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

Oeffner& ersatz() {
    static Oeffner oeffner;
    return oeffner;
}

}  // namespace

void oeffneadresse(const QString& adresse) {
    if (ersatz()) {
        ersatz()(adresse);
        return;
    }
    // The answer only says whether some program took the address; a user
    // without a browser or mail program simply sees nothing happen.
    QDesktopServices::openUrl(QUrl(adresse));
}

void setzeoeffner(Oeffner oeffner) {
    ersatz() = std::move(oeffner);
}
