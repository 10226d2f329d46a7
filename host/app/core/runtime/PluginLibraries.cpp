#include "host/app/core/runtime/PluginLibraries.h"

#include "variable/dialog/Page.h"
#include "variable/dialog/WideText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <algorithm>
#include <exception>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PluginLibraries)
};

// The id a library's page is known by (its first id, else its title), asked
// of a page made only for that; empty with the reason when it makes none.
QString pageIdOf(const QString &fileName, GetInterfaceFunction getInterface, QString &problem)
{
    variable::dialog::Page *page = nullptr;
    try {
        page = getInterface(variable::dialog::pageInterfaceId);
    } catch (const std::exception &error) {
        problem = Text::tr("The plug-in %1 failed to make its page: %2")
                      .arg(fileName, QString::fromUtf8(error.what()));
        return QString();
    }
    if (!page) {
        problem = Text::tr("The plug-in %1 offers no page.").arg(fileName);
        return QString();
    }
    page->addRef();
    const tesk::DLLWStringVector &ids = page->ids();
    const QString id = variable::dialog::fromWide(ids.size() > 0 ? ids[0] : page->title());
    page->release();
    return id;
}
} // namespace

PluginLibraries::PluginLibraries(const QString &folder) : m_folder(folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        m_errors.append(Text::tr("The plug-in folder %1 does not exist.")
                            .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    QStringList files = dir.entryList(QDir::Files, QDir::Name);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QString &name) { return !QLibrary::isLibrary(name); }),
                files.end());
    if (files.isEmpty()) {
        m_errors.append(Text::tr("The plug-in folder %1 holds no plug-in library, so the "
                                 "properties dialog has no plug-in pages.")
                            .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    QStringList pageIds;
    for (const QString &fileName : files) {
        // Never unloaded: pages and their widgets may outlive any one dialog.
        QLibrary library(dir.absoluteFilePath(fileName));
        if (!library.load()) {
            m_errors.append(Text::tr("The plug-in %1 could not be loaded: %2")
                                .arg(fileName, library.errorString()));
            continue;
        }
        const auto getInterface =
            reinterpret_cast<GetInterfaceFunction>(library.resolve("GetInterface"));
        if (!getInterface) {
            m_errors.append(Text::tr("The plug-in %1 has no GetInterface function.").arg(fileName));
            library.unload();
            continue;
        }
        QString problem;
        const QString id = pageIdOf(fileName, getInterface, problem);
        if (id.isEmpty()) {
            m_errors.append(problem);
            continue;
        }
        // Two copies of one plug-in would show its page twice: the first in
        // name order is kept.
        const int taken = pageIds.indexOf(id);
        if (taken >= 0) {
            m_errors.append(Text::tr("The plug-ins %1 and %2 both offer the page \"%3\": %2 is "
                                     "skipped.")
                                .arg(m_libraries.at(taken).fileName, fileName, id));
            continue;
        }
        pageIds.append(id);
        m_libraries.append(Library{fileName, getInterface});
    }
}

} // namespace app
} // namespace host
} // namespace orv
