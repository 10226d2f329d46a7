// A host's start with the plug-in: the widget application, the library
// loaded from its file, GetInterface, and the page's title and ids.

#include "variable/dialog/GetInterface.h"
#include "variable/dialog/Page.h"

#include <QApplication>
#include <QLibrary>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QLibrary library(QString::fromLocal8Bit(argv[1]));
    const auto getInterface = reinterpret_cast<GetInterfaceFunction>(library.resolve("GetInterface"));
    if (!getInterface)
        return 1;
    orv::variable::dialog::Page *page = getInterface(orv::variable::dialog::pageInterfaceId);
    if (!page)
        return 1;
    page->addRef();
    const bool answered = !page->title().empty() && page->ids().size() == 1;
    page->release();
    return answered ? 0 : 1;
}
