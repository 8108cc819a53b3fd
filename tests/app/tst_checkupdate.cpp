/*
 * Runs the update check end to end against a catalogue on disk. A row's catalogue is written to
 * versions.xml in a temporary folder, the update server URL points at that folder, the production
 * fetch turns the file into a task result, and a dialog built from that result is read back label
 * by label. Program version, cloud flag and local content version come from process-wide
 * singletons, so they have to be set before the dialog is built. The last test shows the dialog
 * and clicks its buttons.
 */
#include "app/checkupdate.h"
#include "app/getprogramversions.h"
#include "core/base/programversion.h"
#include "core/base/taskresult.h"
#include "data/db/programinfo.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The published versions in the rows are chosen around this one: major 5 and build 120 are the
// parts that decide the outcome.
const QString ownVersion = QStringLiteral("5.2.0.120");
// Its "&" is escaped in the link's markup.
const QString downloadPage = QStringLiteral("https://download.example/get?os=mac&edition=1");

// Builds a catalogue in which only program 1 and database version 114 carry the row's values. The
// entries around them are decoys: reading the 113 range of 1 to 99 would accept content version
// 41, which the 35 to 40 range must reject.
QByteArray catalogue(const QString &published, int content, int maximum)
{
    // The two strings are filled in one pass, so a marker inside the first could not be replaced
    // by the second. The two numbers then take the lowest markers left, %3 before %4, which makes
    // the order of the calls matter. The page address is escaped because a bare "&" is not valid
    // XML.
    return QStringLiteral("<program_info>"
                          "<program id=\"2\"><current_version>9.9.9.999</current_version></program>"
                          "<program id=\"1\"><current_version>%1</current_version>"
                          "<url_update_mac>%2</url_update_mac>"
                          "<url_download>https://download.example/other</url_download></program>"
                          "<db_version version=\"113\" content=\"1\" content_upg_max=\"99\"/>"
                          "<db_version version=\"114\" content=\"%3\" content_upg_max=\"%4\"/>"
                          "</program_info>")
        .arg(published, downloadPage.toHtmlEscaped())
        .arg(content)
        .arg(maximum)
        .toUtf8();
}

// Looks a label up by object name at any depth. The name must exist in the dialog, as callers use
// the pointer at once.
QLabel *label(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name));
}

// Tells whether the widget would appear if the dialog were shown, so most tests never open a
// window. Plain isVisible() would be false for everything in an unshown dialog. A name that is not
// found counts as hidden.
bool shown(const QWidget &dialog, const char *name)
{
    const auto *widget = dialog.findChild<QWidget *>(QLatin1String(name));
    return widget && widget->isVisibleTo(&dialog);
}

} // namespace

// The update check: the catalogue fetched from the update server's folder,
// the program versions compared and the content range checked.
class TestCheckUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row, not just once per test function, so a row cannot
    // inherit the settings changed by the one before it.
    void init();
    void cleanupTestCase();
    void versions_data();
    void versions();
    void contentRange_data();
    void contentRange();
    void failedFetches_data();
    void failedFetches();
    void buttonsCloseTheDialog();

private:
    // Serves the catalogue from the update folder and fetches it.
    TTaskResult fetch(const QByteArray &bytes);

    // Plays the update server. The folder is removed together with the test object, and its one
    // catalogue file is rewritten by each fetch.
    QTemporaryDir m_folder;
};

void TestCheckUpdate::initTestCase()
{
    QVERIFY(m_folder.isValid());
    TProgramSettings *settings = TProgramSettings::instance();
    // Must agree with the id "1" entry in the catalogue and with the "missing program 1" message
    // expected below.
    settings->setApplication(1);
    // The folder's URL comes without a trailing slash, so one is added to make it the base that
    // the file name follows.
    settings->update_server_url =
        QUrl::fromLocalFile(m_folder.path()).toString() + QLatin1Char('/');
    // Fixes the running version, so that the expectations do not depend on the version the tests
    // are built with.
    TProgramVersion::instance()->parseVersion(ownVersion);
}

void TestCheckUpdate::init()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = false;
    // Equal to the content value the catalogues publish, which puts the default inside the
    // accepted range.
    settings->localContentVersion = 35;
}

void TestCheckUpdate::cleanupTestCase()
{
    TProgramVersion::destroyInstance();
    TProgramSettings::destroyInstances();
}

TTaskResult TestCheckUpdate::fetch(const QByteArray &bytes)
{
    // Opening for writing truncates the file, so a short catalogue leaves no tail of a longer
    // earlier one. An empty one passes the size check too, with 0 bytes written of 0.
    QFile file(m_folder.filePath(QStringLiteral("versions.xml")));
    // The QVERIFY macros return without a value and cannot be used in a function that returns a
    // result, so a failed write ends the run here.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the catalogue");
    // Flushes the buffered bytes to disk; the fetch opens the file by itself and could otherwise
    // read a partial catalogue.
    file.close();
    TTaskResult result;
    TGetProgramVersions::fetchProgramInfo(result, nullptr, QStringLiteral("Checking for updates"));
    return result;
}

