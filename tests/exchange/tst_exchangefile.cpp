/*
 * Runs TXmlExport and TXmlImport against files in temporary folders and compares raw bytes,
 * canonical XML and exact error texts. Tests of the writing side start from an ExchangeFixture
 * database, while tests of reading start from a small literal document that is scrambled,
 * re-encoded or cut to make each case. Both go through the same helpers, which turn a path into
 * bytes or into a pair of error code and text. The progress tests rely on the one form that
 * long-running tasks share, so an exporter's parent window decides whether there is a form to
 * watch or click. The failing writes are provoked with a process-wide file size limit, which has
 * to be lifted again before anything larger is written.
 */
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimport.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/exchangefixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>

// The exchange file envelope: the scrambled and plain forms written from a
// real export of the fixture's syllabus and read back by the importer, the
// failures of reading, the progress form and its Cancel, and the writes
// that fail or are cancelled, which leave the file there as it was.
class TestExchangeFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is no test
    // of its own: it fills the table of rows for the slot of the same name without the ending.
    void scrambledFileReadsBackExactly();
    void sameRowsGiveTheSameBytes();
    void everyFormReadsToTheSameDocument_data();
    void everyFormReadsToTheSameDocument();
    void unreadableFilesFail_data();
    void unreadableFilesFail();
    void errorFromAResultLeavesOutTheStatement();
    void withoutParentNoProgressForm();
    void progressFormFollowsTheExport();
    void cancelLeavesTheFileAsItWas();
    void failedWriteLeavesTheFileAsItWas();
};

namespace {

// The bytes c3 9c are Ü in UTF-8. The literal is split after them because the b of "bung" is a
// hexadecimal digit and would otherwise be read as part of the escape. The umlaut and the &amp;
// make encoding and entity errors visible.
const QByteArray sampleXml =
    "<KorvelSyllabus DBVersion=\"114\">\n"
    " <G_SYLLABUS SYLLABUS_NUM=\"1000001\" SYLLABUS_NAME=\"\xc3\x9c" "bung &amp; Fugue\" CREATED_BY=\"\">\n"
    "  <G_LEVEL LEVEL_DEF_NUM=\"1000002\" LEVEL_NAME=\"Dur\"/>\n"
    " </G_SYLLABUS>\n"
    "</KorvelSyllabus>\n";
// Its length matters as well as its text: failedWriteLeavesTheFileAsItWas uses these 37 bytes as
// the size limit, so it must stay shorter than either form of an exported syllabus.
const QByteArray previousContents = "the file as it was before the export\n";

// The argument is taken by value because scrambleToHexBytes changes the array it is given; the
// caller's sample stays plain.
QByteArray scrambled(QByteArray xml)
{
    scrambleToHexBytes(xml, exchangeScrambleKey());
    return xml;
}

// Gives the path of the new file, or an empty string when it could not be opened or took fewer
// bytes than given. The QFile closes on return, so the bytes are flushed before a caller opens the
// path.
QString writeTo(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so a comparison with
    // expected contents fails with a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Loads the file into a fresh importer; the error's code and message, or
// code -1 and the document's text.
QPair<int, QString> loaded(const QString &path)
{
    // A default QSqlDatabase has no connection behind it, so these loads have to manage with the
    // file alone.
    TXmlImport importer(QSqlDatabase(), nullptr);
    try {
        importer.LoadFile(path);
    } catch (const EXmlError &error) {
        return {error.code(), error.message()};
    }
    return {-1, canonicalXml(importer.document().documentElement())};
}

// The process may write no byte past the limit while it lives; a write
// beyond it fails instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // The signal is ignored before the limit is lowered, since its default action would end
        // the test program. With it ignored, the write returns an error that the exporter can
        // report.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets the
        // destructor raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit is lifted while the signal is still ignored, so there
        // is no moment with a low limit and the default action.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

void TestExchangeFile::scrambledFileReadsBackExactly()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("syllabus.xml"));

    TXmlExport exporter(fixture.seed.database(), fixture.topics, nullptr);
    // The export functions return the error text, so an empty string means success.
    QCOMPARE(exporter.exportSyllabus(ExchangeFixture::syllabusNum, path), QString());
    const QByteArray xml = TXmlExport::documentBytes(exporter.document(), fixture.seed.database());
    const QByteArray file = fileBytes(path);
    // Each byte becomes two hexadecimal digits and nothing is added, neither a header nor line
    // breaks. The next check also fixes lower case for writing, though reading takes upper case
    // too.
    QCOMPARE(file.size(), 2 * xml.size());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(QString::fromLatin1(file)).hasMatch());
    QCOMPARE(unscrambledFile(path), xml);

    TXmlImport importer(fixture.seed.database(), nullptr);
    importer.LoadFile(path);
    QCOMPARE(canonicalXml(importer.document().documentElement()),
             canonicalXml(exporter.document().documentElement()));
    QCOMPARE(importer.connectedVersion(), 114);
}

