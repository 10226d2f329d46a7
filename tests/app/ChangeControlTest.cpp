// The projects under version control: git set up as the README says, with
// this build's program as its diff and merge driver, and the command-line
// modes git and CI call.

#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/project/SampleProject.h"
#include "host/app/core/runtime/AppOptions.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

using namespace orv::host;
using namespace orv::host::app;

namespace {
using Edit = void (*)(Project &);

// Returns a reference into the project's own list, so a change through it changes the project.
// Adding to the list may move the elements, so don't keep the reference across that.
Variable &named(Project &project, const char *name)
{
    for (Variable &variable : project.variables)
        if (variable.name == QLatin1String(name))
            return variable;
    // A misspelt name is a mistake in the test, and there is no variable to refer to, so the whole
    // test program stops here.
    qFatal("no variable %s", name);
}

// The sample has 900 here, so this is a real change. The functions from here on capture nothing
// and can therefore stand in a test table as an Edit.
void tankPriority950(Project &p)
{
    named(p, "TankLevel").properties.putInt("Alarming:HiHi:Priority", 950);
}
// Sets the same property as tankPriority950() to another value, so the two on different branches
// must conflict.
void tankPriority800(Project &p)
{
    named(p, "TankLevel").properties.putInt("Alarming:HiHi:Priority", 800);
}
// Touches another variable than the tank edits do, so it must merge with them without a conflict.
void pumpLimit1400(Project &p)
{
    named(p, "PumpSpeed").properties.putDouble("Alarming:Hi:Limit", 1400);
}
// A copy of BatchName at the end, under another name.
void append(Project &p, const char *name)
{
    // A copy, not a reference: the append below may move the list that named() refers into.
    Variable added = named(p, "BatchName");
    added.name = QLatin1String(name);
    p.variables.append(added);
}

// The pattern that the README's line puts into .gitattributes has to match this name, or git would
// use its own diff and merge instead of the program's.
const char fileName[] = "plant.alarming.json";
} // namespace

// QTest::addColumn and QFETCH carry values by their meta-type, so each type of this program used
// as a column needs such a declaration.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(AppOptions::Tool)
Q_DECLARE_METATYPE(AppOptions::DiffFormat)

class ChangeControlTest : public QObject {
    Q_OBJECT

private:
    // Replaced by init() before each test and each data row, so no commit, branch or setting
    // carries over; the replaced folder is deleted with its object.
    std::unique_ptr<QTemporaryDir> repository;
    QString file;

    struct Result {
        // Stays -1 when the program could not start, ran too long or crashed, which sets those
        // cases apart from a real exit code.
        int status = -1;
        QString out;
        QString err;
    };