void TestCheckUpdate::versions_data()
{
    // Each row streams its values in the order of these columns, and versions() fetches them by
    // the same names and types.
    QTest::addColumn<QString>("published");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("clickHere");
    // Shown: your version, current version, the link or problem label.
    QTest::addColumn<QList<bool>>("labels");

    const QString latest =
        QStringLiteral("You already have the latest version of Velmora installed.");
    const QString newer = QStringLiteral("A newer version of Velmora is available");
    const QString link = QStringLiteral(
        "Please <a href=\"https://download.example/get?os=mac&amp;edition=1\">click here</a> to "
        "download the update.");
    const QString problem = QStringLiteral("Problem checking for updates");
    // The hidden link label keeps its initial text.
    const QString untouched = QStringLiteral("Download instructions");
    const QString serverProblem = QStringLiteral(
        "There is a problem with the Velmora update server.  Please contact Korvel Software.");
    const QString cloudText = QStringLiteral("You are connected to a Cloud service.  Do not "
                                             "upgrade your Velmora software unless directed to "
                                             "by your teacher.");

    // Minor 3 and release 1 are ahead of 2 and 0, but build 119 is behind 120: within the same
    // major version the build alone decides. The next row is the reverse, with an older minor
    // number and build 121.
    QTest::newRow("later minor and release, earlier build")
        << "5.3.1.119" << false << latest << untouched << QList<bool>{true, false, false};
    QTest::newRow("later build") << "5.0.0.121" << false << newer << link
                                 << QList<bool>{true, true, true};
    // Build 200 is above 120, yet major 6 differs from 5, so no update is announced.
    QTest::newRow("other major version") << "6.0.0.200" << false << latest << untouched
                                         << QList<bool>{true, false, false};
    QTest::newRow("same version") << ownVersion << false << latest << untouched
                                  << QList<bool>{true, false, false};
    QTest::newRow("three parts") << "5.2.120" << false << problem
                                 << "Invalid current_version '5.2.120'"
                                 << QList<bool>{false, false, true};
    // The trailing dot still gives four parts, the last of them empty, so this passes the check on
    // the number of parts that "5.2.120" fails and is reported as a server problem instead. The
    // contact address is set on the link label although the label stays hidden.
    QTest::newRow("empty fourth part") << "5.2.0." << false << serverProblem
                                       << "https://www.korvel-software.com/contact/"
                                       << QList<bool>{true, false, false};
    QTest::newRow("build not a number") << "5.2.0.beta" << false << serverProblem
                                        << "https://www.korvel-software.com/contact/"
                                        << QList<bool>{true, false, false};
    QTest::newRow("cloud, newer") << "5.0.0.121" << true << cloudText << ""
                                  << QList<bool>{true, true, true};
    QTest::newRow("cloud, current") << ownVersion << true << cloudText << ""
                                    << QList<bool>{true, false, false};
}

