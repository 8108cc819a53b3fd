// The password files the service's commands read: the password up to the
// line's end, and nothing from a file no password fills, a device included.

#include "server/passwordfile.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Writes password files into a temporary folder and checks what TPasswordFile::read returns and
// leaves in its output string. The rows cover line ends, blanks, UTF-8, NUL bytes and the size
// limit; a device and a missing path are tried separately.
class TestPasswordFile : public QObject
{
    Q_OBJECT

private slots:
    void passwordUpToTheLineEnd_data();
    void passwordUpToTheLineEnd();
    void deviceIsRefusedUnread();
};

void TestPasswordFile::passwordUpToTheLineEnd_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("password");
    // One byte below the limit, so that with its line feed the file is exactly maximumBytes long
    // and still read. The last row adds two bytes instead, which makes it one byte too long.
    const QByteArray longest(int(TPasswordFile::maximumBytes) - 1, 'p');
    QTest::newRow("line") << QByteArray("Viola-31\n") << true << QStringLiteral("Viola-31");
    QTest::newRow("Windows line") << QByteArray("Viola-31\r\n") << true
                                  << QStringLiteral("Viola-31");
    QTest::newRow("no line end") << QByteArray("Viola-31") << true << QStringLiteral("Viola-31");
    QTest::newRow("UTF-8 and blanks") << QByteArray(" Bratsche \xc3\xa4\n") << true
                                      << QStringLiteral(" Bratsche \u00e4");
    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("line end alone") << QByteArray("\r\n") << false << QString();
    // The length is given because the literal would otherwise end at its first NUL byte.
    QTest::newRow("NUL byte") << QByteArray("\n\n\0\0", 4) << false << QString();
    QTest::newRow("longest with its line end") << longest + '\n' << true << QString::fromLatin1(longest);
    QTest::newRow("longer than any password") << longest + "pp" << false << QString();
}

void TestPasswordFile::passwordUpToTheLineEnd()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, read);
    QFETCH(QString, password);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("password"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(file);
    // Closing writes out what QFile still buffers, before the path is read again.
    written.close();
    // The string starts filled, so the rows that fail also show that a refused read clears it.
    QString given = QStringLiteral("left over");
    QCOMPARE(TPasswordFile::read(path, given), read);
    QCOMPARE(given, password);
}

void TestPasswordFile::deviceIsRefusedUnread()
{
    QString password;
    // /dev/zero never ends, so a reader that waited for the end of the file would hang here.
    QVERIFY(!TPasswordFile::read(QStringLiteral("/dev/zero"), password));
    QVERIFY(password.isEmpty());
    QVERIFY(!TPasswordFile::read(QStringLiteral("/nonexistent/password"), password));
}

KORVEL_TEST_MAIN(TestPasswordFile)
#include "tst_passwordfile.moc"
