/*
 * Checks the file helpers: building paths, reading text files as lines, emptying a folder and
 * creating the folder a file needs. The reading tests write exact bytes through writeFile() and
 * compare both the returned error text, empty on success, and the lines. They cover byte-order
 * marks, line ends and the report on a broken byte. The files are made in one temporary folder
 * that the test object owns.
 */
#include "core/base/filehelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {

// The text in the named encoding, without a byte-order mark.
QByteArray encoded(const QByteArray &codecName, const QString &text)
{
    // The codec would otherwise write a mark of its own for some encodings; the rows add theirs by
    // hand, so it is there once or not at all.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codecName)->fromUnicode(text.constData(), text.size(), &state);
}

} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void paths();
    void readUtf8FileGood();
    void readUtf8FileErrors();
    void readUtf8FileLineEnds_data();
    void readUtf8FileLineEnds();
    void readUtf8FileEncodings_data();
    void readUtf8FileEncodings();
    void removeDirectoryContents();
    void ensureDirectoryOfFile();

private:
    // Returns the full path, or a null string if the file cannot be opened. The folder part of the
    // name must exist already. The bytes are flushed when the local QFile is destroyed, before the
    // caller can read them.
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Shared by the tests; a name used again, such as ends.txt for each row, is overwritten from
    // the start.
    QTemporaryDir m_dir;
};

QString TestFileHelpers::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

void TestFileHelpers::paths()
{
    // The suffix is compared without regard to case, so .XML already counts as xml and the path is
    // kept as it is.
    QCOMPARE(replaceSuffix(QStringLiteral("/data/course.XML"), QStringLiteral("xml")),
             QStringLiteral("/data/course.XML"));
    // A bare name comes back with its folder spelt out as ./ in front.
    QCOMPARE(replaceSuffix(QStringLiteral("course"), QStringLiteral("xml")),
             QStringLiteral("./course.xml"));
    QCOMPARE(replaceSuffix(QStringLiteral("/data/course.txt"), QStringLiteral("csv")),
             QStringLiteral("/data/course.csv"));

    QCOMPARE(expandHomePath(QStringLiteral("~/notes")), QDir::homePath() + QStringLiteral("/notes"));
    // Only a tilde at the start stands for the home folder.
    QCOMPARE(expandHomePath(QStringLiteral("/abs/~x")), QStringLiteral("/abs/~x"));

    QCOMPARE(documentsFilePath(QStringLiteral("/tmp/a.csv")), QStringLiteral("/tmp/a.csv"));
    QCOMPARE(documentsFilePath(QStringLiteral("a.csv")), documentsDirectory() + QStringLiteral("/a.csv"));
    QVERIFY(QDir(documentsDirectory()).exists());
    QVERIFY(codecForName("UTF-8"));
    QVERIFY(!codecForName("no-such-codec"));
}

