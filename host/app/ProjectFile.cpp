/*
 * Moves a project between a file and memory and puts the path in front of the error texts it
 * makes. Loading goes from bytes to a JSON document to ProjectJson::read; saving builds the whole
 * text with ProjectJson::write before SafeSave gets to the file. Both return false with error set
 * on failure.
 */
#include "host/app/ProjectFile.h"

#include "host/app/ProjectJson.h"
#include "host/app/SafeSave.h"
#include "host/app/TextPosition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace orv {
namespace host {
namespace app {
namespace ProjectFile {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

bool load(const QString &path, Project &project, QString &error, FileStamp *stamp)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Text::tr("%1: cannot open the project: %2").arg(shown(path), file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser gives a byte offset; line and column let the user find the place in an
        // editor.
        const TextPosition at = textPosition(text, parseError.offset);
        error = Text::tr("%1:%2:%3: not valid JSON: %4")
                    .arg(shown(path))
                    .arg(at.line)
                    .arg(at.column)
                    .arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        error = Text::tr("%1: not a project file: expected a JSON object").arg(shown(path));
        return false;
    }
    QString problem;
    // project is assigned at the very end of a successful read, so a failure on the way leaves the
    // caller's project alone.
    if (!ProjectJson::read(document.object(), project, problem)) {
        error = QStringLiteral("%1: %2").arg(shown(path), problem);
        return false;
    }
    // The stamp is optional. It is made from the bytes that were parsed, not from a second read
    // that might find a changed file.
    if (stamp)
        *stamp = FileStamp::ofBytes(text, file);
    return true;
}

bool save(const QString &path, const Project &project, QString &error, FileStamp *stamp)
{
    QByteArray text;
    QString problem;
    // A project that cannot be written fails here, before the file at path is touched.
    if (!ProjectJson::write(project, text, problem)) {
        error = Text::tr("%1: not saved: %2").arg(shown(path), problem);
        return false;
    }
    return SafeSave::save(path, text, error, stamp);
}

} // namespace ProjectFile
} // namespace app
} // namespace host
} // namespace orv
