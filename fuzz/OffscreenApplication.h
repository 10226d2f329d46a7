#pragma once

// The widget fuzzers need one QApplication for the whole run, on the
// offscreen platform so that no display is needed.

#include <QApplication>

#include <cstdlib>

namespace fuzzing {

inline void startOffscreenApplication()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzzer";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace fuzzing
