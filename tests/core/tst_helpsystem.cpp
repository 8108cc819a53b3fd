/*
 * Runs the shared help system against a shell script in place of the viewer and reads what reached
 * it from two files the script writes. Before each test and each data row, init() restores the
 * settings, selects the English collection and deletes both files, so nothing carries over from an
 * earlier viewer. The script is a separate process, so expected commands are awaited with a
 * timeout, and its starts are counted only after a command has arrived or where none may come. The
 * tests of collection names and of the cache send no request and compare paths and files instead.
 */
#include "core/helpsystem.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/qttool.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The help system drives a stand-in for the help viewer: a script that
// records its arguments and everything written to its standard input.
// The stand-in viewer is a separate process; on a busy machine it may take
// a while to pass a command on.
static const int ViewerTimeout = 30000;

// The help system and the program settings are shared instances, so a change made by one test
// lasts until init() sets it back. The viewer cache is not reset; the cache tests write the files
// they need themselves.
class TestHelpSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void addresses_data();
    void addresses();
    void oneViewerForTwoRequests();
    void languageSwitchRestartsTheViewer();
    void notAvailable_data();
    void notAvailable();
    void collections_data();
    void collections();
    void viewerCacheIsCleared();
    void cacheClearingStaysInsideItsFolder_data();
    void cacheClearingStaysInsideItsFolder();
    void viewerThatDoesNotStart();

private:
    // The commands received since init(), without their closing zero bytes; empty until the first
    // arrives.
    QList<QByteArray> commands() const;
    QList<QStringList> starts() const;

    QTemporaryDir m_folder;
    // Path of the script. Its folder also receives starts.txt and stdin.bin.
    QString m_viewer;
};

