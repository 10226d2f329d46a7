// A page's help request leads to the help pages shipped with the application,
// and never out of the help folder.

#include "host/app/AppPaths.h"
#include "host/app/HelpPages.h"

#include <QFileInfo>
#include <QtTest/QtTest>

using orv::host::app::AppPaths;
using orv::host::app::HelpPages;

// Runs HelpPages::resolve over a table of file and topic names against the build tree's help
// folder, and checks the status together with both output texts. resolve_data() fills the rows and
// QtTest calls resolve() once for each. The status enum is declared as a metatype so that it can
// be a column of that table and be fetched back by type.
Q_DECLARE_METATYPE(HelpPages::Status)

class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    void resolve_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<HelpPages::Status>("status");
        const QString topic = QStringLiteral("alarms_page.html");
        QTest::newRow("page help") << "quillet.chm" << topic << HelpPages::Found;
        QTest::newRow("mode help") << "brask.chm" << topic << HelpPages::Found;
        // The ending is matched without regard to case: this row finds a page just as
        // "quillet.chm" does.
        QTest::newRow("file in capitals") << "quillet.CHM" << topic << HelpPages::Found;
        QTest::newRow("no such file") << "other.chm" << topic << HelpPages::NoSuchFile;
        QTest::newRow("no such topic") << "quillet.chm" << "absent.html" << HelpPages::NoSuchTopic;
        // Each of these would reach an existing page if it were followed.
        QTest::newRow("topic climbs out")
            << "quillet.chm" << "../brask/alarms_page.html" << HelpPages::BadName;
        QTest::newRow("file climbs out") << "../help/quillet.chm" << topic << HelpPages::BadName;
        QTest::newRow("absolute topic")
            << "quillet.chm" << QFileInfo(AppPaths::buildTree().helpFolder +
                                          "/brask/alarms_page.html").absoluteFilePath()
            << HelpPages::BadName;
        // Without the .chm ending the name is refused as such, which is a different answer from a
        // well-formed name that has no file.
        QTest::newRow("not a help file") << "quillet" << topic << HelpPages::BadName;
        QTest::newRow("empty") << "" << "" << HelpPages::BadName;
    }

    void resolve()
    {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        QFETCH(HelpPages::Status, status);
        const HelpPages pages(AppPaths::buildTree().helpFolder);
        QString path;
        QString problem;
        QCOMPARE(pages.resolve(file, topic, path, problem), status);
        // One of the two outputs is filled and the other is empty, so a caller can tell from
        // either text how the request ended.
        if (status == HelpPages::Found) {
            QVERIFY(QFileInfo(path).isFile());
            QVERIFY(problem.isEmpty());
        } else {
            QVERIFY(path.isEmpty());
            QVERIFY(!problem.isEmpty());
        }
    }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
