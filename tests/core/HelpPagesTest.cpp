// A page's help request leads to the help pages shipped with the application,
// and never out of the help folder.

#include "host/app/core/runtime/HelpPages.h"
#include "host/app/core/runtime/AppPaths.h"
#include "host/app/core/runtime/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest/QtTest>

using orv::host::app::AppPaths;
using orv::host::app::HelpPages;
using orv::host::app::installTranslations;

// Asks HelpPages for pages of the built help folder and of a small temporary one, then checks the
// status, the path and the problem text that come back. Data functions fill tables that Qt Test
// feeds to the test of the same name, row by row; Status must be a metatype to travel in such a
// column. The page's language is not an argument of resolve: tests install translators on the
// application first and take them off again afterwards, since they would otherwise stay in force
// for whatever runs next.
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
        // Leads to alarms_page.html in the folder named like the file without its suffix, below a
        // language folder, such as en/quillet.
        QTest::newRow("page help") << "quillet.chm" << topic << HelpPages::Found;
        QTest::newRow("mode help") << "brask.chm" << topic << HelpPages::Found;
        // Case is ignored in the suffix; the base name keeps its usual spelling here.
        QTest::newRow("file in capitals") << "quillet.CHM" << topic << HelpPages::Found;
        // Well-formed names that lead nowhere have statuses of their own, apart from BadName, and
        // tell a missing file from a missing topic.
        QTest::newRow("no such file") << "other.chm" << topic << HelpPages::NoSuchFile;
        QTest::newRow("no such topic") << "quillet.chm"
                                       << "absent.html" << HelpPages::NoSuchTopic;
        // Each of these would reach an existing page if it were followed.
        QTest::newRow("topic climbs out") << "quillet.chm"
                                          << "../brask/alarms_page.html" << HelpPages::BadName;
        QTest::newRow("file climbs out") << "../help/quillet.chm" << topic << HelpPages::BadName;
        // Built from the real help folder so that the page exists wherever the tree lies; joining
        // an absolute path to a folder would otherwise discard the folder.
        QTest::newRow("absolute topic")
            << "quillet.chm"
            << QFileInfo(AppPaths::buildTree().helpFolder + "/en/brask/alarms_page.html")
                   .absoluteFilePath()
            << HelpPages::BadName;
        // A folder called quillet does exist, yet without the suffix the name is refused as
        // malformed rather than looked up.
        QTest::newRow("not a help file") << "quillet" << topic << HelpPages::BadName;
        QTest::newRow("empty") << ""
                               << "" << HelpPages::BadName;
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
        // Path and problem exclude each other: a caller gets either an existing file or a reason.
        if (status == HelpPages::Found) {
            QVERIFY(QFileInfo(path).isFile());
            QVERIFY(problem.isEmpty());
        } else {
            QVERIFY(path.isEmpty());
            QVERIFY(!problem.isEmpty());
        }
    }

    // One source serves both help files in both languages: each gets its own
    // language, and only the mode's help says it is the mode's.
    void languageAndModeOfThePage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("modeNote");
        QTest::newRow("English") << "en"
                                 << "quillet.chm"
                                 << "The Alarming page" << false;
        QTest::newRow("English, mode") << "en"
                                       << "brask.chm"
                                       << "The Alarming page" << true;
        QTest::newRow("German") << "de"
                                << "quillet.chm"
                                << "Die Seite \u201eAlarmierung\u201c" << false;
        QTest::newRow("German, mode") << "de"
                                      << "brask.chm"
                                      << "Die Seite \u201eAlarmierung\u201c" << true;
    }

    void languageAndModeOfThePage()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, heading);
        QFETCH(bool, modeNote);
        // This must come before resolve, which has no other way here to learn the language.
        installTranslations(QLocale(language), AppPaths::buildTree().translationFolder);
        QString path;
        QString problem;
        QCOMPARE(HelpPages(AppPaths::buildTree().helpFolder)
                     .resolve(file, QStringLiteral("alarms_page.html"), path, problem),
                 HelpPages::Found);
        // The path is settled by now, so the translators can go before the checks of the text,
        // which return from the function when they fail.
        removeTranslations();

        QFile page(path);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY2(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language)),
                 qPrintable(path));
        QVERIFY2(text.contains(QStringLiteral("<h1>\n%1\n</h1>").arg(heading)), qPrintable(text));
        // Compared in both directions: the mode's page must have the option, the other page must
        // lack it.
        QCOMPARE(text.contains(QStringLiteral("--mode")), modeNote);
        // Nothing of the source's markers or of the other language is left.
        QVERIFY(!text.contains(QStringLiteral("<!--")));
        // The German word must be in the German page and must not have slipped into the English
        // one.
        QCOMPARE(text.contains(QStringLiteral("Alarmierung")), language == QLatin1String("de"));
    }

    void helpWithoutTheLanguageIsEnglish()
    {
        // The built help folder has German pages, so the fallback needs a folder holding nothing
        // but an English one.
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("en/quillet"))));
        QFile english(folder.filePath(QStringLiteral("en/quillet/alarms_page.html")));
        // Opening for writing creates the file; it may stay empty because resolve has to find it,
        // not read it.
        QVERIFY(english.open(QIODevice::WriteOnly));
        english.close();
        installTranslations(QLocale(QLocale::German), AppPaths::buildTree().translationFolder);
        QString path;
        QString problem;
        // Kept in a variable instead of compared at once: a failing QCOMPARE would return before
        // the translators are removed.
        const HelpPages::Status status = HelpPages(folder.path())
                                             .resolve(QStringLiteral("quillet.chm"),
                                                      QStringLiteral("alarms_page.html"), path,
                                                      problem);
        removeTranslations();
        QCOMPARE(status, HelpPages::Found);
        QCOMPARE(path, QFileInfo(english).absoluteFilePath());
    }

private:
    static void removeTranslations()
    {
        // findChildren returns a list of its own, so deleting children during the loop does not
        // disturb it. A QTranslator takes itself off the application when destroyed.
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
            delete translator;
    }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
