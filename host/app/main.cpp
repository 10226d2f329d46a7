#include "host/app/AppOptions.h"
#include "host/app/AppPaths.h"
#include "host/app/CommandLineTools.h"
#include "host/app/MainWindow.h"
#include "host/app/PluginLibraries.h"
#include "host/app/Screenshots.h"
#include "host/app/StartProject.h"
#include "host/app/Translations.h"
#include "host/app/report/ReportTool.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTextStream>

using namespace orv::host::app;

namespace {
int printUsage(int argc, char *argv[], const AppOptions &options)
{
    // QCommandLineParser's texts want an application object; no window is needed.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ALARMING_VERSION));
    QTextStream(stdout) << (options.showHelp
                                ? AppOptions::helpText()
                                : QStringLiteral("alarming-host " ALARMING_VERSION "\n"));
    return 0;
}

// The translations of the options' language, or of the system's.
void installLanguage(const AppOptions &options, const AppPaths &paths, QTextStream &err)
{
    const QLocale locale = options.language.isEmpty() ? QLocale::system()
                                                      : QLocale(options.language);
    const QStringList untranslated = installTranslations(locale, paths.translationFolder);
    if (!options.language.isEmpty() && !untranslated.isEmpty())
        err << "alarming-host: no translation for the language \"" << options.language << "\" in "
            << QDir::toNativeSeparators(paths.translationFolder)
            << "; the texts stay in English.\n";
}
} // namespace

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    QStringList arguments;
    AppOptions options;
    QString error;
    if (!AppOptions::decodeArguments(argc, argv, arguments, error)) {
        err << "alarming-host: " << error << "\n";
        return 2;
    }
    if (!AppOptions::parse(arguments, options, error)) {
        err << "alarming-host: " << error << "\nTry 'alarming-host --help'.\n";
        return 2;
    }
    if (options.showHelp || options.showVersion)
        return printUsage(argc, argv, options);
    if (options.tool == AppOptions::Tool::Report && report::isPdfName(options.reportPath)) {
        // A PDF's text is laid out in fonts: no window, but Qt Gui.
        if (!hasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        installLanguage(options, AppPaths::forExecutable(QCoreApplication::applicationDirPath()),
                        err);
        return report::runReport(options, installedLocale(), err);
    }
    if (options.tool == AppOptions::Tool::Report) {
        QCoreApplication application(argc, argv);
        installLanguage(options, AppPaths::forExecutable(QCoreApplication::applicationDirPath()),
                        err);
        return report::runReport(options, installedLocale(), err);
    }
    if (options.tool != AppOptions::Tool::None) {
        // No window: no display needed.
        QCoreApplication application(argc, argv);
        installLanguage(options, AppPaths::forExecutable(QCoreApplication::applicationDirPath()),
                        err);
        QTextStream out(stdout);
        return runTool(options, out, err);
    }
    if (!options.screenshotFolder.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!hasDisplay()) {
        err << "alarming-host: " << noDisplayText() << "\n";
        return 2;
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
    installLanguage(options, paths, err);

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
