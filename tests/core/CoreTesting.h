#pragma once

// Shared fixture of the tests of the host's core: files and the sample
// project in a temporary folder, with no window and no platform plug-in.

#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"
#include "host/reference/RefPropertySet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace apptest {

using namespace orv::host;
using namespace orv::host::app;

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline void writeAll(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// A copy of the built-in sample in dir.
inline QString writeSample(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("sample.json"));
    writeAll(path, SampleProject::builtIn());
    return path;
}

// The built-in sample, read.
inline Project sampleProject()
{
    Project project;
    ProjectJson::ReadError error;
    if (!ProjectJson::read(SampleProject::builtIn(), project, error))
        qFatal("the sample does not read: %s", qPrintable(error.reason));
    return project;
}

// The project as the program writes it; empty, with a warning, if it cannot.
inline QByteArray written(const Project &project)
{
    QByteArray text;
    QString error;
    if (!ProjectJson::write(project, text, error))
        qWarning() << error;
    return text;
}

} // namespace apptest

Q_DECLARE_METATYPE(orv::host::RefPropertySet::Value)
