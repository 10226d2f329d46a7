// One host start, timed from inside: the widget application's construction,
// then the plug-in library loaded from its file, GetInterface, and the page's
// title and ids. Prints both durations in nanoseconds on one line.

#include "variable/dialog/GetInterface.h"
#include "variable/dialog/Page.h"

#include <QApplication>
#include <QLibrary>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    QApplication application(argc, argv);
    const Clock::time_point qtStarted = Clock::now();

    QLibrary library(QString::fromLocal8Bit(argv[1]));
    const auto getInterface =
        reinterpret_cast<GetInterfaceFunction>(library.resolve("GetInterface"));
    if (!getInterface)
        return 1;
    orv::variable::dialog::Page *page = getInterface(orv::variable::dialog::pageInterfaceId);
    if (!page)
        return 1;
    page->addRef();
    const bool answered = !page->title().empty() && page->ids().size() == 1;
    const Clock::time_point pluginStarted = Clock::now();
    page->release();
    if (!answered)
        return 1;

    const auto ns = [](Clock::duration d) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    };
    std::printf("%lld %lld\n", ns(qtStarted - start), ns(pluginStarted - qtStarted));
    return 0;
}
