#pragma once

#include "host/app/core/project/Project.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;

namespace orv {
namespace host {
namespace app {

// The project file's JSON form (documented in PROJECT_FORMAT.md). Errors name
// the variable and the key at fault; they carry no file path, the caller adds it.
namespace ProjectJson {

constexpr int formatVersion = 1;

// Told how far the work is, from 0 to 1; answering false cancels it.
using Progress = std::function<bool(double done)>;

// Why a text was not read: the reason, and for a fault in the JSON itself
// (the text is no valid JSON, inJson) or a member given twice in one object
// the byte offset where it was found; -1 for every other fault.
struct ReadError {
    QString reason;
    std::int64_t offset = -1;
    bool inJson = false;
    bool cancelled = false;
};

// The bytes a read may look at past the end of the text: a buffer handed to
// readPadded holds this many more bytes after the text (their values do not
// matter).
extern const std::size_t padding;

// Reads a project from text. False with the reason when the text is not a
// project of a version this program reads, or when progress cancelled;
// project is then left alone. Members the program does not know are kept
// in project. A pure function of the bytes.
[[nodiscard]] bool read(const QByteArray &text, Project &project, ReadError &error,
                        const Progress &progress = Progress());

// The same without a copy: data holds size bytes of text followed by
// `padding` more bytes.
[[nodiscard]] bool readPadded(const char *data, std::size_t size, Project &project,
                              ReadError &error, const Progress &progress = Progress());
// The same, and the project keeps the text (project.source), so that a save
// writes what did not change with the bytes it was read with.
[[nodiscard]] bool readKept(std::shared_ptr<const char> text, std::size_t size, Project &project,
                            ReadError &error, const Progress &progress = Progress());

// Writes the project to out, indented by four spaces with the keys in
// sorted order, the unknown members among them as they were read: a file
// this program wrote reads back to an equal project and is written again
// byte for byte the same. False with a reason when the project holds what
// JSON cannot carry (a double that is not finite), when out fails, or when
// progress cancelled; out may then hold part of the text.
[[nodiscard]] bool write(const Project &project, QIODevice &out, QString &error,
                         const Progress &progress = Progress());
[[nodiscard]] bool write(const Project &project, QByteArray &out, QString &error);

// False with the reason write would give when the project holds what JSON
// cannot carry: checked before a file is touched.
[[nodiscard]] bool canWrite(const Project &project, QString &error);

} // namespace ProjectJson

} // namespace app
} // namespace host
} // namespace orv