void TestFileHelpers::readUtf8FileGood()
{
    // The old entry shows that reading replaces the list and does not append to it.
    QStringList lines{QStringLiteral("stale")};
    // The literal is broken before the e because a hex escape takes in as many hex digits as
    // follow, and e is one.
    const QString path = writeFile(QStringLiteral("bom.txt"), QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\nzwei\n"));
    QCOMPARE(readUtf8File(path, lines, false), QString());
    QCOMPARE(lines, QStringList({QStringLiteral("Grüße"), QStringLiteral("zwei")}));

    // The length is given because the text holds zero bytes, at the first of which QByteArray
    // would otherwise stop.
    const QString utf16 = writeFile(QStringLiteral("utf16.txt"),
                                    QByteArray("\xFF\xFE" "a\0b\0", 6));
    QCOMPARE(readUtf8File(utf16, lines, false), QString());
    QCOMPARE(lines, QStringList({QStringLiteral("ab")}));

    // The raw bytes are untouched: 3 for the mark, 7 for Grüße, 2 for its line end, 4 for zwei and
    // 1 for the last line feed make 17.
    QCOMPARE(readFileBytes(path).size(), 17);
    QVERIFY(readFileBytes(m_dir.filePath(QStringLiteral("missing"))).isEmpty());
}

void TestFileHelpers::readUtf8FileErrors()
{
    QStringList lines{QStringLiteral("stale")};
    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));
    QCOMPARE(readUtf8File(missing, lines, true), QStringLiteral("Cannot open file %1").arg(missing));
    QVERIFY(lines.isEmpty());

    // The byte FF never occurs in valid UTF-8. The literal is broken after it because the c that
    // follows is a hex digit.
    const QString bad = writeFile(QStringLiteral("bad.txt"), QByteArray("first\nse\xFF" "cond\nthird\n"));
    const QString error = readUtf8File(bad, lines, false);
    // The message gives the line number, the line with the bad byte shown as U+00FF, and the
    // line's bytes in hex, where ff marks the place.
    QCOMPARE(error, QStringLiteral("File %1 contains invalid utf-8 on line 2\nse\u00FFcond\nhex 7365ff636f6e64")
                        .arg(bad));
    // Lines before the broken one are kept, and reading stops there: the third line is not
    // returned.
    QCOMPARE(lines, QStringList({QStringLiteral("first")}));

    // Place markers in the file name or the line are text like any other.
    const QString marked = writeFile(QStringLiteral("year%1.csv"), QByteArray("%4 %2\xFF\n"));
    QCOMPARE(readUtf8File(marked, lines, true),
             QStringLiteral("File ") + marked
                 + QStringLiteral(" contains invalid utf-8 on line 1\n%4 %2\u00FF\nhex 2534202532ff"));

    // A folder has to give an error, not pass for an empty file.
    const QString folder = m_dir.path();
    QVERIFY(!readUtf8File(folder, lines, false).isEmpty());
}

void TestFileHelpers::readUtf8FileLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("normalise");
    QTest::addColumn<QStringList>("lines");
    // With normalising on, a lone carriage return ends a line; the next row keeps it inside the
    // line.
    QTest::newRow("mac normalised") << QByteArray("a\rb\rc\r") << true
                                    << QStringList({"a", "b", "c"});
    QTest::newRow("mac kept") << QByteArray("a\rb") << false << QStringList({"a\rb"});
    QTest::newRow("windows") << QByteArray("a\r\nb\r\n") << true << QStringList({"a", "b"});
    // Two carriage returns in a row are two line ends, with an empty line between them.
    QTest::newRow("mixed") << QByteArray("a\r\rb\n") << true << QStringList({"a", "", "b"});
    QTest::newRow("no final end") << QByteArray("a\nb") << false << QStringList({"a", "b"});
    // One carriage return at the very end is dropped even without normalising.
    QTest::newRow("trailing cr") << QByteArray("a\r") << false << QStringList({"a"});
    QTest::newRow("empty") << QByteArray() << false << QStringList();
}

void TestFileHelpers::readUtf8FileLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, normalise);
    QFETCH(QStringList, lines);
    const QString path = writeFile(QStringLiteral("ends.txt"), bytes);
    QStringList read;
    QCOMPARE(readUtf8File(path, read, normalise), QString());
    QCOMPARE(read, lines);
}