void TestExchangeFile::sameRowsGiveTheSameBytes()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QTemporaryDir folder;
    const QSqlDatabase database = fixture.seed.database();
    QStringList paths;
    for (const QString &name : {QStringLiteral("one.xml"), QStringLiteral("two.xml")}) {
        paths << folder.filePath(name);
        // Each pass is a separate export of the same course, so nothing that changes between runs,
        // such as the time, may enter the file.
        QCOMPARE(TXmlExport::exportCourse(database, ExchangeFixture::courseNum, paths.last(),
                                          fixture.topics, nullptr),
                 QString());
    }
    QCOMPARE(fileBytes(paths.at(1)), fileBytes(paths.at(0)));

    // Each row's columns in its table's order, whatever order the document
    // holds them in.
    QXmlStreamReader reader(unscrambledFile(paths.at(0)));
    int rows = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The element's name is looked up as a table. An unknown name gives an empty record, which
        // skips the elements that are no rows.
        const QSqlRecord record = database.record(reader.name().toString());
        if (record.isEmpty())
            continue;
        QStringList names;
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            names << attribute.name().toString();
        QStringList columns;
        for (int i = 0; i < record.count(); ++i)
            columns << record.fieldName(i);
        // The lists must match in full, so a column without a value still has to be written as an
        // attribute.
        QCOMPARE(names, columns);
        ++rows;
    }
    // A parse error also ends the loop above, and only this check tells it from the real end of
    // the document.
    QVERIFY(!reader.hasError());
    // Keeps the test from passing on nothing if no element name matched a table.
    QVERIFY(rows > 50);
}

void TestExchangeFile::everyFormReadsToTheSameDocument_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray hex = scrambled(sampleXml);
    QByteArray broken;
    // Cuts the digits into lines of 64 with mixed line ends: the piece at 0 ends in \n, as 0 % 128
    // is 0, the piece at 64 in \r\n, the piece at 128 in \n again.
    for (int i = 0; i < hex.size(); i += 64)
        broken += hex.mid(i, 64) + (i % 128 ? "\r\n" : "\n");
    QTest::newRow("scrambled") << hex;
    QTest::newRow("scrambled in upper case") << hex.toUpper();
    QTest::newRow("scrambled in lines") << broken;
    QTest::newRow("plain") << sampleXml;
    QTest::newRow("plain with a byte-order mark") << QByteArray("\xef\xbb\xbf") + sampleXml;
    // White space may come before the root element only because the sample has no XML declaration,
    // which would have to stand first.
    QTest::newRow("plain after a line break") << QByteArray("\n") + sampleXml;
    QTest::newRow("plain with a declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + sampleXml;
    QByteArray latin1 = sampleXml;
    // Two UTF-8 bytes become the single Latin-1 byte dc. The declaration in the row below makes
    // this readable; the same bytes without it are expected to fail in unreadableFilesFail.
    latin1.replace("\xc3\x9c", "\xdc");
    QTest::newRow("Latin-1 with its declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") + latin1;
}

void TestExchangeFile::everyFormReadsToTheSameDocument()
{
    QFETCH(QByteArray, file);
    QTemporaryDir folder;
    const auto result = loaded(writeTo(folder, QStringLiteral("course.xml"), file));
    QCOMPARE(result.first, -1);
    QDomDocument expected;
    QVERIFY(expected.setContent(sampleXml));
    QCOMPARE(result.second, canonicalXml(expected.documentElement()));
    // The expected document comes from the same XML parser, so the name is also checked against a
    // literal, with the umlaut decoded and the entity resolved.
    QVERIFY(result.second.contains(QStringLiteral("SYLLABUS_NAME=\"Übung & Fugue\"")));
}

