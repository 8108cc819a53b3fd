/*
 * Runs the harmony generator's progress log against its possible sinks: lines kept in memory, a
 * text edit and one log file shared through free functions. The usual path is to open the file,
 * write through a THar_ProgressLog, close the file, then compare what each sink holds. The open
 * file is state outside any log object, so it has to be closed between tests. A temporary home
 * stands in for the user's folders, and its root doubles as the working folder to show where
 * relative names end up.
 */
#include "support/temporaryhome.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/harprogresslog.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A file that cannot be opened gives the text "<missing>", so a comparison can tell it from an
// existing but empty file, which gives an empty string.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The progress log's sinks and the shared log file, which lies in the
// program's data folder unless named with a full path.
class TestHarProgressLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sinks_data();
    void sinks();
    void fileInTheDataFolder_data();
    void fileInTheDataFolder();
    void appendOrTruncate();

private:
    TemporaryHome m_home;
    QString m_workingFolder;
};

void TestHarProgressLog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The working folder is the home's root; no log may appear there.
    m_workingFolder = m_home.path();
    QVERIFY(QDir::setCurrent(m_workingFolder));
}

void TestHarProgressLog::cleanup()
{
    // Qt Test calls this after each data row, even when a failed check left the test early, so a
    // log file still open cannot catch lines from the next row.
    closeProgressLogFile();
}

void TestHarProgressLog::sinks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("keepLines");
    QTest::addColumn<bool>("withEdit");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("disabled with every sink") << false << true << true << true;
    QTest::newRow("kept lines only") << true << true << false << false;
    QTest::newRow("text edit only") << true << false << true << false;
    QTest::newRow("file only") << true << false << false << true;
    QTest::newRow("no sink") << true << false << false << false;
}

void TestHarProgressLog::sinks()
{
    QFETCH(bool, enabled);
    QFETCH(bool, keepLines);
    QFETCH(bool, withEdit);
    QFETCH(bool, withFile);
    // The rows with a file share this path. Opening it with false empties it, so the later "file
    // only" row does not see leftovers.
    const QString path = QDir(m_home.path()).filePath(QStringLiteral("sinks.log"));
    if (withFile)
        QVERIFY(openProgressLogFile(path, false));
    QPlainTextEdit edit;
    THar_ProgressLog log;
    log.enabled = enabled;
    log.keepLines = keepLines;
    if (withEdit)
        log.textEdit = &edit;
    // The dash and the ü lie outside ASCII, so the file comparison also proves that the log writes
    // UTF-8, which fileText decodes.
    log.write(QStringLiteral("Generation OK — ü"));
    closeProgressLogFile();
    const QString line = QStringLiteral("Generation OK — ü");
    QCOMPARE(log.lines, enabled && keepLines ? QStringList{line} : QStringList());
    QCOMPARE(edit.toPlainText(), enabled && withEdit ? line : QString());
    // With the log disabled the file must still exist and be empty, since opening it created it;
    // "<missing>" would fail here.
    if (withFile)
        QCOMPARE(fileText(path), enabled ? line + QLatin1Char('\n') : QString());
    // A closed file takes nothing more.
    log.write(QStringLiteral("after"));
    if (withFile)
        QVERIFY(!fileText(path).contains(QLatin1String("after")));
}

void TestHarProgressLog::fileInTheDataFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // An empty name falls back to the default file name, while a relative one keeps its subfolder.
    // The test makes no logs folder itself, yet opening must succeed.
    QTest::newRow("no name") << "" << "harmony_progress.log";
    QTest::newRow("relative name") << "logs/run.log" << "logs/run.log";
}

void TestHarProgressLog::fileInTheDataFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QVERIFY(openProgressLogFile(name, false));
    const QString path = QDir(TProgramSettings::dataDir()).filePath(expected);
    QCOMPARE(progressLogFilePath(), path);
    QVERIFY(path.startsWith(m_home.dataHome()));
    THar_ProgressLog log;
    log.enabled = true;
    log.write(QStringLiteral("line"));
    closeProgressLogFile();
    QCOMPARE(fileText(path), QStringLiteral("line\n"));
    QVERIFY(!QFile::exists(QDir(m_workingFolder).filePath(expected)));
}

void TestHarProgressLog::appendOrTruncate()
{
    const QString path = QDir(m_home.path()).filePath(QStringLiteral("kept.log"));
    QVERIFY(!QFile::exists(path));
    // Append mode must also create a file that does not exist yet, here an empty one.
    QVERIFY(openProgressLogFile(path, true));
    closeProgressLogFile();
    QCOMPARE(fileText(path), QString());
    THar_ProgressLog log;
    log.enabled = true;
    QVERIFY(openProgressLogFile(path, true));
    log.write(QStringLiteral("one"));
    // Opened again without closing first: "one" must already be in the file and stay ahead of
    // "two".
    QVERIFY(openProgressLogFile(path, true));
    log.write(QStringLiteral("two"));
    closeProgressLogFile();
    QCOMPARE(fileText(path), QStringLiteral("one\ntwo\n"));
    QVERIFY(openProgressLogFile(path, false));
    closeProgressLogFile();
    QCOMPARE(fileText(path), QString());
    // No folder can be made under /proc, so opening fails and returns false. The write after it
    // still reaches the kept lines, which hold all three texts because truncating the file does
    // not touch them.
    QVERIFY(!openProgressLogFile(QStringLiteral("/proc/no-such-folder/x.log"), false));
    log.write(QStringLiteral("three"));
    QCOMPARE(log.lines, QStringList({"one", "two", "three"}));
}

KORVEL_TEST_MAIN(TestHarProgressLog)
#include "tst_harprogresslog.moc"