    // In the repository, with this build's program first on the PATH and no
    // configuration of the user's or the system's.
    Result run(const QString &program, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The modes that git and CI call must work without a display, so the child gets no display
        // settings.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // The README's configuration names the program without a path, so git finds it by
        // searching PATH. Standing first, this build wins over an installed copy.
        environment.insert(QStringLiteral("PATH"),
                           QFileInfo(QStringLiteral(ALARMING_HOST_EXECUTABLE)).absolutePath() +
                               QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        // Git looks for the user's .gitconfig under HOME. The repository's own configuration in
        // .git is still read, and that is where init() and the README's lines put their settings.
        environment.insert(QStringLiteral("HOME"), repository->path());
        environment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(environment);
        // Git and the README's shell lines act on the current folder, so >> .gitattributes lands
        // in the repository, and relative names such as fileName work.
        process.setWorkingDirectory(repository->path());
        process.start(program, arguments);
        Result result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    Result git(const QStringList &arguments) { return run(QStringLiteral("git"), arguments); }
    Result host(const QStringList &arguments)
    {
        return run(QStringLiteral(ALARMING_HOST_EXECUTABLE), arguments);
    }
    // For git commands that only prepare a test. A failed check marks the test as failed but
    // returns only from this helper, so the caller's next lines still run. Where a failure is an
    // expected outcome, as with a conflicting merge, use git() and look at the status.
    void mustGit(const QStringList &arguments)
    {
        const Result result = git(arguments);
        QVERIFY2(result.status == 0, qPrintable(arguments.join(' ') + ": " + result.err));
    }

    // The README's set-up lines, run as a user pastes them.
    void setUpAsTheReadmeSays()
    {
        QFile readme(QStringLiteral(ALARMING_README));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        QStringList lines;
        // Lines are picked by how they begin or end, so in the README each command has to stand on
        // one line without indentation.
        for (const QString &line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("git config diff.alarming")) ||
                line.startsWith(QLatin1String("git config merge.alarming")) ||
                line.endsWith(QLatin1String(">> .gitattributes")))
                lines.append(line);
        // Guards against a README whose wording changed: with a line no longer found, git would
        // quietly fall back to its own handling, and the tests would fail far from the cause.
        QVERIFY2(lines.filter(QStringLiteral(".gitattributes")).size() == 1 &&
                     lines.filter(QStringLiteral("textconv")).size() == 1 &&
                     lines.filter(QStringLiteral("merge.alarming.driver")).size() == 1,
                 qPrintable(lines.join('\n')));
        for (const QString &line : lines) {
            // Needs a shell, since the .gitattributes line uses a redirection.
            const Result result = run(QStringLiteral("sh"), {QStringLiteral("-c"), line});
            QVERIFY2(result.status == 0, qPrintable(line + ": " + result.err));
        }
    }

    // Changes the project the way the application does, by loading, changing and saving it over
    // the same path, and not by replacing text.
    void edit(Edit change, const QString &path)
    {
        Project project;
        QString error;
        QVERIFY2(ProjectFile::load(path, project, error), qPrintable(error));
        change(project);
        QVERIFY2(ProjectFile::save(path, project, error), qPrintable(error));
    }

    void commitOnBranch(const QString &branch, Edit change)
    {
        // Each branch starts from main whatever is checked out, so two of them have the sample's
        // commit as their common base. The new branch stays checked out afterwards.
        mustGit({"checkout", "-q", "-b", branch, "main"});
        edit(change, file);
        // Git refuses a commit without changes, so an edit that left the file as it was would fail
        // here.
        mustGit({"commit", "-q", "-am", branch});
    }

    std::int32_t priorityInFile()
    {
        Project project;
        QString error;
        if (!ProjectFile::load(file, project, error))
            return -1;
        return named(project, "TankLevel")
            .properties.intValue("Alarming:HiHi:Priority")
            .value_or(-1);
    }

private slots:
    void init()
    {
        repository = std::make_unique<QTemporaryDir>();
        QVERIFY(repository->isValid());
        file = repository->filePath(QLatin1String(fileName));
        // The branch is named outright because commitOnBranch() relies on main, whatever git's
        // default may be.
        mustGit({"init", "-q", "-b", "main"});
        // A commit needs a name and an address, and with HOME set to the repository none can come
        // from the user's configuration.
        mustGit({"config", "user.name", "Test"});
        mustGit({"config", "user.email", "test@example.org"});
        // Has to come before the add below, as these lines create .gitattributes.
        setUpAsTheReadmeSays();
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Written byte for byte and not through ProjectFile::save(), so the first commit holds the
        // sample in its own layout.
        out.write(SampleProject::builtIn());
        out.close();
        mustGit({"add", ".gitattributes", fileName});
        mustGit({"commit", "-q", "-m", "sample"});
    }

    void gitMerge_data()
    {
        QTest::addColumn<Edit>("ours");
        QTest::addColumn<Edit>("theirs");
        QTest::addColumn<Edit>("merged"); // applied to the first commit
        QTest::addColumn<QString>("conflict");
        // Each side changes one setting of a different variable, so the result must hold both.
        QTest::newRow("different alarms")
            << Edit(tankPriority950) << Edit(pumpLimit1400) << Edit([](Project &p) {
                   tankPriority950(p);
                   pumpLimit1400(p);
               })
            << QString();
        // Lines a merge of the text cannot tell apart.
        QTest::newRow("a variable added at the end by each") << Edit([](Project &p) {
            append(p, "Mixer");
        }) << Edit([](Project &p) { append(p, "Recipe"); }) << Edit([](Project &p) {
            // Ours' addition is expected before theirs'.
            append(p, "Mixer");
            append(p, "Recipe");
        }) << QString();
        // The merged project keeps ours' 950, and the message must give all three values: 900 from
        // the sample, 950 from ours and 800 from theirs.
        QTest::newRow("one setting differently")
            << Edit(tankPriority950) << Edit(tankPriority800) << Edit(tankPriority950)
            << "TankLevel: \"Alarming:HiHi:Priority\": base int 900, ours int 950, theirs int 800";
    }

    void gitMerge()
    {
        QFETCH(Edit, ours);
        QFETCH(Edit, theirs);
        QFETCH(Edit, merged);
        QFETCH(QString, conflict);
        Project expected;
        QString error;
        // Loaded while the file is still the sample of the first commit; after the branches below
        // it would already hold a change.
        QVERIFY(ProjectFile::load(file, expected, error));
        merged(expected);
        // The order decides the roles: the branch made last stays checked out and is ours, and the
        // merge then brings in the other one.
        commitOnBranch(QStringLiteral("theirs"), theirs);
        commitOnBranch(QStringLiteral("ours"), ours);
        const Result merge = git({"merge", "--no-edit", "theirs"});
        // Git ends with a status other than 0 when a conflict is left, so success is expected
        // exactly in the rows without conflict text.
        QCOMPARE(merge.status == 0, conflict.isEmpty());
        // A project whatever happened; where they disagree, with ours' value.
        Project project;
        // Even after a conflict the file must load. Git's usual conflict markers in the text would
        // make it unreadable as JSON.
        QVERIFY2(ProjectFile::load(file, project, error), qPrintable(error));
        QVERIFY(project == expected);
        // Ours' text stays: a change of theirs is its own lines.
        if (QByteArray(QTest::currentDataTag()) == "different alarms")
            QCOMPARE(git({"diff", "--numstat", "HEAD^1", "HEAD"}).out,
                     QStringLiteral("1\t1\t%1\n").arg(QLatin1String(fileName)));
        if (conflict.isEmpty())
            return;
        // Either stream will do, since the driver's message reaches the test through git.
        QVERIFY2(merge.err.contains(conflict) || merge.out.contains(conflict),
                 qPrintable(merge.out + merge.err));
        // UU marks a file changed on both sides and not yet resolved. Though it loads as a
        // project, git must still ask the user to decide.
        QVERIFY(git({"status", "--porcelain"}).out.startsWith(QStringLiteral("UU ")));
    }

    void gitDiffNamesTheSetting()
    {
        // Left uncommitted, so a plain git diff compares it with the committed sample.
        edit(tankPriority950, file);
        const Result diff = git({"diff"});
        QCOMPARE(diff.status, 0);
        // The expected lines are the program's description of a setting, not JSON, so they appear
        // only if git ran the configured text conversion. The line breaks around them make sure
        // that the old and the new value stand directly one after the other.
        QVERIFY2(diff.out.contains(QStringLiteral("\n-TankLevel: HI_HI: priority: 900\n+TankLevel: "
                                                  "HI_HI: priority: 950\n")),
                 qPrintable(diff.out));
    }

    void importChangesOneLine_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("the sample") << false;
        QTest::newRow("indented with tabs, Windows line ends") << true;
    }

