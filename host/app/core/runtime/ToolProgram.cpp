/*
 * Runs a program under a QCoreApplication, either to print texts only or to carry out a script
 * mode. Both ways create the application object first, since the executable's folder and the
 * translators depend on it, and install the language before any other text is made. tellOnly still
 * has to parse the arguments and so looks for the language by itself, while runToolProgram
 * receives options already parsed.
 */
#include "host/app/core/runtime/ToolProgram.h"

#include "host/app/core/runtime/CommandLineTools.h"
#include "host/app/core/runtime/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTextStream>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ToolProgram)
};
} // namespace

void installLanguage(const QString &program, const QString &language, const AppPaths &paths,
                     QTextStream &err)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // A chosen language writes its numbers as its people do, as the system's would.
    if (!language.isEmpty())
        QLocale::setDefault(locale);
    const QStringList untranslated = installTranslations(locale, paths.translationFolder);
    // Missing files are reported only for a language that was asked for; under the system's
    // language the texts stay in English silently.
    if (!language.isEmpty() && !untranslated.isEmpty())
        err << program << ": no translation for the language \"" << language << "\" in "
            << QDir::toNativeSeparators(paths.translationFolder)
            << "; the texts stay in English.\n";
}

int tellOnly(const QString &program, int argc, char *argv[], QTextStream &err,
             const std::function<QString()> &refusal)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ALARMING_VERSION));
    QStringList given;
    // A provisional reading, used only to find the language; decodeArguments below does the real
    // one and can refuse with an error, whose text may then be translated.
    for (int i = 0; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    // The translators come first, so the arguments are read again after them.
    installLanguage(program, AppOptions::languageIn(given),
                    AppPaths::forExecutable(QCoreApplication::applicationDirPath()), err);

    QStringList arguments;
    AppOptions options;
    QString error;
    if (!AppOptions::decodeArguments(argc, argv, arguments, error)) {
        err << program << ": " << error << "\n";
        return 2;
    }
    if (!AppOptions::parse(arguments, options, error)) {
        err << program << ": " << error << "\n"
            << QCoreApplication::translate("main", "Try '%1 --help'.").arg(program) << "\n";
        return 2;
    }
    // Comes before the refusal, so that help and version succeed with status 0 whatever else the
    // arguments ask for.
    if (options.showHelp || options.showVersion) {
        // The temporary stream flushes as it is destroyed at the end of this statement.
        QTextStream(stdout) << (options.showHelp
                                    ? AppOptions::helpText()
                                    : program + QStringLiteral(" " ALARMING_VERSION "\n"));
        return 0;
    }
    // refusal is a function rather than a finished text so that it is called here, with the
    // translators in place.
    err << program << ": " << refusal() << "\n";
    return 2;
}

int runToolProgram(const QString &program, int argc, char *argv[], const AppOptions &options,
                   QTextStream &err)
{
    // Lives until this function returns, so it outlasts the whole run of the tool.
    QCoreApplication application(argc, argv);
    installLanguage(program, options.language,
                    AppPaths::forExecutable(QCoreApplication::applicationDirPath()), err);
    QTextStream out(stdout);
    return runTool(options, out, err);
}

QString windowsElsewhereText()
{
    return Text::tr("This program runs --check, --export-alarms, --import-alarms, --diff, --merge "
                    "and --text only; alarming-host opens the windows and writes the screenshots "
                    "and reports.");
}

} // namespace app
} // namespace host
} // namespace orv
