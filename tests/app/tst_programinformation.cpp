/*
 * Runs lists of arguments through TProgramInformation::forArguments and checks the text it
 * returns, so neither a window nor a second process is needed. Each data row pairs a list with a
 * pattern, and an empty pattern stands for an empty answer.
 */
#include "app/programinformation.h"
#include "core/base/applicationidentity.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QTest>

// The options that the program answers without starting, among the
// arguments it otherwise starts with.
class TestProgramInformation : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void TestProgramInformation::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    // What the printed text matches; empty where the program starts.
    QTest::addColumn<QString>("pattern");

    // Four numeric fields of any length, so a new version number needs no change here.
    const QString version = QStringLiteral("^velmora \\d+\\.\\d+\\.\\d+\\.\\d+\\n$");
    const QString help = QStringLiteral("^Usage: velmora \\[launch-URL\\.\\.\\.\\]\\n.*--version");
    const QString url = QStringLiteral("velmora://127.0.0.1:4000/cloud?token=abc");
    QTest::newRow("version") << QStringList{"/usr/bin/velmora", "--version"} << version;
    QTest::newRow("version after a launch URL")
        << QStringList{"velmora", url, "--version"} << version;
    QTest::newRow("help") << QStringList{"velmora", "--help"} << help;
    QTest::newRow("short help") << QStringList{"velmora", "-h"} << help;
    // The help pattern needs the usage line, so a version answer fails this row.
    QTest::newRow("first option answers")
        << QStringList{"velmora", "--help", "--version"} << help;
    QTest::newRow("launch URL starts") << QStringList{"velmora", url} << QString();
    QTest::newRow("toolkit's options start")
        << QStringList{"velmora", "-platform", "offscreen"} << QString();
    QTest::newRow("no arguments start") << QStringList{"velmora"} << QString();
    // The first element is the program's path even when it reads like an option.
    QTest::newRow("program path is no option") << QStringList{"--version"} << QString();
    // Matching by prefix would accept "--versions", and by suffix "x--help"; both must go
    // unanswered.
    QTest::newRow("option's text in another argument")
        << QStringList{"velmora", "--versions", "x--help"} << QString();
}

void TestProgramInformation::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, pattern);

    const QString text = TProgramInformation::forArguments(
        arguments, TApplicationIdentity::velmoraApplication);
    // An empty expression matches every text, so these rows need an exact comparison.
    if (pattern.isEmpty()) {
        QCOMPARE(text, QString());
    } else {
        // The dot must cross line ends for the help pattern to reach "--version" below the usage
        // line.
        const QRegularExpression expected(pattern, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(expected.match(text).hasMatch(), qPrintable(text));
    }
}

KORVEL_TEST_APPLESS_MAIN(TestProgramInformation)
#include "tst_programinformation.moc"
