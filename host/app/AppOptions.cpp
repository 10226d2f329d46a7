/*
 * Turns the command line into an AppOptions value and supplies the texts for help and for a
 * missing display. decodeArguments() makes strings of the raw arguments and refuses one that
 * wouldn't survive the way back to bytes; parse() takes such a list, program name included.
 * parse() and helpText() set up their parsers from the same option constants, so the help lists
 * what is accepted. Nothing here prints or exits: faults come back as false with a text, help and
 * version as flags.
 */
#include "host/app/AppOptions.h"

#include <QCommandLineParser>
#include <QFile>

#include <utility>

namespace orv {
namespace host {
namespace app {

// The command line is read before any translation is installed: English only.
namespace {
// parse() asks the parser by these same objects, so the name of an option is written once. Those
// with a third argument take a value; the others are plain switches.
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

// The bytes of an argument for a message: valid UTF-8 as it is, every other
// byte as \xHH, so that the user sees exactly the name they gave.
QString shownBytes(const QByteArray &bytes)
{
    QString shown;
    for (int at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes.at(at));
        // The lead byte tells the length: 0xc3 gives 2, 0xe2 gives 3. Bytes from 0x80 to 0xbf
        // can't start a character; they get 2 here and fail the decoding test below.
        const int length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        const QByteArray piece = bytes.mid(at, length);
        const QString decoded = QString::fromUtf8(piece);
        // Shown as text only if it is no ASCII control character, is complete and encodes back to
        // the same bytes. The size test catches a sequence cut off by the end of the argument.
        if (lead >= 0x20 && lead != 0x7f && piece.size() == length &&
            !decoded.contains(QChar::ReplacementCharacter) && decoded.toUtf8() == piece) {
            shown += decoded;
            at += length;
        } else {
            // Padded to two digits, so a newline shows as \x0A and not as \xA.
            shown += QStringLiteral("\\x") +
                     QString::number(lead, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            // Only one byte is passed over, so a good character behind a bad byte still shows: the
            // bytes C3 41 come out as \xC3 and then A.
            ++at;
        }
    }
    return shown;
}
const QCommandLineOption checkOption(
    QStringLiteral("check"),
    QStringLiteral("Without a window: read <project>, report every fault and every alarm-level "
                   "order problem; exit status 0 clean, 1 problems, 2 unreadable."));
const QCommandLineOption exportOption(
    QStringLiteral("export-alarms"),
    QStringLiteral("Without a window: write the alarm settings of <project> to the CSV file "
                   "<csv>; exit status 0 written, 2 not."));
const QCommandLineOption importOption(
    QStringLiteral("import-alarms"),
    QStringLiteral("Without a window: check the CSV file <csv> against <project>, print what "
                   "changes and save the project when the file is clean; exit status 0 clean, "
                   "1 faults (nothing changed), 2 not read or not saved."));
const QCommandLineOption diffOption(
    QStringLiteral("diff"),
    QStringLiteral("Without a window: print every difference between the projects <a> and <b>, "
                   "one a line, alarm settings as the alarms page shows them; exit status 0 "
                   "equal, 1 different, 2 unreadable."));
const QCommandLineOption formatOption(
    QStringLiteral("format"),
    QStringLiteral("With --diff: print the differences as text (the default), csv or html."),
    QStringLiteral("format"));
const QCommandLineOption mergeOption(
    QStringLiteral("merge"),
    QStringLiteral("Without a window, as git's merge driver: bring the changes from <base> to "
                   "<theirs> into <ours> and save it; conflicts keep ours and are listed; exit "
                   "status 0 merged, 1 conflicts, 2 not read or not saved."));
const QCommandLineOption textOption(
    QStringLiteral("text"),
    QStringLiteral("Without a window, as git's textconv: print <project> one setting a line; "
                   "exit status 0 printed, 2 not."));
const QCommandLineOption dryRunOption(
    QStringLiteral("dry-run"),
    QStringLiteral("With --import-alarms: check and print what would change, save nothing."));

void setUp(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Configures the alarms of a project's variables."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({pluginsOption, langOption, modeOption, screenshotOption, checkOption,
                       exportOption, importOption, dryRunOption, diffOption, formatOption,
                       mergeOption, textOption});
    // Positional arguments are declared for the help text only; the parser doesn't check their
    // number, so parse() counts them for each tool.
    parser.addPositionalArgument(
        QStringLiteral("project"),
        QStringLiteral("The project file to open (default: your copy of the sample project)."),
        QStringLiteral("[project]"));
    parser.addPositionalArgument(
        QStringLiteral("csv"),
        QStringLiteral("With --export-alarms and --import-alarms: the CSV file."),
        QStringLiteral("[csv]"));
    parser.addPositionalArgument(
        QStringLiteral("projects"),
        QStringLiteral("With --diff: the projects <a> <b>; with --merge: <base> <ours> <theirs>."),
        QStringLiteral("[projects...]"));
}
} // namespace

// The program name stays first in the list, where QCommandLineParser expects it. On failure the
// list holds the arguments before the bad one.
bool AppOptions::decodeArguments(int argc, const char *const argv[], QStringList &arguments,
                                 QString &error)
{
    arguments.clear();
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString decoded = QFile::decodeName(bytes);
        // A name that doesn't encode back to the same bytes would stand for another file than the
        // one given, so the bytes are compared, not the strings.
        if (QFile::encodeName(decoded) != bytes) {
            error = QStringLiteral("The argument \"%1\" is not valid in the system's encoding of "
                                   "file names (bytes shown as \\xHH), so no file of that name "
                                   "can be opened or written by this program. Rename the file "
                                   "and try again.")
                        .arg(shownBytes(bytes));
            return false;
        }
        arguments.append(decoded);
    }
    return true;
}

