#include "host/app/AppOptions.h"

#include <QCommandLineParser>

namespace orv {
namespace host {
namespace app {

// The command line is read before any translation is installed: English only.
namespace {
const QCommandLineOption pluginsOption(QStringLiteral("plugins"),
                                       QStringLiteral("Load the page plug-ins from <dir>."),
                                       QStringLiteral("dir"));
const QCommandLineOption langOption(QStringLiteral("lang"),
                                    QStringLiteral("Use the language <lang>, e.g. de."),
                                    QStringLiteral("lang"));
const QCommandLineOption modeOption(QStringLiteral("mode"),
                                    QStringLiteral("Set the host's mode flag (pages choose "
                                                   "their help by it)."));
const QCommandLineOption screenshotOption(
    QStringLiteral("screenshot"),
    QStringLiteral("Without a display: write the main window and every variable's "
                   "properties dialog to PNG files in <dir>, then exit."),
    QStringLiteral("dir"));

void setUp(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Configures the alarms of a project's variables."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({pluginsOption, langOption, modeOption, screenshotOption});
    parser.addPositionalArgument(
        QStringLiteral("project"),
        QStringLiteral("The project file to open (default: your copy of the sample project)."),
        QStringLiteral("[project]"));
}
} // namespace

bool AppOptions::parse(const QStringList &arguments, AppOptions &options, QString &error)
{
    QCommandLineParser parser;
    setUp(parser);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        error = QStringLiteral("Only one project file can be opened; got %1.")
                    .arg(positional.size());
        return false;
    }
    options.projectPath = positional.value(0);
    options.pluginFolder = parser.value(pluginsOption);
    options.language = parser.value(langOption);
    options.screenshotFolder = parser.value(screenshotOption);
    options.modeFlag = parser.isSet(modeOption);
    options.showHelp =
        parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    options.showVersion = parser.isSet(QStringLiteral("version"));
    return true;
}

QString AppOptions::helpText()
{
    QCommandLineParser parser;
    setUp(parser);
    return parser.helpText();
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString noDisplayText()
{
    return QStringLiteral("No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so no window "
                          "can be shown.\nRun with --screenshot DIR to render the main window "
                          "and the properties dialogs to PNG files instead, or set "
                          "QT_QPA_PLATFORM.");
}

} // namespace app
} // namespace host
} // namespace orv