void TestExchangeFile::unreadableFilesFail_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const QString parse = QStringLiteral("LoadFile: Unable to parse XML: ");
    const QString notExchange = parse + "the file is not an exchange file";
    const QString otherKey =
        parse + "the file was written with another site's key, or it is not an exchange file";
    const QString cut = parse + "the file is cut short";
    const QString notUtf8 = parse + "the file is not UTF-8 text; it may have been saved in another "
                                    "encoding, cut short or written with another site's key";
    QTest::newRow("empty") << "empty.xml" << QByteArray() << notExchange;
    QTest::newRow("words") << "words.txt" << QByteArray("just some words") << notExchange;
    const QByteArray garbage("<<< not xml");
    QString parserMessage;
    int line = 0;
    int column = 0;
    // The parser is run on the same bytes to get its own wording and position, so the row does not
    // depend on how the installed Qt phrases the error.
    QDomDocument().setContent(garbage, false, &parserMessage, &line, &column);
    QTest::newRow("garbage") << "garbage.xml" << garbage
                             << parse + QStringLiteral("%1 (line %2, column %3)")
                                            .arg(parserMessage)
                                            .arg(line)
                                            .arg(column);
    // Sixteen valid digits unscramble to eight bytes that are no XML. Being hexadecimal, the file
    // is reported as possibly having another key, unlike the plain words above.
    QTest::newRow("hexadecimal that is no XML") << "hex.xml" << QByteArray("0123456789abcdef")
                                                << otherKey;
    QByteArray otherSite = sampleXml;
    scrambleToHexBytes(otherSite, QByteArray("another site's key"));
    QTest::newRow("another site's key") << "other.xml" << otherSite << otherKey;
    // 100 digits are 50 whole bytes, which end inside the G_SYLLABUS start tag. The beginning
    // still unscrambles to XML, so the message is about the cut and not the key.
    QTest::newRow("cut scrambled file") << "cut.xml" << scrambled(sampleXml).left(100) << cut;
    // The closing root tag and its line break take 18 bytes, so cutting 20 also removes the end of
    // the line before and leaves "</G_SYLLABUS" without its bracket.
    QTest::newRow("cut plain file") << "cut.xml" << sampleXml.left(sampleXml.size() - 20) << cut;
    const int umlaut = sampleXml.indexOf('\xc3');
    // Keeps the first byte of the umlaut without its second. That is invalid UTF-8, and the
    // encoding message is expected rather than the one for a cut file.
    QTest::newRow("cut in a character") << "cut.xml" << sampleXml.left(umlaut + 1) << notUtf8;
    QByteArray latin1 = sampleXml;
    latin1.replace("\xc3\x9c", "\xdc");
    QTest::newRow("Latin-1 without a declaration") << "latin1.xml" << latin1 << notUtf8;
    QTest::newRow("missing") << QString() << QByteArray() << "LoadFile: Unable to open file";
    QTest::newRow("a folder") << "." << QByteArray() << "LoadFile: Unable to open file";
}

void TestExchangeFile::unreadableFilesFail()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // An empty name in the row keeps this path, which is never created; "." stands for the folder
    // itself, and other names are written with the row's bytes.
    QString path = folder.filePath(QStringLiteral("missing.xml"));
    if (name == QLatin1String("."))
        path = folder.path();
    else if (!name.isEmpty())
        path = writeTo(folder, name, file);

    const auto result = loaded(path);
    QCOMPARE(result.first, int(EXmlError::GeneralFailure));
    QCOMPARE(result.second, message);
}

void TestExchangeFile::errorFromAResultLeavesOutTheStatement()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TSqlQuery query(fixture.seed.database());
    TTaskResult result;
    QVERIFY(!query.exec(result, QStringLiteral("select NO_COLUMN from G_SYLLABUS")));

    const EXmlError error(QStringLiteral("OutputQuery: Unable to execute select"), result);
    QCOMPARE(error.code(), int(EXmlError::GeneralFailure));
    QVERIFY(error.message().startsWith(QStringLiteral("OutputQuery: Unable to execute select\n"
                                                      "Executing query: ")));
    QCOMPARE(error.message(), QStringLiteral("OutputQuery: Unable to execute select\n") + result.message());
    // Looks for the end of the statement and not the column, because the engine's own message may
    // name the column it did not find.
    QVERIFY(!error.message().contains(QStringLiteral("from G_SYLLABUS")));
}

void TestExchangeFile::withoutParentNoProgressForm()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QTemporaryDir folder;
    TXmlExport exporter(fixture.seed.database(), fixture.topics, nullptr);
    QStringList messages;
    connect(&exporter, &TXmlExport::exportMessage, this,
            [&messages](const QString &text) { messages.append(text); });

    QCOMPARE(exporter.exportSyllabus(ExchangeFixture::syllabusNum,
                                     folder.filePath(QStringLiteral("s.xml"))),
             QString());
    // The form is shared by all tasks, so this holds only while no other task with a parent window
    // has left one behind.
    QVERIFY(!TLongRunningTask::hasProgressForm());
    QCOMPARE(messages, QStringList({"Exporting syllabus", "Exporting syllabus Exchange Syllabus",
                                    "Saving to file"}));
}

