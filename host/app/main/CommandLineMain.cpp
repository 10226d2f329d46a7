// alarming-host-cli: the script modes of alarming-host, linked with the core
// alone, for machines without a display stack.
#include "host/app/core/runtime/AppOptions.h"
#include "host/app/core/runtime/ToolProgram.h"

#include <QTextStream>

using namespace orv::host::app;

int main(int argc, char *argv[])
{
    const QString program = QStringLiteral("alarming-host-cli");
    QTextStream err(stderr);
    QStringList arguments;
    AppOptions options;
    QString error;
    // Read once to see whether there is a mode to run; what goes wrong is told by tellOnly.
    if (!AppOptions::decodeArguments(argc, argv, arguments, error) ||
        !AppOptions::parse(arguments, options, error) || options.showHelp || options.showVersion ||
        options.tool == AppOptions::Tool::None || options.tool == AppOptions::Tool::Report)
        return tellOnly(program, argc, argv, err, windowsElsewhereText);
    return runToolProgram(program, argc, argv, options, err);
}
