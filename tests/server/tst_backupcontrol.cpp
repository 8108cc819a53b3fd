// The lines the serving service takes from its backup socket; the backup
// through the socket is the school backup test's.

#include "server/backupcontrol.h"
#include "support/testregistry.h"

#include <QTest>

// Each row gives one line to TBackupControl::readRequest() with the verdict expected and, for an
// accepted line, the school code and path it must yield.
class TestBackupControl : public QObject
{
    Q_OBJECT

private slots:
    void readRequest_data();
    void readRequest();
};

void TestBackupControl::readRequest_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");

    // The path is all that follows the code, so spaces in it need no quoting.
    QTest::newRow("a path with spaces")
        << QByteArray("backup DEMO /var/backups/a school/demo.fbk") << true << "DEMO"
        << "/var/backups/a school/demo.fbk";
    QTest::newRow("a path in UTF-8") << QByteArray("backup S_1 /tmp/sch\xc3\xbcler.fbk") << true
                                     << "S_1" << QString::fromUtf8("/tmp/sch\xc3\xbcler.fbk");
    QTest::newRow("a relative path") << QByteArray("backup DEMO demo.fbk") << false << ""
                                     << "";
    QTest::newRow("no path") << QByteArray("backup DEMO") << false << "" << "";
    QTest::newRow("a code that names a folder")
        << QByteArray("backup ../DEMO /tmp/demo.fbk") << false << "" << "";
    // Two spaces in a row leave an empty code between them; they are not taken as one separator.
    QTest::newRow("no code") << QByteArray("backup  /tmp/demo.fbk") << false << "" << "";
    QTest::newRow("another verb") << QByteArray("restore DEMO /tmp/demo.fbk") << false << ""
                                  << "";
    QTest::newRow("a second line") << QByteArray("backup DEMO /tmp/a.fbk\nbackup DEMO /tmp/b")
                                   << false << "" << "";
    // The length is given because a QByteArray made from the literal alone would stop at the zero
    // byte: 18 bytes before it, the zero, and 4 after make 23.
    QTest::newRow("a zero byte") << QByteArray("backup DEMO /tmp/a\0.fbk", 23) << false << ""
                                 << "";
    // The byte 0xff occurs nowhere in valid UTF-8.
    QTest::newRow("a path not in UTF-8") << QByteArray("backup DEMO /tmp/\xff.fbk") << false
                                         << "" << "";
}

void TestBackupControl::readRequest()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QString code;
    QString file;
    QCOMPARE(TBackupControl::readRequest(line, code, file), accepted);
    // What a refused line leaves in code and file is not tested; the empty strings in those rows
    // only fill the columns.
    if (accepted) {
        QTEST(code, "code");
        QTEST(file, "file");
    }
}

KORVEL_TEST_GUILESS_MAIN(TestBackupControl)
#include "tst_backupcontrol.moc"