void TestExchangeFile::progressFormFollowsTheExport()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QWidget window;
    TXmlExport exporter(fixture.seed.database(), fixture.topics, &window);
    // The exporter's constructor has to set up the shared form, as this is read before any export
    // starts. The QPointer turns null if the form is deleted.
    QPointer<TProgressForm> form = TLongRunningTask::sharedProgressForm;
    QVERIFY(form);
    QCOMPARE(form->progressMessage(), QStringLiteral("Exporting"));
    QStringList shown;
    connect(&exporter, &TXmlExport::exportMessage, this,
            [&shown, form](const QString &) { shown.append(form->progressMessage()); });
    QStringList steps;
    QProgressBar *bar = form->progressBar();
    connect(bar, &QProgressBar::valueChanged, this, [&steps, bar](int value) {
        // The maximum is read together with the value, so "0/7" appears only if the new range is
        // set before the value goes back to 0.
        steps.append(QStringLiteral("%1/%2").arg(value).arg(bar->maximum()));
    });

    // With an empty path the document is built but not saved, which is why "Saving to file" is
    // missing from the messages below.
    QCOMPARE(exporter.exportSyllabus(ExchangeFixture::syllabusNum, QString()), QString());
    QCOMPARE(shown, QStringList({"Exporting syllabus", "Exporting syllabus Exchange Syllabus"}));
    // Three topics, then the seven link tables that hold the levels' rows.
    QCOMPARE(steps, QStringList({"0/3", "1/3", "2/3", "0/7", "1/7", "2/7", "3/7", "4/7", "5/7",
                                 "6/7"}));
    QVERIFY(bar->isHidden());
    exporter.endProgress();
    QVERIFY(form->isHidden());
}

void TestExchangeFile::cancelLeavesTheFileAsItWas()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QTemporaryDir folder;
    const QString path = writeTo(folder, QStringLiteral("course.xml"), previousContents);
    QWidget window;
    TXmlExport exporter(fixture.seed.database(), fixture.topics, &window);
    // The click waits for the export's first pass of the event loop.
    QTimer::singleShot(0, this, [] {
        TProgressForm *form = TLongRunningTask::sharedProgressForm;
        // The form is shown first so that the click goes to a visible button. The button is found
        // by its object name, so renaming btnCancel in the form breaks this test.
        form->show();
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnCancel")),
                          Qt::LeftButton);
    });

    const QString text = exporter.exportCourse(ExchangeFixture::courseNum, path);
    QCOMPARE(text, QStringLiteral("There was an error when exporting your course.\n\nError: "
                                  "Cancelled by user\nXML file: ")
                       + path);
    QCOMPARE(fileBytes(path), previousContents);
    // A partly written or temporary file left beside the course would appear here as a second
    // entry.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"course.xml"}));
}

void TestExchangeFile::failedWriteLeavesTheFileAsItWas()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QTemporaryDir folder;
    const QString path = writeTo(folder, QStringLiteral("syllabus.xml"), previousContents);
    TXmlExport exporter(fixture.seed.database(), fixture.topics, nullptr);
    // The document is built before the connection closes and the limit applies; the exporter keeps
    // it, and the saves below use it without querying rows again.
    QCOMPARE(exporter.exportSyllabus(ExchangeFixture::syllabusNum, QString()), QString());
    // The engine writes nothing while no connection is open.
    fixture.seed.database().close();

    for (const bool scrambledForm : {true, false}) {
        // Stays empty if the save throws nothing, and the comparison with the expected text then
        // fails.
        QString message;
        // Made anew in each pass and lifted at its end, also when a failed check returns early.
        // The old contents just fit within the limit and the longer document does not.
        const FileSizeLimit limit(previousContents.size());
        try {
            if (scrambledForm)
                exporter.SaveEncrypted(path);
            else
                exporter.SaveText(path);
        } catch (const EXmlError &error) {
            QCOMPARE(error.code(), int(EXmlError::GeneralFailure));
            message = error.message();
        }
        QCOMPARE(message,
                 scrambledForm ? QStringLiteral("SaveEncrypted: Unable to write file for output")
                               : QStringLiteral("SaveText: Unable to write file for output"));
        QCOMPARE(fileBytes(path), previousContents);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"syllabus.xml"}));
    }

    // Without the limit the same document is written, the plain form too.
    exporter.SaveText(path);
    QCOMPARE(fileBytes(path), TXmlExport::documentBytes(exporter.document(), fixture.seed.database()));
    QCOMPARE(loaded(path).second, canonicalXml(exporter.document().documentElement()));
}

// The class is declared in a source file, so the code moc generates for its Q_OBJECT has to be
// included at the end of that same file.
KORVEL_TEST_MAIN(TestExchangeFile)
#include "tst_exchangefile.moc"
