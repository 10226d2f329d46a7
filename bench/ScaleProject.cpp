/*
 * Makes large project files as input for benchmarks. scaleProject repeats the built-in sample's
 * variables and scaleProjectFile saves the result through ProjectFile, while manyKeysFile writes
 * its JSON text by hand and so decides the key order itself. Any failure aborts, so no benchmark
 * goes on without its input.
 */
#include "ScaleProject.h"

#include "host/app/ProjectFile.h"
#include "host/app/ProjectJson.h"
#include "host/app/SampleProject.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace bench {

orv::host::app::Project scaleProject(int variables)
{
    using namespace orv::host::app;
    Project sample;
    ProjectJson::ReadError error;
    if (!ProjectJson::read(SampleProject::builtIn(), sample, error))
        std::abort();
    Project project;
    project.catalog = sample.catalog;
    project.variables.reserve(variables);
    for (int i = 0; i < variables; ++i) {
        Variable variable = sample.variables.at(i % sample.variables.size());
        // The running number keeps repeats of one sample variable apart.
        variable.name += QString::number(i);
        project.variables.append(variable);
    }
    return project;
}

QString scaleProjectFile(const QString &folder, int variables)
{
    const QString path = folder + QStringLiteral("/scale-%1.json").arg(variables);
    QString error;
    if (!QFileInfo::exists(path) &&
        !orv::host::app::ProjectFile::save(path, scaleProject(variables), error))
        std::abort();
    return path;
}

QString manyKeysFile(const QString &folder, int properties, bool sorted)
{
    const QString path =
        folder + QStringLiteral("/keys-%1-%2.json")
                     .arg(properties)
                     .arg(sorted ? QStringLiteral("sorted") : QStringLiteral("reversed"));
    // An existing file is returned as it stands, so a change to the text below shows only in a
    // fresh folder.
    if (QFileInfo::exists(path))
        return path;
    QByteArray text = "{\n    \"format\": \"alarming-project\",\n    \"variables\": [\n        {\n"
                      "            \"dataType\": \"Double\",\n            \"name\": \"Many\",\n"
                      "            \"properties\": {\n";
    for (int i = 0; i < properties; ++i) {
        // Three properties in reverse give keys 2, 1, 0. Padding to seven digits makes text order
        // match number order: Key0000009 comes before Key0000010.
        const int key = sorted ? i : properties - 1 - i;
        text += "                \"Alarming:Key" + QByteArray::number(key).rightJustified(7, '0') +
                "\": {\n                    \"type\": \"string\",\n                    "
                "\"value\": \"Text " +
                QByteArray::number(key) + "\"\n                }" +
                (i + 1 < properties ? ",\n" : "\n");
    }
    text += "            }\n        }\n    ],\n    \"version\": 1\n}\n";
    QFile file(path);
    // QFile buffers, so a failed write may only show at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
        std::abort();
    return path;
}

} // namespace bench
