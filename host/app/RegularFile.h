#pragma once

#include <QString>

namespace orv {
namespace host {
namespace app {

// Whether a file may be opened for reading: only a regular file (or a link
// to one) is, because opening a pipe waits for a writer and reading a device
// may never end. Checked before the file is opened.
namespace RegularFile {

// Empty when path names a regular file or nothing at all (opening it then
// says that it is missing); else why it is refused, in words that follow
// "path: cannot open …: ".
QString refusal(const QString &path);

} // namespace RegularFile

} // namespace app
} // namespace host
} // namespace orv
