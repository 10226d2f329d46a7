/*
 * Turns the raw command line into an AppOptions, or into one translated sentence that says why
 * not. decodeArguments makes the list that parse and languageIn both take, program name first.
 * parse lets Qt split the list, then settles which tool is meant, checks that the other options
 * suit it, counts the file names and only then copies the remaining values. languageIn scans the
 * same list without a parser, so a caller can install a translation before parse or helpText
 * builds its texts. The display functions at the end look at the environment alone.
 */
#include "host/app/core/runtime/AppOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace orv {
namespace host {
namespace app {

namespace {
// Gives the free functions here a tr() without a QObject. The class name in the macro is the
// context under which translations are looked up, so changing it would lose them.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AppOptions)
};

// Made when they are used, so that their texts follow the translation
// installed by then.
struct Options {
    // The third argument, a value name, is what makes an option take a value; those without one,
    // such as --mode, are plain switches.
    QCommandLineOption plugins{QStringLiteral("plugins"),
                               Text::tr("Load the page plug-ins from <dir>."),
                               QStringLiteral("dir")};
    QCommandLineOption lang{QStringLiteral("lang"), Text::tr("Use the language <lang>, e.g. de."),
                            QStringLiteral("lang")};
    QCommandLineOption mode{QStringLiteral("mode"),
                            Text::tr("Set the host's mode flag (pages choose their help by it).")};
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        Text::tr("Without a display: write the main window and every variable's properties "
                 "dialog to PNG files in <dir>, then exit."),
        QStringLiteral("dir")};
    // A switch although it reads a file: the project is a positional argument, as for the other
    // tools, and parse() checks how many of those came.
    QCommandLineOption check{
        QStringLiteral("check"),
        Text::tr("Without a window: read <project>, report every fault and every alarm-level "
                 "order problem, then the advice; exit status 0 clean or advice only, "
                 "1 problems, 2 unreadable.")};
    QCommandLineOption strict{QStringLiteral("strict"),
                              Text::tr("With --check: exit status 1 for advice too.")};
    QCommandLineOption report{
        QStringLiteral("report"),
        Text::tr("Without a window: write the alarm list of <project> as a document to <out>, "
                 "HTML or PDF by its name's ending (.html, .pdf); exit status 0 written, "
                 "2 not.")};
    QCommandLineOption area{
        QStringLiteral("area"),
        Text::tr("With --report: only the area <name> (repeat for more; an empty name is the "
                 "alarms without an area)."),
        QStringLiteral("name")};
    QCommandLineOption exportAlarms{
        QStringLiteral("export-alarms"),
        Text::tr("Without a window: write the alarm settings of <project> to the CSV file "
                 "<csv>; exit status 0 written, 2 not.")};
    QCommandLineOption importAlarms{
        QStringLiteral("import-alarms"),
        Text::tr("Without a window: check the CSV file <csv> against <project>, print what "
                 "changes and save the project when the file is clean; exit status 0 clean, "
                 "1 faults (nothing changed), 2 not read or not saved.")};
    QCommandLineOption dryRun{
        QStringLiteral("dry-run"),
        Text::tr("With --import-alarms and --apply-profile: check and print what would change, "
                 "save nothing.")};
    // The one tool option with a value of its own: the profile's name follows it, while the
    // project stays positional, as in --apply-profile High --to Tank* plant.json.
    QCommandLineOption applyProfile{
        QStringLiteral("apply-profile"),
        Text::tr("Without a window: give the variables of <project> that --to names the "
                 "settings of the alarm profile <name>, print how many took them and name those "
                 "of another alarm table, and save the project; exit status 0 applied, 1 no "
                 "variable matched or some were refused (the others took it), 2 no such profile, "
                 "not read or not saved."),
        QStringLiteral("name")};
    QCommandLineOption to{
        QStringLiteral("to"),
        Text::tr("With --apply-profile: the variables whose whole name matches <pattern>, in "
                 "which * stands for any characters and ? for one (Tank*, Pump?); letters match "
                 "in their case."),
        QStringLiteral("pattern")};
    QCommandLineOption csvDialect{
        QStringLiteral("csv-dialect"),
        Text::tr("With --export-alarms: \"standard\" (commas, decimal points; the default) or "
                 "\"german\" (semicolons, decimal commas, for a spreadsheet in German)."),
        QStringLiteral("dialect")};
    QCommandLineOption diff{
        QStringLiteral("diff"),
        Text::tr("Without a window: print every difference between the projects <a> and <b>, "
                 "one a line, alarm settings as the alarms page shows them; exit status 0 "
                 "equal, 1 different, 2 unreadable.")};
    QCommandLineOption format{
        QStringLiteral("format"),
        Text::tr("With --diff: print the differences as text (the default), csv or html."),
        QStringLiteral("format")};
    QCommandLineOption merge{
        QStringLiteral("merge"),
        Text::tr("Without a window, as git's merge driver: bring the changes from <base> to "
                 "<theirs> into <ours> and save it; conflicts keep ours and are listed; exit "
                 "status 0 merged, 1 conflicts, 2 not read or not saved.")};
    QCommandLineOption text{QStringLiteral("text"),
                            Text::tr("Without a window, as git's textconv: print <project> one "
                                     "setting a line; exit status 0 printed, 2 not.")};
};

// The bytes of an argument for a message: valid UTF-8 as it is, every other
// byte as \xHH, so that the user sees exactly the name they gave.
QString shownBytes(const QByteArray &bytes)
{
    // Walks the bytes one would-be character at a time; a failed piece costs only its first byte,
    // so reading picks up again at the very next one.
    QString shown;
    for (int at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes.at(at));
        // The length that the lead byte promises. A stray continuation byte such as 0x80 also gets
        // 2 here; the decoding test below then turns it down.
        const int length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        const QByteArray piece = bytes.mid(at, length);
        const QString decoded = QString::fromUtf8(piece);
        // A piece is shown as text only if it is no control character, is not cut off by the end
        // of the bytes, and decodes and encodes back to itself. In "caf\xE9.txt" the byte E9
        // promises three bytes, but E9 2E 74 does not decode, so \xE9 is shown and the dot after
        // it is read afresh.
        if (lead >= 0x20 && lead != 0x7f && piece.size() == length &&
            !decoded.contains(QChar::ReplacementCharacter) && decoded.toUtf8() == piece) {
            shown += decoded;
            at += length;
        } else {
            // Padded to two digits, so that a line feed becomes \x0A and not \xA.
            shown += QStringLiteral("\\x") +
                     QString::number(lead, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++at;
        }
    }
    return shown;
}

// Looks at the ending alone and in either case, so Alarms.PDF passes; whether the file exists or
// can be written is not asked.
bool isReportName(const QString &path)
{
    for (const char *ending : {".html", ".htm", ".pdf"})
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    return false;
}

// Shared by parse() and helpText(), so that the help lists just what the parser accepts.
void setUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(Text::tr("Configures the alarms of a project's variables."));
    parser.addHelpOption();
    parser.addVersionOption();
    // A new member of Options must be added to this list too, or the parser refuses it as unknown.
    parser.addOptions({options.plugins, options.lang, options.mode, options.screenshot,
                       options.check, options.exportAlarms, options.importAlarms, options.dryRun,
                       options.strict, options.report, options.area, options.csvDialect,
                       options.diff, options.format, options.merge, options.text,
                       options.applyProfile, options.to});
    // Positional arguments are declared for the help text only: Qt does not enforce their number,
    // which is why parse() counts them for each tool.
    parser.addPositionalArgument(
        QStringLiteral("project"),
        Text::tr("The project file to open (default: your copy of the sample project)."),
        QStringLiteral("[project]"));
    parser.addPositionalArgument(
        QStringLiteral("csv"),
        Text::tr("With --export-alarms and --import-alarms: the CSV table, or the workbook "
                 "when it ends in .xlsx."),
        QStringLiteral("[csv]"));
    parser.addPositionalArgument(
        QStringLiteral("theirs"),
        Text::tr("With --merge: <theirs>. --diff takes its projects <a> <b>, and --merge <base> "
                 "<ours>, in the places of project and csv."),
        QStringLiteral("[theirs]"));
}
} // namespace

