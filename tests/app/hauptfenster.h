#pragma once

#include "ui/haupt.h"

#include <QApplication>

// The main window of the program that runs in this process, once it is up.
inline TForm1* hauptfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(w)) return form;
    return nullptr;
}
