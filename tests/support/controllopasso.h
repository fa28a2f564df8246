#pragma once

#include <QtTest/QTest>

// A test's check of one step, against a fresh full render: the test ends at
// the first step that fails, so that what follows reports no stale pixels.
#define CHECK(step)                                                                                        \
    do {                                                                                                   \
        check(step);                                                                                       \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)
