/*
 * Checks free helper functions for text, numbers, paths, files and XML root names against fixed
 * expected values. Qt Test runs the private slots in turn; a slot ending in _data fills a table
 * first, and its partner then runs once per row and fetches the columns by name. Several slots
 * share their name with the function they check, so those calls carry a leading :: to reach the
 * free function instead of the slot. File tests write their input through writeFile() into a
 * temporary folder that the test object owns and that goes away with it.
 */
#include "core/base/helpers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// One instance serves the whole run, so a file written by one slot is still there for later ones.
// Slots therefore use file names of their own.
class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void secondsToText_data();
    void secondsToText();
    void zeroPaddedNumber_data();
    void zeroPaddedNumber();
    void textToBool_data();
    void textToBool();
    void attemptResultText();
    void joinWithOr();
    void prefixesAndSuffixes();
    void numberLists();
    void recordNumbers();
    void numbers();
    void textCleaning();
    void paths();
    void readUtf8FileGood();
    void readUtf8FileErrors();
    void readUtf8FileLineEnds_data();
    void readUtf8FileLineEnds();
    void removeDirectoryContents();
    void ensureDirectoryOfFile();
    void xmlRootNames();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // The names missing, missing.txt and none.xml must stay unwritten in this folder, because
    // tests rely on their absence.
    QTemporaryDir m_dir;
};

// Creates or overwrites a file below m_dir and returns its full path, or an empty string if it
// cannot be opened. WriteOnly truncates, so a shorter text leaves no tail of an earlier one, and
// the QFile destructor flushes and closes before the caller reads the file. Folders named in the
// argument must exist beforehand.
QString TestHelpers::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

void TestHelpers::secondsToText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Zero and negative durations give empty text, not 0:00.
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("negative") << -5 << QString();
    QTest::newRow("five") << 5 << QStringLiteral("0:05");
    QTest::newRow("75") << 75 << QStringLiteral("1:15");
    // 60000 seconds are exactly 1000 minutes and are still written out; one second more gives six
    // asterisks instead of a time.
    QTest::newRow("60000") << 60000 << QStringLiteral("1000:00");
    QTest::newRow("60001") << 60001 << QStringLiteral("******");
}

void TestHelpers::secondsToText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(::secondsToText(seconds), text);
}

void TestHelpers::zeroPaddedNumber_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("7") << 7 << 3 << QStringLiteral("007");
    // The width includes the minus sign, so -7 in width 3 gets one zero, not two.
    QTest::newRow("-7") << -7 << 3 << QStringLiteral("-07");
    QTest::newRow("not cut") << 12345 << 3 << QStringLiteral("12345");
    // INT_MIN has no positive counterpart in int, so an implementation that pads the negated value
    // would overflow here. Its 11 characters exceed the width and come back whole.
    QTest::newRow("min int") << INT_MIN << 3 << QStringLiteral("-2147483648");
}

void TestHelpers::zeroPaddedNumber()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(::zeroPaddedNumber(value, width), text);
}

void TestHelpers::textToBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    // Empty text, 0 and the listed forms of no and false count as false, whatever their case.
    // Other text is true, even off. The blank shows that text is not trimmed first, and 00 that it
    // is not read as a number.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("No") << QStringLiteral("No") << false;
    QTest::newRow("F") << QStringLiteral("F") << false;
    QTest::newRow("FALSE") << QStringLiteral("FALSE") << false;
    QTest::newRow("n") << QStringLiteral("n") << false;
    QTest::newRow("off") << QStringLiteral("off") << true;
    QTest::newRow("yes") << QStringLiteral("yes") << true;
    QTest::newRow("space") << QStringLiteral(" ") << true;
    QTest::newRow("00") << QStringLiteral("00") << true;
}

void TestHelpers::textToBool()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(::textToBool(text), value);
    QCOMPARE(boolText(true), QStringLiteral("true"));
    QCOMPARE(boolText(false), QStringLiteral("false"));
}

