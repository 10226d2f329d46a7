#include "host/app/core/runtime/AppOptions.h"
#include "host/app/core/runtime/AppPaths.h"
#include "host/app/core/runtime/CommandLineTools.h"
#include "host/app/core/runtime/PluginLibraries.h"
#include "host/app/core/runtime/ToolProgram.h"
#include "host/app/core/runtime/Translations.h"
#include "host/app/gui/MainWindow.h"
#include "host/app/gui/Screenshots.h"
#include "host/app/gui/StartProject.h"
#include "host/app/gui/WindowFit.h"
#include "host/app/report/ReportTool.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>

#include <memory>

using namespace orv::host::app;

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform notes each window feature it lacks (size hints,
// raising a window), a dozen times a run: for pictures that is no news.
void withoutOffscreenNotes(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        QTextStream(stderr) << qFormatLogMessage(type, context, message) << "\n";
}
} // namespace

int main(int argc, char *argv[])
{
    const QString program = QStringLiteral("alarming-host");
    QTextStream err(stderr);
    QStringList arguments;
    AppOptions options;
    QString error;
    // Read once to choose the application object; what goes wrong is told by tellOnly.
    if (!AppOptions::decodeArguments(argc, argv, arguments, error) ||
        !AppOptions::parse(arguments, options, error) || options.showHelp || options.showVersion ||
        (options.tool == AppOptions::Tool::None && options.screenshotFolder.isEmpty() &&
         !hasDisplay()))
        return tellOnly(program, argc, argv, err, noDisplayText);
    if (options.tool == AppOptions::Tool::Report) {
        // A PDF's text is laid out in fonts: no window, but Qt Gui.
        const bool pdf = report::isPdfName(options.reportPath);
        if (pdf && !hasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const std::unique_ptr<QCoreApplication> application =
            pdf ? std::make_unique<QGuiApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
        installLanguage(program, options.language,
                        AppPaths::forExecutable(QCoreApplication::applicationDirPath()), err);
        return report::runReport(options, installedLocale(), err);
    }
    // No window: no display needed.
    if (options.tool != AppOptions::Tool::None)
        return runToolProgram(program, argc, argv, options, err);
    if (!options.screenshotFolder.isEmpty()) {
        // Pictures need no display, unless the caller chose a platform to render them on.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        setPictureDesktop(QSize(1600, 900));
        previousHandler = qInstallMessageHandler(withoutOffscreenNotes);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("alarming-host"));
    QApplication::setApplicationVersion(QStringLiteral(ALARMING_VERSION));
    // The installed desktop entry and icon: the desktop shows them for the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(ALARMING_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(ALARMING_ICON_NAME)));

    AppPaths paths = AppPaths::forExecutable(QApplication::applicationDirPath());
    if (!options.pluginFolder.isEmpty())
        paths.pluginFolder = options.pluginFolder;
    installLanguage(program, options.language, paths, err);

    // Loaded only now, after the translators: the pages translate texts at load.
    const PluginLibraries plugins(paths.pluginFolder);
    for (const QString &problem : plugins.errors())
        err << "alarming-host: " << problem << "\n";

    DialogSetup setup;
    setup.plugins = &plugins;
    setup.helpFolder = paths.helpFolder;
    setup.modeFlag = options.modeFlag;
    MainWindow window(setup);

    const StartOpen start = openAtStart(window, options.projectPath, err);

    if (!options.screenshotFolder.isEmpty()) {
        // Without the project there is nothing to picture; a failure has been told.
        if (start == StartOpen::Cancelled)
            err << "alarming-host: the project was not opened; no screenshots written.\n";
        if (start != StartOpen::Opened)
            return 1;
        const QStringList written = writeScreenshots(window, options.screenshotFolder, error);
        if (written.isEmpty()) {
            err << "alarming-host: " << error << "\n";
            return 1;
        }
        QTextStream out(stdout);
        for (const QString &file : written)
            out << QDir::toNativeSeparators(file) << "\n";
        return 0;
    }
    window.show();
    return application.exec();
}
