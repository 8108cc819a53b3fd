#include "server/cloudanswer.h"
#include "server/servicelog.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

class TestServiceLog : public QObject
{
    Q_OBJECT

private slots:
    // Only the file's own name is left, never a placeholder.
    void filePathsAreHidden_data();
    void filePathsAreHidden();
    void logIsPrivateAndAppends();
    void errorAnswersHideFilePaths();
};

void TestServiceLog::filePathsAreHidden_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("engine message")
        << QStringLiteral("I/O error during \"open\" operation for file "
                          "\"/home/ann/.local/share/Korvel Software/x.fdb\"")
        << QStringLiteral("I/O error during \"open\" operation for file \"x.fdb\"");
    QTest::newRow("unquoted") << QStringLiteral("cannot open /srv/schools/DEMO/school.fdb now")
                              << QStringLiteral("cannot open school.fdb now");
    QTest::newRow("at the start") << QStringLiteral("/tmp/a.fdb: locked")
                                  << QStringLiteral("a.fdb: locked");
    QTest::newRow("in brackets") << QStringLiteral("file (/var/lib/a.fdb)")
                                 << QStringLiteral("file (a.fdb)");
    QTest::newRow("option value") << QStringLiteral("lock=/run/user/1000/fb")
                                  << QStringLiteral("lock=fb");
    QTest::newRow("folder") << QStringLiteral("cannot enter /srv/velmora/")
                            << QStringLiteral("cannot enter velmora");
    QTest::newRow("root") << QStringLiteral("cannot write / now")
                          << QStringLiteral("cannot write / now");
    QTest::newRow("two paths") << QStringLiteral("\"/a/b.fdb\" and /c/d.fdb")
                               << QStringLiteral("\"b.fdb\" and d.fdb");
    QTest::newRow("no path") << QStringLiteral("start DEMO anna: refused with 12")
                             << QStringLiteral("start DEMO anna: refused with 12");
    QTest::newRow("fraction") << QStringLiteral("1/2 done") << QStringLiteral("1/2 done");
}

void TestServiceLog::filePathsAreHidden()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TServiceLog::withoutFilePaths(text), expected);
}

void TestServiceLog::logIsPrivateAndAppends()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("service.log"));
    TServiceLog(path).write(QStringLiteral("first /tmp/x"));
    TServiceLog(path).write(QStringLiteral("second"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith(" first x"));
    QVERIFY(lines.at(1).endsWith(" second"));
    QCOMPARE(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser
                                    | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Every error the service answers, whichever operation made it.
void TestServiceLog::errorAnswersHideFilePaths()
{
    const TCloudAnswer answer = TCloudAnswer::error(
        19, QStringLiteral("conversion error from string \"/srv/velmora/schools/DEMO/school.fdb\""));
    QVERIFY2(!answer.body.contains("/srv"), answer.body.constData());
    QVERIFY2(answer.body.contains("school.fdb"), answer.body.constData());
    QCOMPARE(answer.errorText, QStringLiteral("conversion error from string \"school.fdb\""));
}

KORVEL_TEST_GUILESS_MAIN(TestServiceLog)
#include "tst_servicelog.moc"