void TestHelpSystem::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Moves the viewer cache into the temporary folder. Without it the cache tests would write to,
    // and clear, the cache of the user who runs them.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));

    m_viewer = m_folder.filePath(QStringLiteral("viewer/Assistant"));
    // The script finds its folder from its own path and puts both records there. It appends its
    // arguments, one to a line, and a closing "---", then exec turns the shell into cat, so the
    // process that was started is itself the one reading the commands. Appending keeps the record
    // of a first viewer when a second one starts, which the language switch test counts on.
    QVERIFY(writeTestFile(m_viewer,
                          "#!/bin/sh\n"
                          "dir=$(dirname \"$0\")\n"
                          "printf '%s\\n' \"$@\" --- >> \"$dir/starts.txt\"\n"
                          "exec cat >> \"$dir/stdin.bin\"\n",
                          nullptr));
    // The owner's execute permission is what allows the script to be started like a program.
    QVERIFY(QFile::setPermissions(m_viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // The default, a viewer beside the running executable, has to be checked before the next
    // statement replaces it.
    QCOMPARE(THelpSystem::instance()->viewerProgram(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/Assistant"));
    THelpSystem::instance()->setViewerProgram(m_viewer);
    TProgramSettings::instance()->setApplication(1);
}

void TestHelpSystem::init()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CURRENT = QStringLiteral("en_US");
    settings->databaseCloud = true;
    // A fresh entry also drops the show_help value that a row of notAvailable() may have left
    // behind.
    settings->currentCloudProgram = TCloudProgramEntry();
    settings->currentCloudProgram.programId = 1;
    // A fresh collection stops any running viewer.
    THelpSystem::instance()->setCollection(QStringLiteral("Velmora"), QStringLiteral("en_US"));
    // The records are deleted only once the viewer is stopped: a script still starting up could
    // create them again, and its lines would count for the next test.
    QFile::remove(m_folder.filePath(QStringLiteral("viewer/starts.txt")));
    QFile::remove(m_folder.filePath(QStringLiteral("viewer/stdin.bin")));
}

void TestHelpSystem::cleanupTestCase()
{
    // Ends the help system while the script and its folder still exist, since m_folder is removed
    // only with the test object.
    THelpSystem::destroyInstance();
}

// Reads the record afresh at each call, so it can be polled. A command caught half written comes
// back as one entry marked "unterminated", which matches no expected command and shows up in the
// failure message if the rest never comes.
QList<QByteArray> TestHelpSystem::commands() const
{
    QFile file(m_folder.filePath(QStringLiteral("viewer/stdin.bin")));
    // There is no file until the viewer has started. That is a normal state while waiting, not an
    // error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // The stand-in creates the file before anything reaches it.
    if (bytes.isEmpty())
        return {};
    // Every command ends with a zero byte.
    if (!bytes.endsWith('\0'))
        return {"unterminated: " + bytes};
    // Without this the split would add an empty entry: two commands, each with its zero byte,
    // would come back as three.
    bytes.chop(1);
    return bytes.split('\0');
}

// Only a "---" line completes a start. Arguments after the last one are dropped, so a start still
// being written does not count.
QList<QStringList> TestHelpSystem::starts() const
{
    QFile file(m_folder.filePath(QStringLiteral("viewer/starts.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> result;
    QStringList arguments;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line == "---") {
            result << arguments;
            arguments.clear();
        } else if (!line.isEmpty()) {
            // Empty lines are passed over, among them the piece that the split leaves after the
            // final line break. An empty argument would therefore not be seen.
            arguments << QString::fromUtf8(line);
        }
    }
    return result;
}

void TestHelpSystem::addresses_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("address");

    // An empty base in the table means the namespace of the current collection, which is the one
    // in this address.
    const QString doc = QStringLiteral("qthelp://net.velmora.Velmora.5/doc");
    QTest::newRow("page without slash") << "page" << "general/tech_support.html" << ""
                                        << doc + "/general/tech_support.html";
    // With or without a leading slash in the request, the address has exactly one after "doc".
    QTest::newRow("page with slash") << "page" << "/index.html" << "" << doc + "/index.html";
    // A base given by the caller takes the place of the collection's own namespace.
    QTest::newRow("other base") << "page" << "/index.html" << "org.example.Other.2"
                                << "qthelp://org.example.Other.2/doc/index.html";
    QTest::newRow("topic in lower case") << "topic" << "V_IntCom" << ""
                                         << doc + "/topics/v_intcom.html";
    QTest::newRow("drill of a topic") << "drill" << "V_IntCom" << ""
                                      << doc + "/topics/v_intcom_d.html";
    // "generic" stands where a topic code would and gets the same ending: topics/generic_d.html.
    QTest::newRow("drill without a topic") << "drill" << "generic" << ""
                                           << doc + "/topics/generic_d.html";
}

void TestHelpSystem::addresses()
{
    QFETCH(QString, request);
    QFETCH(QString, argument);
    QFETCH(QString, base);
    QFETCH(QString, address);

    THelpSystem *help = THelpSystem::instance();
    if (request == QLatin1String("page"))
        help->showPage(argument, base);
    else if (request == QLatin1String("topic"))
        help->showTopicHelp(argument);
    else
        help->showTopicDrillHelp(argument);

    // Both instructions travel as one command, joined by a semicolon. The whole list is compared,
    // so a second command would fail the row as well. The macro calls commands() again at each
    // attempt until the time is up.
    const QByteArray command = "hide index;setSource " + address.toUtf8();
    QTRY_COMPARE_WITH_TIMEOUT(commands(), QList<QByteArray>{command}, ViewerTimeout);
}

void TestHelpSystem::oneViewerForTwoRequests()
{
    THelpSystem *help = THelpSystem::instance();
    help->showPage(QStringLiteral("/index.html"));
    // Sent without waiting for the first, so the viewer may still be starting. Neither request may
    // get lost or start a viewer of its own.
    help->showPage(QStringLiteral("general/tech_support.html"));

    QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 2, ViewerTimeout);
    // The script writes its arguments before it reads any input, so the record of starts is
    // complete once the commands are there.
    QCOMPARE(starts().size(), 1);
    QCOMPARE(starts().first(), (QStringList{"-enableRemoteControl", "-collectionFile",
                                            help->collectionFile()}));
}

void TestHelpSystem::languageSwitchRestartsTheViewer()
{
    THelpSystem *help = THelpSystem::instance();
    help->showPage(QStringLiteral("/index.html"));
    // The first command has to arrive before the collection changes. A viewer stopped too early
    // might not have recorded it, and the count of two below would not be reached.
    QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 1, ViewerTimeout);

    help->setCollection(QStringLiteral("Velmora"), QStringLiteral("fr_FR"));
    help->showPage(QStringLiteral("/index.html"));
    // Two, because the second viewer appends to the file of the first.
    QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 2, ViewerTimeout);
    QCOMPARE(starts().size(), 2);
}