    // One priority changed by an import is one line of the project changed.
    void importChangesOneLine()
    {
        QFETCH(bool, byHand);
        if (byHand) {
            QByteArray text = SampleProject::builtIn();
            // Four spaces become a tab and each line end becomes CR LF. An import that wrote the
            // file anew in its own layout would then change every line.
            text.replace("    ", "\t").replace("\n", "\r\n");
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text);
            out.close();
            // Committed first, so that the count below compares with this layout and not with the
            // sample's.
            mustGit({"commit", "-q", "-am", "by hand"});
        }
        const QString table = repository->filePath(QStringLiteral("alarms.csv"));
        QCOMPARE(host({"--export-alarms", file, table}).status, 0);
        QFile csv(table);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Splitting at the line feed alone leaves a carriage return, if there is one, at the end
        // of its row, so joining gives back the same bytes except for the edited row.
        QList<QByteArray> rows = csv.readAll().split('\n');
        csv.close();
        // The start of the row names the variable and the alarm level, so a 900 elsewhere in the
        // table stays. The commas keep a longer number such as 1900 from matching.
        for (QByteArray &row : rows)
            if (row.startsWith("TankLevel,Double,HiHi,"))
                row.replace(",900,", ",950,");
        QVERIFY(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        csv.write(rows.join('\n'));
        csv.close();
        const Result import = host({"--import-alarms", file, table});
        QVERIFY2(import.status == 0, qPrintable(import.err));
        // In numstat, 1 and 1 are the lines added and removed: one line replaced. The path after
        // -- limits the count to the project.
        QCOMPARE(git({"diff", "--numstat", "--", fileName}).out,
                 QStringLiteral("1\t1\t%1\n").arg(QLatin1String(fileName)));
    }

    void diffStatus_data()
    {
        QTest::addColumn<Edit>("change");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        // The exit code tells a script the outcome: 0 for equal, 1 for different, 2 when a project
        // cannot be read.
        QTest::newRow("equal") << Edit([](Project &) {}) << true << 0 << "";
        QTest::newRow("different")
            << Edit(tankPriority950) << true << 1 << "TankLevel: HI_HI: priority: 900 -> 950\n";
        QTest::newRow("unreadable") << Edit([](Project &) {}) << false << 2 << "";
    }

