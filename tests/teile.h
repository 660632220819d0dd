#pragma once

// One long test program as several ctest entries, so that ctest can spread
// it over the cores: with KW_TEIL=k/n in the environment the program runs
// every n-th test function from the k-th on (counted from 0). The parts are
// cut from the program's own list of functions, so a function added later
// lands in one of them and none is left out.

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <cstdio>

namespace teile {

inline bool testfunktion(const QMetaMethod& m) {
    static const QByteArrayList rahmen = {"initTestCase", "initTestCase_data", "cleanupTestCase",
                                          "init", "cleanup"};
    return m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Private &&
           m.parameterCount() == 0 && !m.name().endsWith("_data") && !rahmen.contains(m.name());
}

// The arguments for QTest::qExec: the program's own when it was given any
// or KW_TEIL is unset, else the functions of the part. A part without a
// function is a mistake in the split and fails.
inline int fuehreaus(QObject& test, int argc, char** argv) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    const QByteArrayList teil = qgetenv("KW_TEIL").split('/');
    if (argc > 1 || teil.size() != 2) return QTest::qExec(&test, argumente);
    const int k = teil[0].toInt();
    const int n = teil[1].toInt();
    const QMetaObject* meta = test.metaObject();
    int nummer = 0;
    const qsizetype ohne = argumente.size();
    for (int i = meta->methodOffset(); n > 0 && i < meta->methodCount(); ++i)
        if (testfunktion(meta->method(i)) && nummer++ % n == k)
            argumente << QString::fromLatin1(meta->method(i).name());
    if (argumente.size() == ohne) {
        std::fprintf(stderr, "KW_TEIL=%s: kein Teil mit einer Testfunktion\n",
                     qgetenv("KW_TEIL").constData());
        return 1;
    }
    return QTest::qExec(&test, argumente);
}

}  // namespace teile
