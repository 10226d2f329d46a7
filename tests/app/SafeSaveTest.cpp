// Saving never reports a failure as success and never leaves less than the
// previous file: full disks, files that are not regular files, folders that
// cannot be written, writers that fail half-way. What a save reports as
// written is what is on disk.

#include "host/app/SafeSave.h"
#include "AppTesting.h"
#include "DiskFaults.h"
#include "host/app/ProjectFile.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace apptest;

// The tests save through ProjectFile::save or straight through SafeSave::save. Most failure tests
// check the same three things: the result is false, the message starts with the path, and the
// previous content or file kind is still there.
class SafeSaveTest : public QObject {
    Q_OBJECT

private:
    // Shared by several tests. Those that check a folder's exact content work in a subfolder or a
    // temporary folder of their own, since files of other tests would upset the list.
    QTemporaryDir dir;

    // Gives an equal project on each call, so a loaded one can be compared with a new call's
    // result.
    static Project smallProject()
    {
        Project project;
        Variable variable;
        variable.name = QStringLiteral("Tank");
        variable.properties.putString("Alarming:Hi:Name", "Tank high");
        project.variables.append(variable);
        return project;
    }

    // Only the named files: nothing half-written is left beside them.
    static void verifyFolderHolds(const QString &folder, const QStringList &names)
    {
        // Hidden and system entries are listed too, so a leftover with a leading dot, a pipe or a
        // dangling link would be seen. The list is sorted by name, and callers must pass their
        // names in that order. A mismatch returns only from this helper, but QtTest still records
        // the failure.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot,
                                        QDir::Name),
                 names);
    }