    void diffStatus()
    {
        QFETCH(Edit, change);
        QFETCH(bool, readable);
        const QString other = repository->filePath(QStringLiteral("other.alarming.json"));
        QVERIFY(QFile::copy(file, other));
        // Saves the copy anew even in the rows that change nothing, so "equal" is about the
        // projects' content.
        edit(change, other);
        if (!readable) {
            QFile broken(other);
            QVERIFY(broken.open(QIODevice::Append));
            // A second closing brace after the end of the document makes it invalid JSON.
            broken.write("}");
        }
        const Result result = host({"--diff", file, other});
        QTEST(result.status, "status");
        QTEST(result.out, "out");
        // A difference is a result, not an error: stderr stays empty for status 1 as well, and
        // only the unreadable file is told there.
        QCOMPARE(result.err.isEmpty(), readable);
    }

    // A merge that brings nothing new leaves ours' bytes as they were, even in
    // a layout of its own.
    void mergeOfNothingKeepsOursBytes()
    {
        QByteArray own = SampleProject::builtIn();
        // The bytes now differ from the base while the project is the same, so any rewriting of
        // ours would show.
        own.replace("    ", "\t");
        const QString ours = repository->filePath(QStringLiteral("ours.json"));
        QFile out(ours);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(own);
        out.close();
        // The order is base, ours, theirs, and the result goes into ours. With one file as both
        // base and theirs, there is nothing to bring in.
        const Result result = host({"--merge", file, ours, file});
        QCOMPARE(result.status, 0);
        QFile in(ours);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), own);
        // A project that cannot be read must give 2, so that git does not take the merge for done.
        QCOMPARE(host({"--merge", file, ours, repository->filePath(QStringLiteral("missing.json"))})
                     .status,
                 2);
    }

    // In the rows that are not valid, options() stops before it compares tool, projects and
    // format, so their values there only fill the columns.
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<AppOptions::Tool>("tool");
        QTest::addColumn<QStringList>("projects");
        QTest::addColumn<AppOptions::DiffFormat>("format");
        QTest::newRow("diff") << QStringList{"--diff", "a", "b"} << true << AppOptions::Tool::Diff
                              << QStringList{"a", "b"} << AppOptions::DiffFormat::Text;
        QTest::newRow("diff as html")
            << QStringList{"--diff", "a", "b", "--format", "html"} << true << AppOptions::Tool::Diff
            << QStringList{"a", "b"} << AppOptions::DiffFormat::Html;
        QTest::newRow("merge") << QStringList{"--merge", "o", "a", "b"} << true
                               << AppOptions::Tool::Merge << QStringList{"o", "a", "b"}
                               << AppOptions::DiffFormat::Text;
        // The list of projects stays empty here although a file is named: it is filled for --diff
        // and --merge.
        QTest::newRow("text") << QStringList{"--text", "p"} << true << AppOptions::Tool::Text
                              << QStringList() << AppOptions::DiffFormat::Text;
        QTest::newRow("diff of one")
            << QStringList{"--diff", "a"} << false << AppOptions::Tool::Diff << QStringList()
            << AppOptions::DiffFormat::Text;
        QTest::newRow("merge of two")
            << QStringList{"--merge", "a", "b"} << false << AppOptions::Tool::Merge << QStringList()
            << AppOptions::DiffFormat::Text;
        QTest::newRow("an unknown format")
            << QStringList{"--diff", "a", "b", "--format", "xml"} << false << AppOptions::Tool::Diff
            << QStringList() << AppOptions::DiffFormat::Text;
        // A format says how to write a diff, so it is refused with another mode.
        QTest::newRow("a format without --diff")
            << QStringList{"--check", "a", "--format", "csv"} << false << AppOptions::Tool::Check
            << QStringList() << AppOptions::DiffFormat::Text;
        QTest::newRow("two modes")
            << QStringList{"--diff", "--merge", "a", "b"} << false << AppOptions::Tool::Diff
            << QStringList() << AppOptions::DiffFormat::Text;
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        AppOptions options;
        QString error;
        // parse() takes the whole command line, so the program's name stands first, as in
        // QCoreApplication::arguments().
        QCOMPARE(AppOptions::parse(QStringList{"alarming-host"} + arguments, options, error),
                 valid);
        // There must be an error text exactly when the arguments are refused.
        QCOMPARE(error.isEmpty(), valid);
        if (!valid)
            return;
        QTEST(options.tool, "tool");
        QTEST(options.projects, "projects");
        QTEST(options.diffFormat, "format");
    }
};

// The test needs no window of its own, so it runs on a plain QCoreApplication and works on a
// machine without a display.
QTEST_GUILESS_MAIN(ChangeControlTest)
#include "ChangeControlTest.moc"
