#pragma once

#include <QtGlobal>

// Catches a programming error where it shows: asserts in a debug build and
// recovers with action in a release build, in one line:
//     ALARMING_CHECK(propertySet, return);
#define ALARMING_CHECK(condition, action)                                                          \
    if (Q_LIKELY(condition)) {                                                                     \
    } else {                                                                                       \
        Q_ASSERT(condition);                                                                       \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (false)
