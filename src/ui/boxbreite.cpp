#include "ui/boxbreite.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// Besides its title a plain title bar holds the window's symbol and three
// buttons; its font is often bold and larger than the box's own.
int titelbreite(const QMessageBox& box) {
    QFont fett = box.font();
    fett.setBold(true);
    return QFontMetrics(fett).horizontalAdvance(box.windowTitle()) * 5 / 4 + 160;
}

// The box takes the smallest width of its layout when it is shown, so the
// title's width goes in as a row of its own that holds nothing; once, at
// the box's first showing.
class Boxbreite : public QObject {
  public:
    using QObject::QObject;
    // It sees every event of the application: the cheap test first.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Show) return false;
        auto* box = qobject_cast<QMessageBox*>(objekt);
        if (!box || box->property(merkmal).isValid()) return false;
        auto* raster = qobject_cast<QGridLayout*>(box->layout());
        if (!raster) return false;
        raster->addItem(new QSpacerItem(titelbreite(*box), 0, QSizePolicy::Minimum),
                        raster->rowCount(), 0, 1, raster->columnCount());
        box->setProperty(merkmal, true);
        return false;
    }

  private:
    static constexpr const char* merkmal = "kw_titelbreite";
};

}  // namespace

void boxenmittitelbreite() {
    qApp->installEventFilter(new Boxbreite(qApp));
}
