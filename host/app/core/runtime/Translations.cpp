/*
 * Loads translators into the application and remembers the locale they were asked for. That locale
 * is one value shared by the whole process, written by installTranslations and read back through
 * installedLocale. The application object must exist before the first install.
 */
#include "host/app/core/runtime/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orv {
namespace host {
namespace app {

namespace {
// Parented to the application: translators stay for its whole life.
bool install(const QLocale &locale, const QString &baseName, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, baseName, QStringLiteral("_"), folder)) {
        // Without this a translator that loaded nothing would stay with its parent until the
        // application ends.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QLocale &installed()
{
    // Set up on first use, so the system's locale is the answer until installTranslations replaces
    // it.
    static QLocale locale = QLocale::system();
    return locale;
}
} // namespace

QLocale installedLocale()
{
    return installed();
}

QString qtTranslationFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

QStringList installTranslations(const QLocale &locale, const QString &folder)
{
    // Recorded before the early return, so that English is remembered too.
    installed() = locale;
    QStringList missing;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return missing;
    // Qt's own texts: the standard buttons, the file and message dialogs.
    if (!install(locale, QStringLiteral("qtbase"), qtTranslationFolder()))
        missing.append(QStringLiteral("qtbase"));
    // Qt searches the translator installed last first: the host's, then "alarming", then Qt's own.
    for (const QString &baseName : {QStringLiteral("alarming"), QStringLiteral("alarming-host")})
        if (!install(locale, baseName, folder))
            missing.append(baseName);
    return missing;
}

} // namespace app
} // namespace host
} // namespace orv
