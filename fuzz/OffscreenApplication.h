#pragma once

// The widget fuzzers need one QApplication for the whole run, on the
// offscreen platform so that no display is needed.

#include <QApplication>

#include <sanitizer/lsan_interface.h>

#include <cstdlib>

namespace fuzzing {

inline void startOffscreenApplication()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzzer";
    static char *argv[] = {name, nullptr};
    // The offscreen platform never deletes the screen it adds at start-up;
    // that is Qt's, not ours, and would fail every run at exit.
    __lsan_disable();
    static QApplication application(argc, argv);
    __lsan_enable();
}

} // namespace fuzzing