private slots:
    // Smaller than Qt's write buffer, so the only failing write is the last one.
    void fullFileSystemIsReported()
    {
        SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP("cannot mount a file system here; fileSizeLimitIsReported covers the fault");
        const QString path = disk.filePath(QStringLiteral("project.json"));
        writeAll(path, "previous");
        // Filled only after the previous file is written, which itself needs room. The filler is
        // why the folder check below expects two names.
        QVERIFY(disk.fill());

        QString error;
        QVERIFY2(!ProjectFile::save(path, smallProject(), error), "reported as saved");
        QVERIFY2(error.startsWith(path), qPrintable(error));
        // The old content must survive whole: neither cut short nor replaced by part of the new
        // text.
        QCOMPARE(readAll(path), QByteArray("previous"));
        verifyFolderHolds(disk.path(), {QStringLiteral("filler"), QStringLiteral("project.json")});
    }

    // The same fault, on any file system and without rights.
    void fileSizeLimitIsReported()
    {
        const QString folder = dir.filePath(QStringLiteral("limited"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/project.json");
        writeAll(path, "previous");
        QString error;
        // Starts as the failing value, so the test passes only if the save really returned false.
        bool saved = true;
        {
            // The limit lives only in this block. The previous file is written before it and the
            // checks run after it, so neither those nor QtTest's own output are affected.
            FileSizeLimit limit(16);
            QVERIFY(limit.isActive());
            saved = ProjectFile::save(path, smallProject(), error);
        }
        QVERIFY2(!saved, "reported as saved");
        QVERIFY2(error.startsWith(path), qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("previous"));
        verifyFolderHolds(folder, {QStringLiteral("project.json")});
    }

    void failingWriterKeepsThePreviousFile()
    {
        const QString folder = dir.filePath(QStringLiteral("writer"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/export.csv");
        writeAll(path, "previous");
        QString error;
        QVERIFY(!SafeSave::save(
            path,
            [](QIODevice &out, QString &problem) {
                // Some bytes are written before the writer gives up, so the test covers dropping a
                // new file that has already been started.
                out.write("half of it");
                problem = QStringLiteral("variable \"Tank\": no room for the rest");
                return false;
            },
            error));
        // The message must carry both the path, which the writer does not put in its text, and the
        // writer's own reason.
        QVERIFY2(error.startsWith(path) && error.contains(QStringLiteral("no room for the rest")),
                 qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("previous"));
        verifyFolderHolds(folder, {QStringLiteral("export.csv")});
    }

    void notARegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("character device") << "device";
        QTest::newRow("link to a named pipe") << "link to pipe";
    }

    void notARegularFileIsRefused()
    {
        QFETCH(QString, kind);
        const QString path = dir.filePath(QStringLiteral("special"));
        const QByteArray native = QFile::encodeName(path);
        // The rows share one path, so what the row before left is cleared first. remove() takes
        // away a pipe, a device or a link itself, and removeRecursively() then deals with a
        // folder, which remove() cannot.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
#ifdef Q_OS_UNIX
            // Used only by the row with a link, as the link's target.
            const QString pipe = dir.filePath(QStringLiteral("pipe"));
            if (kind == QLatin1String("device")) {
                // The device of /dev/null: writing it would be harmless.
                if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                    QSKIP("cannot make a device node here (not root)");
            } else if (kind == QLatin1String("pipe")) {
                // Opening a pipe for writing normally waits for a reader, and there is none here.
                // The save has to find out what the path is before it opens it, or the test would
                // hang.
                QCOMPARE(::mkfifo(native.constData(), 0600), 0);
            } else {
                // mkfifo fails when the name exists already, so an earlier pipe has to go first.
                QFile::remove(pipe);
                QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
                QVERIFY(QFile::link(pipe, path));
            }
#else
            QSKIP("special files are made here only on Unix");
#endif
        }

        QString error;
        QVERIFY2(!ProjectFile::save(path, smallProject(), error), "reported as saved");
        // The advice to choose another place is expected for each kind, next to the path.
        QVERIFY2(error.startsWith(path) && error.contains(QStringLiteral("Choose another")),
                 qPrintable(error));
        // QFileInfo follows links, so for a link this looks at the pipe behind it. Had the save
        // put a regular file in place of either, isFile() would be true.
        const QFileInfo after(path);
        QVERIFY2(after.exists() && !after.isFile(), "replaced by a file");
        // True only for the row "link to a named pipe": there the link itself must still be there,
        // and in the other rows no link may have appeared.
        QCOMPARE(after.isSymLink(), kind.startsWith(QLatin1String("link")));
    }

    void linkIsWrittenThrough_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("twoLinks");
        QTest::newRow("link to a file") << true << false;
        QTest::newRow("link to a link to a file") << true << true;
        // A dangling link: the save has to create the file the link names, in a folder that
        // exists, and not replace the link.
        QTest::newRow("link to a new file") << false << false;
    }

    void linkIsWrittenThrough()
    {
        QFETCH(bool, targetExists);
        QFETCH(bool, twoLinks);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("real/project.json"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("real"))));
        if (targetExists)
            writeAll(target, "previous");
        const QString link = folder.filePath(QStringLiteral("link.json"));
        const QString middle = folder.filePath(QStringLiteral("middle.json"));
        // With two links the chain is link.json, middle.json, real/project.json. A link may be
        // made before its target exists, so making middle.json second is fine.
        QVERIFY(QFile::link(twoLinks ? middle : target, link));
        if (twoLinks)
            QVERIFY(QFile::link(target, middle));

        QString error;
        FileStamp stamp;
        QVERIFY2(ProjectFile::save(link, smallProject(), error, &stamp), qPrintable(error));
        QVERIFY(QFileInfo(link).isSymLink());
        // symLinkTarget() is compared with the next step of the chain, not its end: with two links
        // link.json must still point to middle.json.
        QCOMPARE(QFileInfo(link).symLinkTarget(), twoLinks ? middle : target);
        Project loaded;
        // Loaded by the target's own path, which shows that the bytes reached the real file and
        // not just something readable through the link.
        QVERIFY2(ProjectFile::load(target, loaded, error), qPrintable(error));
        QVERIFY(loaded == smallProject());
        // The stamp handed back by the save has to describe the file behind the links.
        QVERIFY(stamp.sameContent(FileStamp::ofFile(target)));
    }

    void linkLoopIsRefused()
    {
        const QString a = dir.filePath(QStringLiteral("loop-a"));
        const QString b = dir.filePath(QStringLiteral("loop-b"));
        // QFile::link takes the target first and the new link second, so loop-a points to loop-b
        // and loop-b back to loop-a. Following them has no end, and the save must stop with an
        // error of its own.
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        QString error;
        QVERIFY(!SafeSave::save(a, QByteArray("text"), error));
        QVERIFY2(error.startsWith(a), qPrintable(error));
        // Neither link may have been replaced by a regular file on the way.
        QVERIFY(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
    }

    // Root writes where the mode bits say no: a read-only mount stops it too.
    void readOnlyFolderIsExplained()
    {
        // The first choice is a read-only mount. Where that cannot be had, an ordinary folder
        // without write permission takes its place, and that works only for a user other than
        // root.
        SmallFileSystem readOnly(SmallFileSystem::ReadOnly);
        QTemporaryDir plain;
        QString folder = readOnly.path();
        if (!readOnly.isMounted()) {
#ifdef Q_OS_UNIX
            if (::geteuid() == 0)
                QSKIP("root without a read-only mount: nothing here is read-only to it");
#endif
            folder = plain.path();
            // Read and execute let the folder be entered and listed, but no file can be created in
            // it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString path = folder + QStringLiteral("/project.json");
        QString error;
        QVERIFY2(!ProjectFile::save(path, smallProject(), error), "reported as saved");
        QVERIFY2(error.startsWith(path), qPrintable(error));
        // The message has to name the folder as well as the file, since the folder is what stops
        // the save.
        QVERIFY2(
            error.contains(QDir::toNativeSeparators(folder) + QStringLiteral(" cannot be written")),
            qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Choose another")), qPrintable(error));
        // Gives the write permission back so that the temporary folder can be removed. Its
        // permissions change only in the fallback, but setting them again does no harm otherwise.
        QFile::setPermissions(plain.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Another program's save in the time the new file is written: the guard
    // finds it just before the rename, and nothing is replaced.
    void changeDuringTheWriteIsNotReplaced_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("saved");
        QTest::newRow("renamed over") << "rename" << false;
        QTest::newRow("removed") << "remove" << false;
        // This row puts a new file with equal bytes in place, and the save must still go through:
        // a rewrite that changes no content does not count as a change.
        QTest::newRow("rewritten with the same bytes") << "same" << true;
    }

    void changeDuringTheWriteIsNotReplaced()
    {
        QFETCH(QString, change);
        QFETCH(bool, saved);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("project.json"));
        writeAll(path, "ours, as read");
        // Taken before the other program's change, as the state that the guard compares with.
        const FileStamp read = FileStamp::ofFile(path);
        // Runs inside the save, at the moment before the new file replaces the old one, and plays
        // the other program. It holds references to this function's variables, so it must not
        // outlive the call.
        SafeSave::setBeforeReplace([&](const QString &target) {
            if (change == QLatin1String("remove")) {
                QFile::remove(target);
                return;
            }
            // QSaveFile writes a temporary file and renames it over the target on commit(), so the
            // path then leads to a different file, not to the old one with new content.
            QSaveFile other(target);
            if (other.open(QIODevice::WriteOnly))
                other.write(change == QLatin1String("same") ? "ours, as read" : "theirs");
            other.commit();
        });
        // Passed by address, because the save also reports through it: changed says whether the
        // refusal came from another program's change.
        SafeSave::Guard guard{read};
        QString error;
        const bool done = SafeSave::save(path, QByteArray("new"), error, nullptr, &guard);
        // Cleared before the first check, because a failing QCOMPARE returns from the function at
        // once and would leave the hook set for the tests that follow.
        SafeSave::setBeforeReplace({});
        QCOMPARE(done, saved);
        QCOMPARE(guard.changed, !saved);
        if (saved) {
            QCOMPARE(readAll(path), QByteArray("new"));
        } else {
            QVERIFY2(error.startsWith(path), qPrintable(error));
            // A file the other program removed must stay removed: the refused save may not bring
            // it back.
            QCOMPARE(QFileInfo::exists(path), change != QLatin1String("remove"));
            if (change == QLatin1String("rename"))
                QCOMPARE(readAll(path), QByteArray("theirs"));
        }
        // Only project.json may remain, or nothing at all after the removal, so the refused save
        // has to clear away its own new file.
        verifyFolderHolds(folder.path(), QFileInfo::exists(path)
                                             ? QStringList{QStringLiteral("project.json")}
                                             : QStringList());
    }

    // What a killed save left beside its file goes with the next save of that
    // file; what a save still running holds, or what belongs to another
    // file or program, stays.
    void leftoversOfKilledSavesAreRemoved()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("project.json"));
        writeAll(path, "previous");
        // Each name misses in one way: it belongs to other.json, lacks the "saving-" part, has
        // something after the six characters, or is the right form but locked. Only
        // project.json.saving-Ab12Cd, written below, has the right form and no lock, so it alone
        // must go.
        const QStringList kept{QStringLiteral("other.json.saving-Ab12Cd"),
                               QStringLiteral("project.json.Ab12Cd"),
                               QStringLiteral("project.json.saving-Ab12Cd.json"),
                               QStringLiteral("project.json.saving-Held00")};
        for (const QString &name : kept + QStringList{QStringLiteral("project.json.saving-Ab12Cd")})
            writeAll(folder.filePath(name), "left");
        // A save in another process holds its new file locked until its rename.
        QFile running(folder.filePath(QStringLiteral("project.json.saving-Held00")));
        // Stays open to the end of the test, since closing it would release the lock.
        QVERIFY(running.open(QIODevice::ReadOnly));
        // A flock belongs to the open file and not to the process, so the save, opening the same
        // file again, meets the lock just as it would from another process. LOCK_NB makes the call
        // fail at once instead of waiting.
        QCOMPARE(::flock(running.handle(), LOCK_EX | LOCK_NB), 0);

        QString error;
        QVERIFY2(SafeSave::save(path, QByteArray("new"), error), qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("new"));
        QStringList expected = kept;
        expected << QStringLiteral("project.json");
        // Sorted because verifyFolderHolds compares in name order: project.json comes after
        // other.json's leftover and before the longer names that start with it.
        expected.sort();
        verifyFolderHolds(folder.path(), expected);
    }

    // The new file takes the place of the old one with its permissions.
    void permissionsAreKept()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("project.json"));
        writeAll(path, "previous");
        // Mode 0640. The group's read permission matters here: a temporary file normally gets
        // permissions for its owner alone, so a plain rename would lose it.
        const QFile::Permissions chosen = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, chosen));
        QString error;
        QVERIFY2(SafeSave::save(path, QByteArray("new"), error), qPrintable(error));
        // On Unix Qt also reports what the current user may do, in the User flags. They were not
        // part of the chosen set, so they are taken out before comparing.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), chosen);
    }

    void stampIsOfTheBytesOnDisk_data()
    {
        QTest::addColumn<QByteArray>("text");
        // No bytes at all is still a file that was written, so its stamp must not be null.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << QByteArray("{}\n");
        QTest::newRow("several blocks") << QByteArray(300000, 'x');
    }

    void stampIsOfTheBytesOnDisk()
    {
        QFETCH(QByteArray, text);
        const QString path = dir.filePath(QStringLiteral("stamped.json"));
        QString error;
        FileStamp streamed;
        // In pieces, as a large project is streamed.
        QVERIFY2(SafeSave::save(
                     path,
                     [&text](QIODevice &out, QString &) {
                         // 300000 bytes go out in 74 pieces: 73 of 4096 and a last one of 992,
                         // which mid() cuts at the end of the text. For the empty text the loop
                         // does not run, and the writer still reports success.
                         for (int at = 0; at < text.size(); at += 4096)
                             if (out.write(text.mid(at, 4096)) < 0)
                                 return false;
                         return true;
                     },
                     error, &streamed),
                 qPrintable(error));
        QCOMPARE(readAll(path), text);
        const FileStamp onDisk = FileStamp::ofFile(path);
        QVERIFY(!streamed.isNull());
        // The stamp made while streaming in pieces must equal the one made by reading the finished
        // file, whatever the size of the pieces.
        QVERIFY(streamed.sameContent(onDisk));
        QCOMPARE(streamed.size(), qint64(text.size()));
        // The time must be that of the file now at the path, so a time read before the last write
        // or taken from the clock would not do.
        QCOMPARE(streamed.modified(), onDisk.modified());

        FileStamp whole;
        // The same path is saved again, this time from one byte array and one byte longer. The new
        // stamp must differ from the streamed one and match the disk, so both ways of saving give
        // a stamp of what they wrote.
        QVERIFY(SafeSave::save(path, text + "!", error, &whole));
        QVERIFY(!whole.sameContent(streamed));
        QVERIFY(whole.sameContent(FileStamp::ofFile(path)));
    }
};

QTEST_MAIN(SafeSaveTest)
#include "SafeSaveTest.moc"
