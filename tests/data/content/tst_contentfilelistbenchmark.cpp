#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/timelimits.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class TestContentFileListBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readBenchmark();

private:
    SeedDatabase m_seed;
};

void TestContentFileListBenchmark::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    QCOMPARE(m_seed.clearStarterLibrary(), QString());
    TProgramSettings::instance()->databaseCloud = false;
    QCOMPARE(m_seed.exec("execute block as declare f integer = 1000001; declare e integer = 1000001; "
         "declare x integer; begin while (f <= 1005000) do begin "
         "insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, COMPOSER_NUM, UUID, "
         "EDITABLE, SIZE_KB) values (:f, 'piece ' || :f || '.wav', mod(:f, 5), "
         "nullif(mod(:f, 56), 0), '{00000000-0000-0000-0000-' || lpad(:f, 12, '0') || '}', 1, "
         "300); x = 0; while (x < 3) do begin insert into C_CONTENT_EXTRACT (FILE_NUM, "
         "EXTRACT_NUM, EXTRACT_NAME, EXTRACT_DESC, TAGS, IS_DEFAULT, START_POS, END_POS, "
         "META_INFO) values (:f, :e, 'Extract ' || :e, 'A passage to listen to', 'listening, "
         "strings', iif(:x = 0, 1, 0), :x * 1000, :x * 1000 + 30000, '<?xml version=\"1.0\"?>"
         "<ContentExtractMetaInfo version=\"1\"><MetaItem type=\"0\">3</MetaItem><MetaItem "
         "type=\"3\">Alternative ' || :e || '</MetaItem><MetaItem type=\"9\">Quartet"
         "</MetaItem></ContentExtractMetaInfo>'); e = e + 1; x = x + 1; end f = f + 1; end end"),
             QString());
}

void TestContentFileListBenchmark::cleanupTestCase()
{
    contentFiles().clearAll();
    composers().clear();
}

// A school library as the login reads it: 5,000 files of the seed's
// composers with three extracts each, all with meta information. The read
// must take at most a second in a build without sanitizers (they multiply
// the cost of every allocation); the time the engine's own command-line
// tool takes for the same two statements is reported beside it, and on a
// machine where that alone exceeds the second it sets the bound.
void TestContentFileListBenchmark::readBenchmark()
{
    TTaskResult result;
    QVERIFY(composers().load(result, m_seed.database()));

    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("read.sql"));
    {
        QFile out(script);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("SELECT * FROM C_CONTENT_FILE  order by FILE_NUM;\n"
                  "SELECT * FROM C_CONTENT_EXTRACT  order by FILE_NUM, IS_DEFAULT DESC, "
                  "EXTRACT_NUM;\n");
    }

    // The read and the tool take turns, and the best of each counts: a
    // single run of either is at the mercy of whatever else the machine
    // does at that moment.
    const int rounds = 3;
    qint64 fastest = std::numeric_limits<qint64>::max();
    qint64 toolFastest = std::numeric_limits<qint64>::max();
    QString toolError;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        QVERIFY2(contentFiles().read(result, m_seed.database()), qPrintable(result.fullText()));
        fastest = qMin(fastest, timer.elapsed());
        QCOMPARE(contentFiles().count(), 5000);
        QCOMPARE(contentFiles().findExtract(1015000)->metaItem(9), QStringLiteral("Quartet"));

        QSqlDatabase database = m_seed.database();
        const QString file = database.databaseName();
        database.close();
        QProcess isql;
        isql.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer toolTimer;
        toolTimer.start();
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"),
                                               QStringLiteral("SYSDBA"), QStringLiteral("-i"),
                                               script, file});
        if (isql.waitForFinished(60000) && isql.exitCode() == 0)
            toolFastest = qMin(toolFastest, toolTimer.elapsed());
        else
            toolError = QString::fromLocal8Bit(isql.readAllStandardError());
        QVERIFY(database.open());
    }
    const bool toolRan = toolError.isEmpty();
    qInfo("Reading 5000 files and 15000 extracts: %lld ms; isql-fb on the same statements: %s "
          "(best of %d)",
          fastest, toolRan ? qPrintable(QStringLiteral("%1 ms").arg(toolFastest))
                           : qPrintable(toolError),
          rounds);
    // Where the engine alone needs longer for the two statements than the
    // second the read may take, the read may take three times the tool's.
    const qint64 maxReadMs = 1000;
    const qint64 toolFactor = 3;
    const qint64 bound = toolRan ? qMax(maxReadMs, toolFactor * toolFastest) : maxReadMs;
    if (timeLimitsHold)
        QVERIFY2(fastest <= bound,
                 qPrintable(QStringLiteral("%1 ms, bound %2 ms").arg(fastest).arg(bound)));
}

KORVEL_TEST_GUILESS_MAIN(TestContentFileListBenchmark)
#include "tst_contentfilelistbenchmark.moc"