void TestFileHelpers::readUtf8FileEncodings_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<bool>("normalise");

    const QByteArray none;
    const QByteArray utf8Mark("\xEF\xBB\xBF");
    const QByteArray utf16LeMark("\xFF\xFE");
    const QByteArray utf16BeMark("\xFE\xFF");
    // This mark begins with the two bytes of the UTF-16LE mark, so a reader that tried the shorter
    // one first would take such a file for UTF-16.
    const QByteArray utf32LeMark("\xFF\xFE\0\0", 4);
    const QByteArray utf32BeMark("\0\0\xFE\xFF", 4);

    QTest::newRow("UTF-8") << QByteArray("UTF-8") << none << "\n" << false;
    QTest::newRow("UTF-8 with mark") << QByteArray("UTF-8") << utf8Mark << "\n" << false;
    QTest::newRow("UTF-16LE") << QByteArray("UTF-16LE") << utf16LeMark << "\n" << false;
    QTest::newRow("UTF-16BE") << QByteArray("UTF-16BE") << utf16BeMark << "\n" << false;
    QTest::newRow("UTF-32LE") << QByteArray("UTF-32LE") << utf32LeMark << "\n" << false;
    QTest::newRow("UTF-32BE") << QByteArray("UTF-32BE") << utf32BeMark << "\n" << false;
    QTest::newRow("UTF-8, CRLF") << QByteArray("UTF-8") << none << "\r\n" << false;
    QTest::newRow("UTF-16LE, CRLF") << QByteArray("UTF-16LE") << utf16LeMark << "\r\n" << true;
    QTest::newRow("UTF-16BE, CRLF") << QByteArray("UTF-16BE") << utf16BeMark << "\r\n" << false;
    QTest::newRow("UTF-32LE, CRLF") << QByteArray("UTF-32LE") << utf32LeMark << "\r\n" << false;
    QTest::newRow("UTF-32BE, CRLF") << QByteArray("UTF-32BE") << utf32BeMark << "\r\n" << true;
    QTest::newRow("UTF-16LE, CR normalised") << QByteArray("UTF-16LE") << utf16LeMark << "\r"
                                             << true;
    QTest::newRow("UTF-32BE, CR normalised") << QByteArray("UTF-32BE") << utf32BeMark << "\r"
                                             << true;
}

// Spreadsheets save "Unicode text" as UTF-16. The lines hold characters
// whose wide encodings contain the byte of a line feed (U+010A, U+0A05).
void TestFileHelpers::readUtf8FileEncodings()
{
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, mark);
    QFETCH(QString, lineEnd);
    QFETCH(bool, normalise);

    // In UTF-16LE U+010A is stored as 0A 01, and in UTF-16BE U+0A05 as 0A 05. Splitting the bytes
    // before decoding them would cut the line there.
    const QStringList expected{QStringLiteral("Grüße \u010A\u0A05"), QStringLiteral("zwei")};
    // The text ends with a line end, which must not yield a third, empty line.
    const QString text = expected.join(lineEnd) + lineEnd;
    const QString path = writeFile(QStringLiteral("encoded.txt"), mark + encoded(codec, text));
    QStringList lines;
    QCOMPARE(readUtf8File(path, lines, normalise), QString());
    QCOMPARE(lines, expected);
}

void TestFileHelpers::removeDirectoryContents()
{
    // A second folder outside the tree, reached only through the link made below.
    QTemporaryDir outside;
    QFile keep(outside.filePath(QStringLiteral("keep.txt")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();

    const QString root = m_dir.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub/deeper")));
    writeFile(QStringLiteral("tree/.hidden"), "x");
    writeFile(QStringLiteral("tree/sub/deeper/file.txt"), "x");
    // The link itself has to go, but following it would delete keep.txt.
    QVERIFY(QFile::link(outside.path(), root + QStringLiteral("/link")));

    QVERIFY(::removeDirectoryContents(root));
    QVERIFY(QDir(root).exists());
    // Without the Hidden and System flags the listing would pass over .hidden or a broken link and
    // look empty too early.
    QVERIFY(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty());
    QVERIFY2(keep.exists(), "a linked folder's contents stay");
}

void TestFileHelpers::ensureDirectoryOfFile()
{
    const QString path = m_dir.filePath(QStringLiteral("a/b/c/file.txt"));
    QVERIFY(::ensureDirectoryOfFile(path));
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("a/b/c"))).exists());
    // A folder that is there already counts as success.
    QVERIFY(::ensureDirectoryOfFile(path));
}

KORVEL_TEST_GUILESS_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
