#pragma once

#include "host/app/Project.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace orv {
namespace host {
namespace app {

// The project file's JSON form (documented in PROJECT_FORMAT.md). Errors name
// the variable and the key at fault; they carry no file path, the caller adds it.
namespace ProjectJson {

constexpr int formatVersion = 1;

// False with a reason when the project holds what JSON cannot carry (a
// double that is not finite); out is then left alone.
bool write(const Project &project, QByteArray &out, QString &error);

// False with a reason when the document is not a project of a version this
// program reads; project is then left alone.
bool read(const QJsonObject &document, Project &project, QString &error);

} // namespace ProjectJson

} // namespace app
} // namespace host
} // namespace orv
