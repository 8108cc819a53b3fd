#include "core/base/childprocessfiles.h"

#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QProcess>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Long enough to outlive everything the test does after starting it.
const QStringList childArguments{QStringLiteral("60")};
constexpr int childStartMs = 10000;

// The descriptors a child started now holds, as its shell lists them.
QStringList descriptorsOfAChild()
{
    QProcess child;
    child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ls /proc/$$/fd")});
    if (!child.waitForFinished(childStartMs))
        return {};
    return QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                     Qt::SkipEmptyParts);
}

} // namespace

class TestChildProcessFiles : public QObject
{
    Q_OBJECT

private slots:
    void childrenNoLongerInheritOpenFiles();
    void databaseAttachesAgainWhileAChildRuns();
};

void TestChildProcessFiles::childrenNoLongerInheritOpenFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const int descriptor = open(QFile::encodeName(folder.filePath(QStringLiteral("held"))),
                                O_CREAT | O_RDWR, 0600);
    QVERIFY(descriptor > 2);
    const QString name = QString::number(descriptor);
    QVERIFY(descriptorsOfAChild().contains(name));

    QVERIFY(keepFilesFromChildProcesses());
    const QStringList inherited = descriptorsOfAChild();
    QVERIFY(!inherited.contains(name));
    // The standard three still reach the child.
    for (const QString &standard : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")})
        QVERIFY(inherited.contains(standard));
    QCOMPARE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    close(descriptor);
}

// A child started while the embedded engine held the database must not
// keep the program from attaching it again.
void TestChildProcessFiles::databaseAttachesAgainWhileAChildRuns()
{
    FirebirdTestDatabase fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QSqlDatabase database = fixture.database();
    QVERIFY(database.isOpen());

    QVERIFY(keepFilesFromChildProcesses());
    QProcess child;
    child.start(QStringLiteral("sleep"), childArguments);
    QVERIFY(child.waitForStarted(childStartMs));

    database.close();
    const bool opened = database.open();
    const QString error = database.lastError().text();
    child.kill();
    child.waitForFinished(childStartMs);
    QVERIFY2(opened, qPrintable(error));
}

KORVEL_TEST_MAIN(TestChildProcessFiles)
#include "tst_childprocessfiles.moc"