void TestHelpSystem::notAvailable_data()
{
    // A false show_help withholds help only for a listed program of a cloud database: program 1
    // gets none, while program -1, or program 1 without the cloud, still does. A Chinese language
    // code rules help out even where show_help is true.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("showHelp");
    QTest::addColumn<bool>("available");

    QTest::newRow("Chinese") << "zh_CN" << true << 1 << true << false;
    QTest::newRow("Chinese script") << "zh_Hans_CN" << true << 1 << true << false;
    QTest::newRow("upper-case code is not Chinese") << "ZH_CN" << true << 1 << true << true;
    QTest::newRow("login withholds help") << "en_US" << true << 1 << false << false;
    QTest::newRow("login lists no entry") << "en_US" << true << -1 << false << true;
    QTest::newRow("no cloud") << "en_US" << false << 1 << false << true;
}

void TestHelpSystem::notAvailable()
{
    QFETCH(QString, language);
    QFETCH(bool, cloud);
    QFETCH(int, program);
    QFETCH(bool, showHelp);
    QFETCH(bool, available);

    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CURRENT = language;
    settings->databaseCloud = cloud;
    settings->currentCloudProgram.programId = program;
    settings->currentCloudProgram.show_help = showHelp;

    THelpSystem *help = THelpSystem::instance();
    QCOMPARE(settings->helpAllowed(), available);
    // The collection is installed: forms show their help buttons exactly
    // when help is allowed.
    QCOMPARE(settings->showHelp(), available);
    // Has to exist before the request, so that a box shown during the call is recorded.
    TMessageBoxRecorder boxes;
    help->showTopicHelp(QStringLiteral("V_INTREC"));
    if (available) {
        // The command is awaited first; only then does a count of zero boxes say that the request
        // went through without a warning.
        QTRY_COMPARE_WITH_TIMEOUT(commands().size(), 1, ViewerTimeout);
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Show Help"));
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Help not presently available.  Please contact Velmora.<br>"
                            "<a href=\"https://www.velmora.net\">www.velmora.net</a>"));
    // That nothing happens cannot be awaited, so a viewer started by mistake gets 100 milliseconds
    // to leave a trace.
    QTest::qWait(100);
    QVERIFY(starts().isEmpty());
    QVERIFY(commands().isEmpty());
}

void TestHelpSystem::collections_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("helpNamespace");

    // The application name is in lower case in the file name but keeps its capitals in the
    // namespace, which is the same for each language.
    QTest::newRow("English") << "Velmora" << "en_US" << "velmora5-en_US.qhc"
                             << "net.velmora.Velmora.5";
    QTest::newRow("German") << "Velmora" << "de_DE" << "velmora5-de_DE.qhc"
                            << "net.velmora.Velmora.5";
    QTest::newRow("French") << "Velmora" << "fr_FR" << "velmora5-fr_FR.qhc"
                            << "net.velmora.Velmora.5";
    QTest::newRow("no Spanish collection") << "Velmora" << "es_ES" << "velmora5-en_US.qhc"
                                           << "net.velmora.Velmora.5";
    // A code that is no language must not find its way into the path; the English file is chosen
    // instead.
    QTest::newRow("malformed code") << "Velmora" << "../../x" << "velmora5-en_US.qhc"
                                    << "net.velmora.Velmora.5";
    QTest::newRow("no English one either") << "KorvelAdmin" << "de_DE"
                                           << "korveladmin5-en_US.qhc"
                                           << "net.velmora.KorvelAdmin.5";
}

void TestHelpSystem::collections()
{
    QFETCH(QString, application);
    QFETCH(QString, language);
    QFETCH(QString, fileName);
    QFETCH(QString, helpNamespace);

    THelpSystem *help = THelpSystem::instance();
    help->setCollection(application, language);
    // Only the path is compared. Whether the file exists is not asked, which the KorvelAdmin row
    // depends on.
    QCOMPARE(help->collectionFile(), resourcesFolder() + QLatin1Char('/') + fileName);
    QCOMPARE(help->helpNamespace(), helpNamespace);
}

