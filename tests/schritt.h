#pragma once

#include <QTest>

// QVERIFY and QCOMPARE return from the helper they stand in, not from the
// test that called it. A helper call made as a SCHRITT ends its caller, too,
// once the test has failed, so that a failed step is not followed by others
// that fail for its sake or wait for a window that never comes. A helper
// whose result is kept is followed by the same check on a line of its own.
#define SCHRITT(...)                            \
    do {                                        \
        __VA_ARGS__;                            \
        if (QTest::currentTestFailed()) return; \
    } while (false)
