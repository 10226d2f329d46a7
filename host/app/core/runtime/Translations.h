#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace orv {
namespace host {
namespace app {

// Installs Qt's own translations for locale (from Qt's translation folder)
// and the page's and the host's (from folder). Must run before the plug-in
// libraries load: the page translates some texts when it is loaded. The base
// names of the files that had no translation for the locale are returned
// ("qtbase" for Qt's; none for English, which needs none).
QStringList installTranslations(const QLocale &locale, const QString &folder);

// The locale last given to installTranslations (the system's before): the
// language the texts are in, for numbers and dates written beside them.
QLocale installedLocale();

// Where Qt keeps its own translations (qtbase_de.qm, ...).
QString qtTranslationFolder();

} // namespace app
} // namespace host
} // namespace orv