void TestCheckUpdate::versions()
{
    QFETCH(QString, published);
    QFETCH(bool, cloud);
    QFETCH(QString, headline);
    QFETCH(QString, clickHere);
    QFETCH(QList<bool>, labels);

    TProgramSettings::instance()->databaseCloud = cloud;
    // Content updates exist: only a current, local program offers them.
    TProgramSettings::instance()->localContentVersion = 38;
    const TTaskResult fetched = fetch(catalogue(published, 35, 40));
    // Malformed versions such as "5.2.0.beta" must get through the fetch as well; judging the
    // version is left to the dialog.
    QVERIFY2(fetched.isOk(), qPrintable(fetched.fullText()));

    TCheckUpdate dialog(nullptr, fetched);
    QCOMPARE(dialog.objectName(), QStringLiteral("TCheckUpdate"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Check for updates"));
    QCOMPARE(label(dialog, "programAvailable")->text(), headline);
    QCOMPARE(label(dialog, "clickHere")->text(), clickHere);
    QCOMPARE(shown(dialog, "yourVersion"), labels.at(0));
    QCOMPARE(shown(dialog, "currentVersion"), labels.at(1));
    QCOMPARE(shown(dialog, "clickHere"), labels.at(2));
    if (labels.at(0)) {
        QCOMPARE(label(dialog, "yourVersion")->text(), QStringLiteral("Your version is 5.2.0.120"));
        QCOMPARE(label(dialog, "currentVersion")->text(),
                 QStringLiteral("Updated version is %1").arg(published));
    }
    // Local content 38 lies below the maximum of 40 in every row, so the headline alone settles
    // the offer. The cloud row with the same program version has another headline and therefore
    // expects none.
    const bool offered = headline.startsWith(QLatin1String("You already"));
    QCOMPARE(shown(dialog, "contentUpdateGroup"), offered);
    QCOMPARE(shown(dialog, "btnContentUpdate"), offered);
}

void TestCheckUpdate::contentRange_data()
{
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("problem");

    QTest::newRow("behind the maximum") << 38 << 35 << 40 << true << "";
    QTest::newRow("at the maximum") << 40 << 35 << 40 << false << "";
    // A maximum of 0 stands for no updates, and the local version then has to equal the content
    // value: 35 passes, while 36 in the next row is a mismatch although it is only one ahead.
    QTest::newRow("at the content, no updates") << 35 << 35 << 0 << false << "";
    QTest::newRow("past the content, no updates")
        << 36 << 35 << 0 << false
        << "Content version 36 does not match the range of 35 to 0 for database version 114.";
    QTest::newRow("below the content")
        << 34 << 35 << 40 << false
        << "Content version 34 does not match the range of 35 to 40 for database version 114.";
    // Both ends of the range belong to it: 40 is accepted above without an offer, and 41 is the
    // first value to be rejected.
    QTest::newRow("past the maximum")
        << 41 << 35 << 40 << false
        << "Content version 41 does not match the range of 35 to 40 for database version 114.";
}

void TestCheckUpdate::contentRange()
{
    QFETCH(int, local);
    QFETCH(int, content);
    QFETCH(int, maximum);
    QFETCH(bool, offered);
    QFETCH(QString, problem);

    TProgramSettings::instance()->localContentVersion = local;
    const TTaskResult fetched = fetch(catalogue(ownVersion, content, maximum));
    QVERIFY(fetched.isOk());
    TCheckUpdate dialog(nullptr, fetched);
    QCOMPARE(shown(dialog, "contentUpdateGroup"), offered);
    QCOMPARE(shown(dialog, "btnContentUpdate"), offered);
    // The program version is current in all these rows, so a content mismatch has to replace the
    // "latest version" headline, with its explanation in the link label.
    if (problem.isEmpty()) {
        QCOMPARE(dialog.evaluate(), QString());
        QCOMPARE(label(dialog, "programAvailable")->text(),
                 QStringLiteral("You already have the latest version of Velmora installed."));
    } else {
        QCOMPARE(label(dialog, "programAvailable")->text(),
                 QStringLiteral("Problem checking for updates"));
        QCOMPARE(label(dialog, "clickHere")->text(), problem);
        QVERIFY(shown(dialog, "clickHere"));
    }
}

void TestCheckUpdate::failedFetches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");

    const QString invalid = QStringLiteral("Returned xml is invalid or missing program_info tag.");
    QTest::newRow("empty") << QByteArray() << "Returned information is empty." << "";
    QTest::newRow("other root") << QByteArray("<programs/>") << invalid << "<programs/>";
    // The explicit length of 21 keeps the zero byte and "tail" in the array, which would otherwise
    // end at the zero. The expected detail is the 16 characters before it, read as Latin-1, so
    // that the byte 0xE9 survives although it is not valid UTF-8 here.
    QTest::newRow("not xml up to a zero byte")
        << QByteArray("<program_info>\xe9t\0tail", 21) << invalid
        << QString::fromLatin1("<program_info>\xe9t");
    QTest::newRow("no entry for this program")
        << QByteArray("<program_info><program id=\"2\"/></program_info>")
        << "Returned xml missing program 1." << "";
}

void TestCheckUpdate::failedFetches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, detail);

    const TTaskResult fetched = fetch(bytes);
    // Message, code and detail are compared where the fetch itself reports the failure. The dialog
    // checks below apply to each row, whichever of the two steps finds the problem.
    if (!fetched.isOk()) {
        QCOMPARE(fetched.message(), message);
        QCOMPARE(fetched.code(), int(TTaskResult::GeneralError));
        QCOMPARE(fetched.detail(), detail);
    }
    TCheckUpdate dialog(nullptr, fetched);
    QCOMPARE(label(dialog, "programAvailable")->text(),
             QStringLiteral("Problem checking for updates"));
    QCOMPARE(label(dialog, "clickHere")->text(), message);
    QVERIFY(shown(dialog, "clickHere"));
    QVERIFY(!shown(dialog, "yourVersion"));
    QVERIFY(!shown(dialog, "currentVersion"));
    QVERIFY(!shown(dialog, "btnContentUpdate"));
}

void TestCheckUpdate::buttonsCloseTheDialog()
{
    // 36 lies between 35 and 40, so the content button is offered and can be clicked.
    TProgramSettings::instance()->localContentVersion = 36;
    const TTaskResult fetched = fetch(catalogue(ownVersion, 35, 40));
    for (const char *name : {"btnOK", "btnContentUpdate"}) {
        // The dialog deletes itself after closing, so it lives on the heap, and the guarded
        // pointer turns null once it is gone.
        QPointer<TCheckUpdate> dialog = new TCheckUpdate(nullptr, fetched);
        QSignalSpy updateContent(dialog.data(), &TCheckUpdate::updateContent);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        // Closing happens within the click, while the deletion comes later; the dialog can still
        // be queried here.
        QVERIFY(!dialog->isVisible());
        // Only the content button may ask for the content update, and just once; the names are
        // compared as text, not as pointers.
        QCOMPARE(updateContent.count(), qstrcmp(name, "btnContentUpdate") == 0 ? 1 : 0);
        // Keeps the event loop running until the deferred deletion has taken place, before the
        // next button gets a dialog of its own.
        QTRY_VERIFY(dialog.isNull());
    }
}

// The test class is declared in a source file, so the moc output is included after it.
KORVEL_TEST_MAIN(TestCheckUpdate)
#include "tst_checkupdate.moc"
