#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace orv {
namespace host {
namespace app {

// Installs the page's and the host's translations for locale from folder.
// Must run before the plug-in libraries load: the page translates some texts
// when it is loaded. The base names of the files that had no translation
// for the locale are returned (none for English, which needs none).
QStringList installTranslations(const QLocale &locale, const QString &folder);

} // namespace app
} // namespace host
} // namespace orv