void TestHelpers::attemptResultText()
{
    // The second argument picks the wording and the first is the number put in front. Code 3 drops
    // the number, and codes outside 0 to 3 give empty text.
    QCOMPARE(::attemptResultText(2, 0), QStringLiteral("2 - INCOMPLETE"));
    QCOMPARE(::attemptResultText(1, 1), QStringLiteral("1 - COMPLETED"));
    QCOMPARE(::attemptResultText(3, 2), QStringLiteral("3 - TIMED OUT"));
    QCOMPARE(::attemptResultText(3, 3), QStringLiteral("NOT ATTEMPTED"));
    QVERIFY(::attemptResultText(3, 4).isEmpty());
    QVERIFY(::attemptResultText(3, -1).isEmpty());
}

void TestHelpers::joinWithOr()
{
    // The last two entries are joined by "or" and earlier ones by a comma, so three entries need
    // both separators and a single entry needs neither.
    QCOMPARE(::joinWithOr({}), QString());
    QCOMPARE(::joinWithOr({QStringLiteral("a")}), QStringLiteral("a"));
    QCOMPARE(::joinWithOr({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a or b"));
    QCOMPARE(::joinWithOr({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
             QStringLiteral("a, b or c"));
}

void TestHelpers::prefixesAndSuffixes()
{
    // The helpers change text in place and the steps build on each other, so their order matters.
    // Case-sensitive removal finds no "program" in ProgramName; ignoring case it cuts seven
    // characters and leaves Name.
    QString text = QStringLiteral("ProgramName");
    removePrefix(text, QStringLiteral("program"), Qt::CaseSensitive);
    QCOMPARE(text, QStringLiteral("ProgramName"));
    removePrefix(text, QStringLiteral("program"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("Name"));
    ensurePrefix(text, QStringLiteral("The"), Qt::CaseSensitive);
    QCOMPARE(text, QStringLiteral("TheName"));
    // The existing "The" satisfies "the" when case is ignored, so nothing is added and the
    // spelling already present stays.
    ensurePrefix(text, QStringLiteral("the"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("TheName"));
    ensureSuffix(text, QStringLiteral(".xml"), Qt::CaseSensitive);
    QCOMPARE(text, QStringLiteral("TheName.xml"));
    ensureSuffix(text, QStringLiteral(".XML"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("TheName.xml"));
    removeSuffix(text, QStringLiteral(".XML"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("TheName"));
}

void TestHelpers::numberLists()
{
    // A blank before a number is accepted, while empty and non-numeric pieces are skipped rather
    // than read as 0. Five pieces thus give three numbers, and positions in the result need not
    // match those in the text.
    QCOMPARE(intVectorFromString(QStringLiteral("1, 2,,x,3")), QVector<int>({1, 2, 3}));
    QCOMPARE(intVectorFromBytes(QByteArrayLiteral("1, 2,,x,3")), QVector<int>({1, 2, 3}));
    // 0x10 is dropped, not read as 16: numbers are decimal.
    QCOMPARE(intVectorFromString(QStringLiteral("-4,0x10,12")), QVector<int>({-4, 12}));
    QVERIFY(intVectorToString({}).isEmpty());
    QCOMPARE(intVectorToString({3, -1, 20}), QStringLiteral("3,-1,20"));
    QCOMPARE(intVectorToBytes({3, -1, 20}), QByteArrayLiteral("3,-1,20"));
}

void TestHelpers::recordNumbers()
{
    // 1000000 is the first number outside the built-in range, and the upper part of that range
    // runs from 900000 to 999999. The limits are probed from both sides.
    QVERIFY(isBuiltInNumber(999999));
    QVERIFY(!isBuiltInNumber(1000000));
    QVERIFY(isUpperBuiltInNumber(900000));
    QVERIFY(!isUpperBuiltInNumber(899999));
    QVERIFY(!isUpperBuiltInNumber(1000000));
    // The two conditions split at the same 1000000 as isBuiltInNumber(), with neither gap nor
    // overlap. The leading blank belongs to the expected text.
    QCOMPARE(builtInNumberFilter(QStringLiteral("COURSE_NUM")), QStringLiteral(" (COURSE_NUM < 1000000)"));
    QCOMPARE(customNumberFilter(QStringLiteral("COURSE_NUM")), QStringLiteral(" (COURSE_NUM >= 1000000)"));
}

void TestHelpers::numbers()
{
    // A difference of 0.05 lies within the tolerance of 0.1 and counts as equal. Beyond it the
    // sign tells whether the first value is smaller or larger.
    QCOMPARE(compareWithTolerance(1.0, 1.05, 0.1), 0);
    QCOMPARE(compareWithTolerance(1.0, 1.5, 0.1), -1);
    QCOMPARE(compareWithTolerance(2.0, 1.5, 0.1), 1);
    QVERIFY(isOdd(3));
    QVERIFY(!isOdd(4));
    QVERIFY(!isOdd(0));
}

void TestHelpers::textCleaning()
{
    // Empty text passes as all digits, so a caller that needs a number has to test for emptiness
    // as well.
    QVERIFY(isAllDigits(QString()));
    QVERIFY(isAllDigits(QStringLiteral("0123")));
    QVERIFY(isAllDigits(QStringLiteral("٣٤"))); // Arabic-Indic digits are decimal digits too
    QVERIFY(!isAllDigits(QStringLiteral("12a")));

    // CR and LF together make one break, not two.
    QCOMPARE(toHtmlText(QStringLiteral("one\r\ntwo")), QStringLiteral("one<br/>two"));
    // An ampersand replaced after the angle bracket would turn this into a&amp;lt;b, so the order
    // of replacements matters.
    QCOMPARE(toHtmlText(QStringLiteral("a<b")), QStringLiteral("a&lt;b"));
    QCOMPARE(toHtmlText(QStringLiteral("\"R&B\" > pop")), QStringLiteral("\"R&amp;B\" &gt; pop"));

    QCOMPARE(simplifyName(QStringLiteral("Year-7")), QStringLiteral("Year-7"));
    // Dots and round brackets vanish without a blank in their place; runs of blanks shrink to one
    // and the ends are trimmed.
    QCOMPARE(simplifyName(QStringLiteral("  Mr. Smith  (Room 4)  ")), QStringLiteral("Mr Smith Room 4"));
    // Underscore, backslash, bar and angle brackets survive, unlike the other signs in this input.
    QCOMPARE(simplifyName(QStringLiteral("a`~!@#$%^&*()+={}[]:;\"'?/,.b_c\\d|e<f>")),
             QStringLiteral("ab_c\\d|e<f>"));
}

void TestHelpers::paths()
{
    // A suffix that already matches, ignoring case, leaves the path as it was, including its upper
    // case letters.
    QCOMPARE(replaceSuffix(QStringLiteral("/data/course.XML"), QStringLiteral("xml")),
             QStringLiteral("/data/course.XML"));
    // A bare name comes back with "./" in front, so the result may differ from the input by more
    // than its suffix.
    QCOMPARE(replaceSuffix(QStringLiteral("course"), QStringLiteral("xml")),
             QStringLiteral("./course.xml"));
    QCOMPARE(replaceSuffix(QStringLiteral("/data/course.txt"), QStringLiteral("csv")),
             QStringLiteral("/data/course.csv"));

    QCOMPARE(expandHomePath(QStringLiteral("~/notes")), QDir::homePath() + QStringLiteral("/notes"));
    // A tilde further inside the path is an ordinary character.
    QCOMPARE(expandHomePath(QStringLiteral("/abs/~x")), QStringLiteral("/abs/~x"));

    // An absolute path passes through; a relative one is placed in the documents directory.
    QCOMPARE(documentsFilePath(QStringLiteral("/tmp/a.csv")), QStringLiteral("/tmp/a.csv"));
    QCOMPARE(documentsFilePath(QStringLiteral("a.csv")), documentsDirectory() + QStringLiteral("/a.csv"));
    QVERIFY(QDir(documentsDirectory()).exists());
    QVERIFY(codecForName("UTF-8"));
    QVERIFY(!codecForName("no-such-codec"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                .match(currentTimeText())
                .hasMatch());
    QVERIFY(agreementPageAddress.endsWith(QStringLiteral("/support/licence_%1.html")));
    QVERIFY(privacyPageAddress.endsWith(QStringLiteral("/support/privacy_%1.html")));
}

void TestHelpers::readUtf8FileGood()
{
    // The stale entry shows that the reader replaces the list instead of appending to it.
    QStringList lines{QStringLiteral("stale")};
    // The literal is split before the e because a hex escape would otherwise swallow it as another
    // digit. The first three bytes are the UTF-8 byte order mark, which must not show up in the
    // first line.
    const QString path = writeFile(QStringLiteral("bom.txt"), QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\nzwei\n"));
    QCOMPARE(readUtf8File(path, lines, false), QString());
    QCOMPARE(lines, QStringList({QStringLiteral("Grüße"), QStringLiteral("zwei")}));

    // The FF FE mark selects UTF-16 little endian. The length of 6 is given because the text holds
    // zero bytes, at which QByteArray would otherwise stop.
    const QString utf16 = writeFile(QStringLiteral("utf16.txt"),
                                    QByteArray("\xFF\xFE" "a\0b\0", 6));
    QCOMPARE(readUtf8File(utf16, lines, false), QString());
    QCOMPARE(lines, QStringList({QStringLiteral("ab")}));

    // The raw read keeps what readUtf8File() strips: 3 bytes of mark, 7 for the first word, 2 for
    // CR LF and 5 for the second line make 17.
    QCOMPARE(readFileBytes(path).size(), 17);
    QVERIFY(readFileBytes(m_dir.filePath(QStringLiteral("missing"))).isEmpty());
}

void TestHelpers::readUtf8FileErrors()
{
    QStringList lines{QStringLiteral("stale")};
    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));
    QCOMPARE(readUtf8File(missing, lines, true), QStringLiteral("Cannot open file %1").arg(missing));
    QVERIFY(lines.isEmpty());

    const QString bad = writeFile(QStringLiteral("bad.txt"), QByteArray("first\nse\xFF" "cond\nthird\n"));
    const QString error = readUtf8File(bad, lines, false);
    // The message shows the bad line with byte FF as U+00FF and then its bytes in hex: 73 65 ff 63
    // 6f 6e 64.
    QCOMPARE(error, QStringLiteral("File %1 contains invalid utf-8 on line 2\nse\u00FFcond\nhex 7365ff636f6e64")
                        .arg(bad));
    // Lines before the bad one stay in the list even though an error is returned.
    QCOMPARE(lines, QStringList({QStringLiteral("first")}));

    // Place markers in the file name or the line are text like any other.
    const QString marked = writeFile(QStringLiteral("year%1.csv"), QByteArray("%4 %2\xFF\n"));
    // The expected text is joined with plus signs, so no arg() call on this side can touch %1, %4
    // or %2.
    QCOMPARE(readUtf8File(marked, lines, true),
             QStringLiteral("File ") + marked
                 + QStringLiteral(" contains invalid utf-8 on line 1\n%4 %2\u00FF\nhex 2534202532ff"));

    const QString folder = m_dir.path();
    // A folder is no readable file and must give an error, not an empty list.
    QVERIFY(!readUtf8File(folder, lines, false).isEmpty());
}

void TestHelpers::readUtf8FileLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("normalise");
    QTest::addColumn<QStringList>("lines");
    // The final line end closes the last line and does not open an empty one.
    QTest::newRow("mac normalised") << QByteArray("a\rb\rc\r") << true
                                    << QStringList({"a", "b", "c"});
    // Without normalising, a lone CR inside the text is no line end, so one line remains.
    QTest::newRow("mac kept") << QByteArray("a\rb") << false << QStringList({"a\rb"});
    QTest::newRow("windows") << QByteArray("a\r\nb\r\n") << true << QStringList({"a", "b"});
    // Two CRs in a row are two line ends with an empty line between them, whereas CR LF counts as
    // one.
    QTest::newRow("mixed") << QByteArray("a\r\rb\n") << true << QStringList({"a", "", "b"});
    QTest::newRow("no final end") << QByteArray("a\nb") << false << QStringList({"a", "b"});
    // A CR at the very end is dropped even without normalising.
    QTest::newRow("trailing cr") << QByteArray("a\r") << false << QStringList({"a"});
    QTest::newRow("empty") << QByteArray() << false << QStringList();
}

void TestHelpers::readUtf8FileLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, normalise);
    QFETCH(QStringList, lines);
    // Each row reuses this file name, which works because writeFile() truncates.
    const QString path = writeFile(QStringLiteral("ends.txt"), bytes);
    QStringList read;
    QCOMPARE(readUtf8File(path, read, normalise), QString());
    QCOMPARE(read, lines);
}

void TestHelpers::removeDirectoryContents()
{
    QTemporaryDir outside;
    // This file lies outside the tree and can be reached from it through the link made below. It
    // would vanish if the deletion followed links.
    QFile keep(outside.filePath(QStringLiteral("keep.txt")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();

    const QString root = m_dir.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub/deeper")));
    writeFile(QStringLiteral("tree/.hidden"), "x");
    writeFile(QStringLiteral("tree/sub/deeper/file.txt"), "x");
    QVERIFY(QFile::link(outside.path(), root + QStringLiteral("/link")));

    QVERIFY(::removeDirectoryContents(root));
    QVERIFY(QDir(root).exists());
    // Hidden and System are needed in the filter, or a leftover .hidden file or a broken link
    // would go unnoticed.
    QVERIFY(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty());
    QVERIFY2(keep.exists(), "a linked folder's contents stay");
}

void TestHelpers::ensureDirectoryOfFile()
{
    const QString path = m_dir.filePath(QStringLiteral("a/b/c/file.txt"));
    QVERIFY(::ensureDirectoryOfFile(path));
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("a/b/c"))).exists());
    // A second call finds the folder in place and must succeed too.
    QVERIFY(::ensureDirectoryOfFile(path));
}

void TestHelpers::xmlRootNames()
{
    bool ok = false;
    // The namespace prefix is cut off: k:course gives course. ok starts as false, so the check
    // after this proves that the call set it.
    QCOMPARE(xmlRootName(QByteArray("<?xml version=\"1.0\"?><k:course xmlns:k=\"urn:x\"/>"), &ok),
             QStringLiteral("course"));
    QVERIFY(ok);
    QVERIFY(xmlRootName(QByteArray(), &ok).isEmpty());
    // The root name is known once the first start tag is read, so the unclosed elements do no
    // harm.
    QCOMPARE(xmlRootName(QByteArray("<a><b>"), &ok), QStringLiteral("a"));

    const QString file = writeFile(QStringLiteral("doc.xml"), "<notation version=\"1\"></notation>");
    QCOMPARE(xmlFileRootName(file, &ok), QStringLiteral("notation"));
    // Set by hand so that a change made by the failing call would show.
    ok = true;
    QVERIFY(xmlFileRootName(m_dir.filePath(QStringLiteral("none.xml")), &ok).isEmpty());
    QVERIFY2(ok, "a file that cannot be opened leaves ok untouched");
}

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