// Stops at the first argument that fails; arguments then holds just the ones before it.
bool AppOptions::decodeArguments(int argc, const char *const argv[], QStringList &arguments,
                                 QString &error)
{
    arguments.clear();
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString decoded = QFile::decodeName(bytes);
        // Encoding the name again must give the very bytes that came in. Bytes that do not decode
        // are replaced on the way, so the two differ and the argument is refused.
        if (QFile::encodeName(decoded) != bytes) {
            error = Text::tr("The argument \"%1\" is not valid in the system's encoding of "
                             "file names (bytes shown as \\xHH), so no file of that name can be "
                             "opened or written by this program. Rename the file and try again.")
                        .arg(shownBytes(bytes));
            return false;
        }
        arguments.append(decoded);
    }
    return true;
}

// Expects options freshly constructed: the tool, the dialect and the difference format are written
// only when their options are given. After false, options may be partly filled, since the tool is
// stored before the checks that can still fail.
bool AppOptions::parse(const QStringList &arguments, AppOptions &options, QString &error)
{
    // parse() is used below and not process(), which would print messages and end the program by
    // itself.
    QCommandLineParser parser;
    const Options known;
    setUp(parser, known);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    // Counts the tool options while noting the tool. With two of them the last in this table would
    // win, but the count then refuses the line, so past that check options.tool is the only one
    // given, or still None.
    int tools = 0;
    for (const auto &[option, tool] :
         {std::pair{&known.check, Tool::Check}, std::pair{&known.exportAlarms, Tool::ExportAlarms},
          std::pair{&known.importAlarms, Tool::ImportAlarms},
          std::pair{&known.report, Tool::Report}, std::pair{&known.diff, Tool::Diff},
          std::pair{&known.merge, Tool::Merge}, std::pair{&known.text, Tool::Text},
          std::pair{&known.applyProfile, Tool::ApplyProfile}}) {
        if (parser.isSet(*option)) {
            options.tool = tool;
            ++tools;
        }
    }
    if (tools > 1) {
        error = Text::tr("--check, --export-alarms, --import-alarms, --report, --diff, --merge, "
                         "--text and --apply-profile go one at a time.");
        return false;
    }
    if (parser.isSet(known.dryRun) && options.tool != Tool::ImportAlarms &&
        options.tool != Tool::ApplyProfile) {
        error = Text::tr("--dry-run goes with --import-alarms and --apply-profile only.");
        return false;
    }
    // One comparison covers both mistakes: --to without --apply-profile, and --apply-profile
    // without --to.
    if (parser.isSet(known.to) != (options.tool == Tool::ApplyProfile)) {
        error = Text::tr("--apply-profile and --to go together.");
        return false;
    }
    if (parser.isSet(known.area) && options.tool != Tool::Report) {
        error = Text::tr("--area goes with --report only.");
        return false;
    }
    if (parser.isSet(known.strict) && options.tool != Tool::Check) {
        error = Text::tr("--strict goes with --check only.");
        return false;
    }
    if (parser.isSet(known.csvDialect)) {
        if (options.tool != Tool::ExportAlarms) {
            error = Text::tr("--csv-dialect goes with --export-alarms only.");
            return false;
        }
        const QString name = parser.value(known.csvDialect);
        if (!CsvDialect::fromName(name, options.csvDialect)) {
            error =
                Text::tr("--csv-dialect takes \"standard\" or \"german\", not \"%1\".").arg(name);
            return false;
        }
    }
    if (parser.isSet(known.format)) {
        const QString format = parser.value(known.format);
        if (options.tool != Tool::Diff) {
            error = Text::tr("--format goes with --diff only.");
            return false;
        }
        // "text" passes through with nothing assigned, as it is the default already. The
        // comparison heeds case, so "CSV" is refused.
        if (format == QLatin1String("csv"))
            options.diffFormat = DiffFormat::Csv;
        else if (format == QLatin1String("html"))
            options.diffFormat = DiffFormat::Html;
        else if (format != QLatin1String("text")) {
            error = Text::tr("--format takes text, csv or html; got \"%1\".").arg(format);
            return false;
        }
    }
    // Stays empty while the number of file names suits the tool; otherwise it holds a text whose
    // %1 is filled in with that number after the switch.
    QString usage;
    switch (options.tool) {
    case Tool::None:
        // None at all is fine here: projectPath then stays empty, which stands for the user's copy
        // of the sample. Two names give "got 2".
        if (positional.size() > 1)
            usage = Text::tr("Only one project file can be opened; got %1.");
        break;
    case Tool::Check:
        if (positional.size() != 1)
            usage = Text::tr("Usage: --check PROJECT [--strict]; got %1 file names.");
        break;
    case Tool::ExportAlarms:
        if (positional.size() != 2)
            usage = Text::tr("Usage: --export-alarms PROJECT OUT.csv; got %1 file names.");
        break;
    case Tool::ImportAlarms:
        if (positional.size() != 2)
            usage =
                Text::tr("Usage: --import-alarms PROJECT IN.csv [--dry-run]; got %1 file names.");
        break;
    case Tool::Report:
        // The count comes first, because at(1) needs a second name to exist. A wrong ending has
        // its own message and returns at once, as its %1 is the path and not a number.
        if (positional.size() != 2) {
            usage = Text::tr(
                "Usage: --report PROJECT OUT.html|OUT.pdf [--area NAME]...; got %1 file names.");
        } else if (!isReportName(positional.at(1))) {
            error = Text::tr("--report writes .html or .pdf files; \"%1\" is neither.")
                        .arg(positional.at(1));
            return false;
        }
        break;
    case Tool::Diff:
        if (positional.size() != 2)
            usage = Text::tr("Usage: --diff A B [--format text|csv|html]; got %1 file names.");
        break;
    case Tool::Merge:
        if (positional.size() != 3)
            usage = Text::tr("Usage: --merge BASE OURS THEIRS; got %1 file names.");
        break;
    case Tool::Text:
        if (positional.size() != 1)
            usage = Text::tr("Usage: --text PROJECT; got %1 file names.");
        break;
    case Tool::ApplyProfile:
        if (positional.size() != 1)
            usage = Text::tr("Usage: --apply-profile NAME --to PATTERN PROJECT [--dry-run]; got "
                             "%1 file names.");
        break;
    }
    if (!usage.isEmpty()) {
        error = usage.arg(positional.size());
        return false;
    }
    // These two tools take their files from the list, in the order given: for --merge that is
    // base, ours, theirs. The single paths below are filled from the first two names as well.
    if (options.tool == Tool::Diff || options.tool == Tool::Merge)
        options.projects = positional;
    options.dryRun = parser.isSet(known.dryRun);
    options.strict = parser.isSet(known.strict);
    // The second name is the report for --report and the table otherwise. value() gives an empty
    // string where at() would be out of range, as with --check plant.json, which has no second
    // name.
    if (options.tool == Tool::Report)
        options.reportPath = positional.value(1);
    else
        options.csvPath = positional.value(1);
    // Keeps every --area in order. An empty name is an entry of its own, so a list holding one
    // empty string is not the same as an empty list, which means all areas.
    options.areas = parser.values(known.area);
    options.profile = parser.value(known.applyProfile);
    options.wildcard = parser.value(known.to);
    options.projectPath = positional.value(0);
    options.pluginFolder = parser.value(known.plugins);
    options.language = parser.value(known.lang);
    options.screenshotFolder = parser.value(known.screenshot);
    options.modeFlag = parser.isSet(known.mode);
    // Asked by name, because Qt's addHelpOption() and addVersionOption() made these options and
    // Options has no member for them. Both flags are set only once the checks above have passed.
    options.showHelp = parser.isSet(QStringLiteral("help")) ||
                       parser.isSet(QStringLiteral("help-all"));
    options.showVersion = parser.isSet(QStringLiteral("version"));
    return true;
}

