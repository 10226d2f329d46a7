#pragma once

#include "host/app/core/alarmcsv/CsvDialect.h"

#include <QString>
#include <QStringList>

namespace orv {
namespace host {
namespace app {

// The application's command line.
struct AppOptions {
    // A mode for scripts, run without a window.
    enum class Tool {
        None,
        Check,
        ExportAlarms,
        ImportAlarms,
        Report,
        Diff,
        Merge,
        Text,
        ApplyProfile
    };
    // How --diff reports the differences.
    enum class DiffFormat { Text, Csv, Html };

    QString projectPath;      // empty: the user's copy of the sample project
    QString pluginFolder;     // empty: the default folder
    QString language;         // empty: the system's
    QString screenshotFolder; // set: render pictures there, then exit
    bool modeFlag = false;
    Tool tool = Tool::None;
    QString csvPath;       // the table a tool writes or reads
    bool dryRun = false;   // import, apply profile: check and summarise only
    CsvDialect csvDialect; // export: how the table separates and writes numbers
    bool strict = false;   // check: advice counts as a problem
    QString reportPath;    // the report's file: .html or .pdf
    QStringList areas;     // report: only these areas; empty: all
    // --diff A B, --merge BASE OURS THEIRS: the projects in the order given.
    QStringList projects;
    DiffFormat diffFormat = DiffFormat::Text;
    QString profile;  // --apply-profile: the profile's name
    QString wildcard; // --to: the names of the variables it goes to
    bool showHelp = false;
    bool showVersion = false;

    // The arguments as Qt's file functions take names: decoded as the system
    // decodes file names (QFile::decodeName). False, with the argument shown
    // byte for byte, when one does not decode to a text that names the same
    // file again (bytes that are not valid UTF-8 where names are UTF-8):
    // decoding it would open another file or none, under an altered name.
    [[nodiscard]] static bool decodeArguments(int argc, const char *const argv[],
                                              QStringList &arguments, QString &error);
    // False with the reason when the arguments (program name first) are not
    // understood. Works before any application object exists; the texts are
    // in the language of the translators installed at the call.
    [[nodiscard]] static bool parse(const QStringList &arguments, AppOptions &options,
                                    QString &error);
    static QString helpText();
    // The language asked for, found even in arguments that parse() refuses,
    // so that its reason can be told in that language. Empty: none asked.
    static QString languageIn(const QStringList &arguments);
};

// Whether a window can be shown: a display server is named, or a Qt
// platform is chosen explicitly.
bool hasDisplay();
// What to tell a user who has none.
QString noDisplayText();

} // namespace app
} // namespace host
} // namespace orv