void TestHelpSystem::viewerCacheIsCleared()
{
    const QString cache = THelpSystem::viewerCacheFolder();
    // Confirms that the cache lies in the temporary folder before anything in it is cleared. The
    // closing slash matters, as file names are appended directly.
    QCOMPARE(cache, m_folder.filePath(QStringLiteral("data/QtProject/Assistant/")));
    // Two collections are laid out, each with its copy and with an index folder named after it
    // with a leading dot. Only those of velmora5-en_US may be cleared.
    QVERIFY(writeTestFile(cache + QStringLiteral("velmora5-en_US.qhc"), "x", nullptr));
    QVERIFY(writeTestFile(cache + QStringLiteral(".velmora5-en_US/fts/index"), "x", nullptr));
    QVERIFY(writeTestFile(cache + QStringLiteral("other5-en_US.qhc"), "x", nullptr));
    QVERIFY(writeTestFile(cache + QStringLiteral(".other5-en_US/fts/index"), "x", nullptr));

    // Spanish has no collection of its own: the English one is handed over.
    THelpSystem::instance()->setCollection(QStringLiteral("Velmora"), QStringLiteral("es_ES"));
    QVERIFY(!QFile::exists(cache + QStringLiteral("velmora5-en_US.qhc")));
    // The index folder itself stays and only its contents go, while the copied collection file is
    // deleted.
    QVERIFY(QFileInfo(cache + QStringLiteral(".velmora5-en_US")).isDir());
    // Hidden entries are listed too, so a leftover dot file would be noticed.
    QVERIFY(QDir(cache + QStringLiteral(".velmora5-en_US"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty());
    QVERIFY(QFile::exists(cache + QStringLiteral("other5-en_US.qhc")));
    QVERIFY(QFile::exists(cache + QStringLiteral(".other5-en_US/fts/index")));
}

void TestHelpSystem::cacheClearingStaysInsideItsFolder_data()
{
    QTest::addColumn<QString>("collection");
    QTest::addColumn<bool>("linkedIndex");

    // The base name of ".qhc" is empty, so an index folder named by a dot and the base name would
    // be "." alone, the cache folder itself. Clearing that would take keep.qhc with it.
    QTest::newRow("collection without base name") << "/elsewhere/.qhc" << false;
    // Here the index folder is a link. Emptying it by following the link would delete files
    // outside the cache.
    QTest::newRow("index folder linked elsewhere") << "/elsewhere/linked5-en_US.qhc" << true;
}

void TestHelpSystem::cacheClearingStaysInsideItsFolder()
{
    QFETCH(QString, collection);
    QFETCH(bool, linkedIndex);

    const QString cache = THelpSystem::viewerCacheFolder();
    QVERIFY(writeTestFile(cache + QStringLiteral("keep.qhc"), "x", nullptr));
    const QString outside = m_folder.filePath(QStringLiteral("outside"));
    QVERIFY(writeTestFile(outside + QStringLiteral("/precious"), "x", nullptr));
    if (linkedIndex) {
        // QFile::link does not replace an existing entry, so a link left from before would make
        // the next line fail.
        QFile::remove(cache + QStringLiteral(".linked5-en_US"));
        QVERIFY(QFile::link(outside, cache + QStringLiteral(".linked5-en_US")));
    }

    // The path is taken as given, so the collection under /elsewhere need not exist.
    THelpSystem::instance()->setCollectionFile(collection);
    QCOMPARE(THelpSystem::instance()->collectionFile(), collection);
    QVERIFY(QFile::exists(cache + QStringLiteral("keep.qhc")));
    QVERIFY(QFile::exists(outside + QStringLiteral("/precious")));
}

// The user asked for help and must learn why none comes.
void TestHelpSystem::viewerThatDoesNotStart()
{
    THelpSystem *help = THelpSystem::instance();
    const QString missing = m_folder.filePath(QStringLiteral("no/such/Assistant"));
    help->setViewerProgram(missing);
    // Has to be announced before the request. QtTest also fails the test if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not start Qt Assistant from"));
    TMessageBoxRecorder boxes;
    help->showPage(QStringLiteral("/index.html"));
    // Put back before the first check, because a failing check leaves the function at once and the
    // shared help system would keep the missing path.
    help->setViewerProgram(m_viewer);
    QVERIFY(starts().isEmpty());

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Show Help"));
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    const QStringList lines = boxes.last().text.split(QLatin1Char('\n'));
    // The first line names the program that was tried, the second gives the system's reason,
    // expected here in its English wording.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(),
             QStringLiteral("Help System.  Could not start Qt Assistant from %1.").arg(missing));
    QVERIFY2(lines.last().contains(QLatin1String("No such file or directory")),
             qPrintable(lines.last()));
}

KORVEL_TEST_MAIN(TestHelpSystem)
#include "tst_helpsystem.moc"