// Needs no arguments: the options are made afresh, so their descriptions are in the language
// installed at this call.
QString AppOptions::helpText()
{
    QCommandLineParser parser;
    setUp(parser, Options());
    return parser.helpText();
}

// Starts at 1 to step over the program name, and reports nothing wrong: whatever it does not know
// is passed over.
QString AppOptions::languageIn(const QStringList &arguments)
{
    // As the parser reads them: "--lang de" or "--lang=de", and nothing after "--".
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // A --lang at the very end has no value to return; it matches neither test and the result
        // is empty.
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            return arguments.at(i + 1);
        // 7 is the length of "--lang=", so "--lang=de" gives "de".
        if (argument.startsWith(QLatin1String("--lang=")))
            return argument.mid(7);
    }
    return QString();
}

bool hasDisplay()
{
#ifdef _WIN32
    // A Windows session always has its desktop.
    return true;
#else
    // A variable that is set but empty counts as not set. No connection to a display server is
    // tried.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

// Names the same three variables that hasDisplay() tests outside Windows; a change there needs one
// here.
QString noDisplayText()
{
    return Text::tr("No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so no window can be "
                    "shown.\nRun with --screenshot DIR to render the main window and the "
                    "properties dialogs to PNG files instead, or set QT_QPA_PLATFORM.");
}

} // namespace app
} // namespace host
} // namespace orv
