/*
 * Checks how the service's log turns text into lines: file paths are cut to their last name,
 * values from clients are escaped and shortened, and each line is kept to a bounded length before
 * it goes to a file only its owner can read. The two table-driven tests call the static text
 * functions directly, while the others write through a log in a temporary folder and read the file
 * back. Error answers are checked too, since they must hide paths in the same way.
 */
#include "server/cloudanswer.h"
#include "server/servicelog.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lines of a log file, without the end of the last.
QList<QByteArray> logLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Splitting "a\nb\n" gives a, b and an empty piece, which is dropped. A file that cannot be
    // opened gives an empty list, as an empty log does.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Each test that writes a log makes a temporary folder of its own, so the tests do not depend on
// their order.
class TestServiceLog : public QObject
{
    Q_OBJECT

private slots:
    // Only the file's own name is left, never a placeholder.
    void filePathsAreHidden_data();
    void filePathsAreHidden();
    void logIsPrivateAndAppends();
    void errorAnswersHideFilePaths();
    void clientValuesAreEscapedAndCut_data();
    void clientValuesAreEscapedAndCut();
    void linesHoldNoControlsAndStayShort();
    void fullLogMovesAside();
};

void TestServiceLog::filePathsAreHidden_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Inside quotes the path runs to the closing quote, so the space in the folder's name does not
    // end it. In the unquoted row below, the space does.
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
    // A slash at the end does not leave an empty name: the folder's own name stays. A slash by
    // itself, in the next row, has no name to keep and is left as it is.
    QTest::newRow("folder") << QStringLiteral("cannot enter /srv/velmora/")
                            << QStringLiteral("cannot enter velmora");
    QTest::newRow("root") << QStringLiteral("cannot write / now")
                          << QStringLiteral("cannot write / now");
    QTest::newRow("two paths") << QStringLiteral("\"/a/b.fdb\" and /c/d.fdb")
                               << QStringLiteral("\"b.fdb\" and d.fdb");
    QTest::newRow("no path") << QStringLiteral("start DEMO anna: refused with 12")
                             << QStringLiteral("start DEMO anna: refused with 12");
    // A slash after a digit does not begin a path.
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
    // Two log objects one after the other on the same path: the second must add to the file and
    // not begin it again.
    TServiceLog(path).write(QStringLiteral("first /tmp/x"));
    TServiceLog(path).write(QStringLiteral("second"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two lines and the empty piece after the last line end. The lines are compared by their ends
    // because each begins with a part that varies.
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
    // The body holds more than the message, so it is searched for the parts; errorText is compared
    // whole.
    QVERIFY2(!answer.body.contains("/srv"), answer.body.constData());
    QVERIFY2(answer.body.contains("school.fdb"), answer.body.constData());
    QCOMPARE(answer.errorText, QStringLiteral("conversion error from string \"school.fdb\""));
}

// A value a client sent, as a log line quotes it: one line, its own
// backslashes told apart from the escapes, at most 64 characters of it.
void TestServiceLog::clientValuesAreEscapedAndCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("anna") << QStringLiteral("anna");
    // The text after the line feed looks like an entry of its own. Escaped, it stays within the
    // line that quotes it.
    QTest::newRow("line feed") << QStringLiteral("x\n2026-12-28T09:00:00Z start DEMO ADMIN")
                               << QStringLiteral("x\\x0a2026-12-28T09:00:00Z start DEMO ADMIN");
    QTest::newRow("carriage return and tab") << QStringLiteral("a\r\tb")
                                             << QStringLiteral("a\\x0d\\x09b");
    QTest::newRow("NUL and DEL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b\x7f")
                                 << QStringLiteral("a\\x00b\\x7f");
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("a") + QChar(0x2028) + QChar(0x2029) + QChar(0x85)
        << QStringLiteral("a\\u2028\\u2029\\x85");
    // The client typed a backslash and x0a, not a line feed. Doubling the backslash keeps it apart
    // from the escape of a real one.
    QTest::newRow("backslashes") << QStringLiteral("a\\x0ab") << QStringLiteral("a\\\\x0ab");
    QTest::newRow("letters of any script") << QStringLiteral("J\u00f6rg \u5f20")
                                           << QStringLiteral("J\u00f6rg \u5f20");
    QTest::newRow("long") << QString(TServiceLog::valueLimit + 1000000, QLatin1Char('a'))
                          << QString(TServiceLog::valueLimit, QLatin1Char('a'))
                                 + QStringLiteral("...(1000000 more)");
    // The cut counts the characters as sent, before escaping: two line feeds over the limit are "2
    // more", not the 8 characters of their escapes.
    QTest::newRow("cut before its escapes")
        << QString(TServiceLog::valueLimit, QLatin1Char('a')) + QStringLiteral("\n\n")
        << QString(TServiceLog::valueLimit, QLatin1Char('a')) + QStringLiteral("...(2 more)");
}

void TestServiceLog::clientValuesAreEscapedAndCut()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TServiceLog::value(text), expected);
}

// Whatever a caller passes, one line stays one line of bounded length.
void TestServiceLog::linesHoldNoControlsAndStayShort()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("service.log"));
    {
        TServiceLog log(path);
        log.write(QStringLiteral("error: a\nb\rc") + QChar(0x2028) + QStringLiteral("d"));
        // Ten times the limit: one part is kept and nine are counted in the note at the end, as
        // the last check reads. The 64 bytes allowed above the limit leave room for the start of
        // the line and that note.
        log.write(QString(10 * TServiceLog::lineLimit, QLatin1Char('x')));
    }
    const QList<QByteArray> lines = logLines(path);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).endsWith(" error: a\\x0ab\\x0dc\\u2028d"), lines.at(0).constData());
    QVERIFY(lines.at(1).size() < TServiceLog::lineLimit + 64);
    QVERIFY(lines.at(1).endsWith(QByteArray::number(9 * TServiceLog::lineLimit) + " more)"));
}

// A log at its size limit moves aside, replacing the older part, so the
// two never hold more than twice the limit; the newest lines are in the
// log itself.
void TestServiceLog::fullLogMovesAside()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("service.log"));
    // Small enough to be filled more than once. Even without their varying start, the 1000 lines
    // take 9893 bytes, more than two files of 4096 can hold, so an older part is itself replaced
    // on the way.
    const qint64 limit = 4096;
    {
        TServiceLog log(path, limit);
        for (int line = 1; line <= 1000; ++line)
            log.write(QStringLiteral("line %1").arg(line));
    }
    QVERIFY(QFileInfo(path).size() <= limit);
    const QString older = TServiceLog::olderPath(path);
    QVERIFY(QFileInfo(older).size() <= limit);
    // More than half full, so the log was not moved aside long before it reached its limit.
    QVERIFY(QFileInfo(older).size() > limit / 2);
    QVERIFY(logLines(path).last().endsWith(" line 1000"));
    const QList<QByteArray> olderLines = logLines(older);
    QVERIFY(!olderLines.isEmpty());
    const int lastOlder = olderLines.last().split(' ').last().toInt();
    QVERIFY(logLines(path).first().endsWith(" line " + QByteArray::number(lastOlder + 1)));
    // Both files are checked, because the log that takes the place of a moved one is a new file
    // and must be made private again.
    QCOMPARE(QFile(older).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser
                                            | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser
                                           | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

KORVEL_TEST_GUILESS_MAIN(TestServiceLog)
#include "tst_servicelog.moc"
