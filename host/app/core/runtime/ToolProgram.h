#pragma once

#include "host/app/core/runtime/AppOptions.h"
#include "host/app/core/runtime/AppPaths.h"

#include <QString>

#include <functional>

class QTextStream;

namespace orv {
namespace host {
namespace app {

// What the programs share before and without a window. Messages start with
// the program's name.

// Installs the translations of the language asked for, or of the system's,
// and tells on err when the one asked for has none.
void installLanguage(const QString &program, const QString &language, const AppPaths &paths,
                     QTextStream &err);

// Texts only, under an application object of Qt Core: the usage, the
// version, or why the arguments will not do. When they are fine, refusal
// (asked after the translators are installed) tells why the program does not
// run them. Returns the exit status.
int tellOnly(const QString &program, int argc, char *argv[], QTextStream &err,
             const std::function<QString()> &refusal);

// Runs the script mode options.tool names under an application object of Qt
// Core. Returns its exit status (see runTool).
int runToolProgram(const QString &program, int argc, char *argv[], const AppOptions &options,
                   QTextStream &err);

// The command-line program's refusal of what needs a window.
QString windowsElsewhereText();

} // namespace app
} // namespace host
} // namespace orv