// Changes the caller's options as it goes, the tool first, so after a false return they may be
// half filled and are not to be used.
bool AppOptions::parse(const QStringList &arguments, AppOptions &options, QString &error)
{
    QCommandLineParser parser;
    setUp(parser);
    // Unlike process(), this call neither exits on an error nor acts on help and version; those
    // two are passed on as flags at the end.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    int tools = 0;
    // Keeps the last tool found and counts them all. With --check and --text the count is 2 and
    // the call is refused, so which one was kept doesn't matter.
    for (const auto &[option, tool] :
         {std::pair{&checkOption, Tool::Check}, std::pair{&exportOption, Tool::ExportAlarms},
          std::pair{&importOption, Tool::ImportAlarms}, std::pair{&diffOption, Tool::Diff},
          std::pair{&mergeOption, Tool::Merge}, std::pair{&textOption, Tool::Text}}) {
        if (parser.isSet(*option)) {
            options.tool = tool;
            ++tools;
        }
    }
    if (tools > 1) {
        error = QStringLiteral("--check, --export-alarms, --import-alarms, --diff, --merge and "
                               "--text go one at a time.");
        return false;
    }
    // Has to follow the count above: only then is the tool settled.
    if (parser.isSet(dryRunOption) && options.tool != Tool::ImportAlarms) {
        error = QStringLiteral("--dry-run goes with --import-alarms only.");
        return false;
    }
    if (parser.isSet(formatOption)) {
        const QString format = parser.value(formatOption);
        if (options.tool != Tool::Diff) {
            error = QStringLiteral("--format goes with --diff only.");
            return false;
        }
        // The comparison is case-sensitive, so CSV in capitals is refused. For text nothing is
        // set, and diffFormat keeps the value it came with.
        if (format == QLatin1String("csv"))
            options.diffFormat = DiffFormat::Csv;
        else if (format == QLatin1String("html"))
            options.diffFormat = DiffFormat::Html;
        else if (format != QLatin1String("text")) {
            error = QStringLiteral("--format takes text, csv or html; got \"%1\".").arg(format);
            return false;
        }
    }
    // Stays empty while the number of names fits the tool. Otherwise it holds a text with one %1
    // for the number found: --merge with two names ends in "got 2 file names."
    QString usage;
    switch (options.tool) {
    case Tool::None:
        // No name at all is accepted here; projectPath is then empty.
        if (positional.size() > 1)
            usage = QStringLiteral("Only one project file can be opened; got %1.");
        break;
    case Tool::Check:
        if (positional.size() != 1)
            usage = QStringLiteral("Usage: --check PROJECT; got %1 file names.");
        break;
    case Tool::ExportAlarms:
        if (positional.size() != 2)
            usage = QStringLiteral("Usage: --export-alarms PROJECT OUT.csv; got %1 file names.");
        break;
    case Tool::ImportAlarms:
        if (positional.size() != 2)
            usage = QStringLiteral(
                "Usage: --import-alarms PROJECT IN.csv [--dry-run]; got %1 file names.");
        break;
    case Tool::Diff:
        if (positional.size() != 2)
            usage =
                QStringLiteral("Usage: --diff A B [--format text|csv|html]; got %1 file names.");
        break;
    case Tool::Merge:
        if (positional.size() != 3)
            usage = QStringLiteral("Usage: --merge BASE OURS THEIRS; got %1 file names.");
        break;
    case Tool::Text:
        if (positional.size() != 1)
            usage = QStringLiteral("Usage: --text PROJECT; got %1 file names.");
        break;
    }
    if (!usage.isEmpty()) {
        error = usage.arg(positional.size());
        return false;
    }
    // Kept in the order of the command line, which for --merge is base, ours, theirs.
    if (options.tool == Tool::Diff || options.tool == Tool::Merge)
        options.projects = positional;
    // value() gives an empty string past the end of the list, so a lone project leaves this empty.
    // With --export-alarms p out.csv, p goes to projectPath and out.csv here.
    options.csvPath = positional.value(1);
    options.dryRun = parser.isSet(dryRunOption);
    options.projectPath = positional.value(0);
    options.pluginFolder = parser.value(pluginsOption);
    options.language = parser.value(langOption);
    options.screenshotFolder = parser.value(screenshotOption);
    options.modeFlag = parser.isSet(modeOption);
    // Both names come from addHelpOption(); either one sets the flag.
    options.showHelp = parser.isSet(QStringLiteral("help")) ||
                       parser.isSet(QStringLiteral("help-all"));
    options.showVersion = parser.isSet(QStringLiteral("version"));
    return true;
}

// Sets up a parser of its own and parses nothing, so it can be called whether or not parse()
// succeeded.
QString AppOptions::helpText()
{
    QCommandLineParser parser;
    setUp(parser);
    return parser.helpText();
}

// Looks at the environment alone and connects to nothing. A variable set to an empty value counts
// as unset. QT_QPA_PLATFORM is enough by itself, since Qt then uses the platform it names, and one
// such as offscreen needs no display.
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
