/*
 * Loads one translation file for each of two base names and reports those that failed to load; the
 * application object must exist before the call, as it owns the translators.
 */
#include "host/app/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orv {
namespace host {
namespace app {

QStringList installTranslations(const QLocale &locale, const QString &folder)
{
    QStringList missing;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return missing;
    for (const QString &baseName : {QStringLiteral("alarming"), QStringLiteral("alarming-host")}) {
        // Parented to the application: translators stay for its whole life.
        auto *translator = new QTranslator(QCoreApplication::instance());
        // For de_AT this tries names such as alarming_de_AT.qm before the more general
        // alarming_de.qm.
        if (translator->load(locale, baseName, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
            missing.append(baseName);
        }
    }
    return missing;
}

} // namespace app
} // namespace host
} // namespace orv
