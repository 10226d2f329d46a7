/*
 * Turns a help file name and a topic name into the path of a page on disk. The names are checked
 * before they become part of a path, then the language folder is chosen, then the book's folder
 * and the page must exist. path is set only on Found, problem only on the other results.
 */
#include "host/app/core/runtime/HelpPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(HelpPages)
};

// A plain name: no separators, no "..", nothing hidden.
bool isPlainName(const QString &name, const QString &suffix)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_-]*$"));
    // The suffix may be in either case and is cut by length; a bare ".chm" leaves an empty name,
    // which the pattern refuses.
    return name.endsWith(suffix, Qt::CaseInsensitive) &&
           plain.match(name.left(name.size() - suffix.size())).hasMatch();
}
} // namespace

HelpPages::Status HelpPages::resolve(const QString &file, const QString &topic, QString &path,
                                     QString &problem) const
{
    const QString fileSuffix = QStringLiteral(".chm");
    const QString topicSuffix = QStringLiteral(".html");
    if (!isPlainName(file, fileSuffix) || !isPlainName(topic, topicSuffix)) {
        problem = Text::tr("The help request for topic \"%1\" in \"%2\" is not a plain help name.")
                      .arg(topic, file);
        return BadName;
    }
    // The help speaks the language the windows speak: the translation names
    // its help folder. English is there for every other language.
    const QDir folder(m_folder);
    // This value comes from a translation file, so it must match a language name before it goes
    // into a path.
    QString language = Text::tr("en", "the folder of the help pages in this language");
    const QString bookName = file.left(file.size() - fileSuffix.size());
    static const QRegularExpression languageName(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    // The fallback is made per book: a language folder that lacks this one book gives way to "en".
    if (!languageName.match(language).hasMatch() ||
        !QFileInfo(folder.filePath(language + QLatin1Char('/') + bookName)).isDir())
        language = QStringLiteral("en");
    const QDir book(folder.filePath(language + QLatin1Char('/') + bookName));
    if (!book.exists()) {
        problem = Text::tr("The help file \"%1\" is not installed.").arg(file);
        return NoSuchFile;
    }
    const QFileInfo page(book.filePath(topic));
    if (!page.isFile()) {
        problem = Text::tr("The help file \"%1\" has no topic \"%2\".").arg(file, topic);
        return NoSuchTopic;
    }
    path = page.absoluteFilePath();
    return Found;
}

} // namespace app
} // namespace host
} // namespace orv
