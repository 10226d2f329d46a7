#include "host/app/AppOptions.h"
#include "host/app/AppPaths.h"
#include "host/app/CommandLineTools.h"
#include "host/app/MainWindow.h"
#include "host/app/PluginLibraries.h"
#include "host/app/Screenshots.h"
#include "host/app/StartProject.h"
#include "host/app/Translations.h"
#include "host/app/WindowFit.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTextStream>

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

// The translations of the language asked for, or of the system's.
void installLanguage(const QString &language, const AppPaths &paths, QTextStream &err)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // A chosen language writes its numbers as its people do, as the system's would.
    if (!language.isEmpty())
        QLocale::setDefault(locale);
    const QStringList untranslated = installTranslations(locale, paths.translationFolder);
    if (!language.isEmpty() && !untranslated.isEmpty())
        err << "alarming-host: no translation for the language \"" << language << "\" in "
            << QDir::toNativeSeparators(paths.translationFolder)
            << "; the texts stay in English.\n";
}

// Texts only, with no window: the usage, the version, why the arguments or
// the display will not do. They are told in the language asked for, so the
// translators come first and the arguments are read again after them.
int tellOnly(int argc, char *argv[], QTextStream &err)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ALARMING_VERSION));
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    installLanguage(AppOptions::languageIn(given),
                    AppPaths::forExecutable(QCoreApplication::applicationDirPath()), err);

    QStringList arguments;
    AppOptions options;
    QString error;
    if (!AppOptions::decodeArguments(argc, argv, arguments, error)) {
        err << "alarming-host: " << error << "\n";
        return 2;
    }
    if (!AppOptions::parse(arguments, options, error)) {
        err << "alarming-host: " << error << "\n"
            << QCoreApplication::translate("main", "Try '%1 --help'.")
                   .arg(QStringLiteral("alarming-host"))
            << "\n";
        return 2;
    }
    if (options.showHelp || options.showVersion) {
        QTextStream(stdout) << (options.showHelp
                                    ? AppOptions::helpText()
                                    : QStringLiteral("alarming-host " ALARMING_VERSION "\n"));
        return 0;
    }
    err << "alarming-host: " << noDisplayText() << "\n";
    return 2;
}
} // namespace

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    QStringList arguments;
    AppOptions options;
    QString error;
    // Read once to choose the application object; what goes wrong is told by tellOnly.
    if (!AppOptions::decodeArguments(argc, argv, arguments, error) ||
        !AppOptions::parse(arguments, options, error) || options.showHelp || options.showVersion ||
        (options.tool == AppOptions::Tool::None && options.screenshotFolder.isEmpty() &&
         !hasDisplay()))
        return tellOnly(argc, argv, err);
    if (options.tool != AppOptions::Tool::None) {
        // No window: no display needed.
        QCoreApplication application(argc, argv);
        installLanguage(options.language,
                        AppPaths::forExecutable(QCoreApplication::applicationDirPath()), err);
        QTextStream out(stdout);
        return runTool(options, out, err);
    }
    if (!options.screenshotFolder.isEmpty()) {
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
    installLanguage(options.language, paths, err);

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
