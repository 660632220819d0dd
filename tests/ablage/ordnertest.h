#pragma once

#include "adif/logproben.h"

#include <QObject>
#include <QTest>
#include <optional>

// A test class whose every test begins in a fresh, empty working folder and
// ends back where it began. What a class wants in the folder before each of
// its tests it makes in bereite().
class Ordnertest : public QObject {
    Q_OBJECT

  protected:
    virtual void bereite() {}

  private slots:
    void init() {
        ordner_.emplace();
        QVERIFY(ordner_->gut());
        bereite();
    }
    void cleanup() { ordner_.reset(); }

  private:
    std::optional<Arbeitsordner> ordner_;
};
