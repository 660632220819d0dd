#include "ui/fehleranzeige.h"
#include "ui/haupt.h"

#include <QEvent>
#include <QFocusEvent>
#include <QTableView>

// One filter hands the events that the window's handlers care about to them.
bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
    return QWidget::eventFilter(objekt, ereignis);
}
