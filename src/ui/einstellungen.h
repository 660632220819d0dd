#pragma once

#include <QString>
#include <QStringList>

// Every address the program hands to the desktop, and the maker's data shown
// beside them. The maker Telvaro and its three programs are made up, so every
// host lies under the reserved domain .example and points at nobody's site.
namespace einstellungen {

// The award service. Its host is also the caption of the link label, which
// grows to the right from x = 488 and must stay within the main window.
inline const QString kartorahost = QStringLiteral("kartora.example");

inline QString kartoraadresse() {
    return QStringLiteral("http://") + kartorahost;
}

// The maker's three programs, top to bottom in the other-programs window.
struct Produkt {
    QString name;
    QString host;
};

inline const Produkt produkt1{QStringLiteral("Kladdo"), QStringLiteral("kladdo.example")};
inline const Produkt produkt2{QStringLiteral("Diplomio"), QStringLiteral("diplomio.example")};
inline const Produkt produkt3{QStringLiteral("Bakenfux"), QStringLiteral("bakenfux.example")};

// Each program's home page sits at the same path on its own host.
inline QString produktadresse(const Produkt& produkt) {
    return QStringLiteral("http://") + produkt.host + QStringLiteral("/indexw.htm");
}

// The maker.
inline const QString hersteller = QStringLiteral("Telvaro");
inline const QString herstellermail = QStringLiteral("info@telvaro.example");

inline QString mailadresse() {
    return QStringLiteral("mailto:") + herstellermail;
}

// Company, postal address, telephone and fax in one line beneath the picture.
inline QString firmenzeile() {
    return QStringList{QStringLiteral("Telvaro Software"), QStringLiteral("Am Mast 7"),
                       QStringLiteral("99999 Funkhausen"), QStringLiteral("Tel. 0123 45670"),
                       QStringLiteral("Fax 0123 45671")}
        .join(QStringLiteral(" - "));
}

}  // namespace einstellungen
