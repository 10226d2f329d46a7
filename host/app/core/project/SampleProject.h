#pragma once

#include <QString>

namespace orv {
namespace host {
namespace app {

// The sample project compiled into the application.
namespace SampleProject {

// The built-in text, as shipped.
QByteArray builtIn();

// The user's own copy in the application's data folder, written from the
// built-in sample the first time and kept from then on, so that edits persist.
// Empty, with a reason, when the copy cannot be written.
QString userCopy(QString &error);

} // namespace SampleProject

} // namespace app
} // namespace host
} // namespace orv
