/*
 * Checks a single TContentFile: its validation, texts and permissions, and how it is saved,
 * created and duplicated. Simple cases build the object in memory through fileOfKind(); the others
 * also need a database to draw key numbers from or to write to. The tests share two process-wide
 * objects, the contentFiles() index and the program settings, so cleanup() puts back what they
 * change there. A slot with a _data() partner runs once for each row of it.
 */
#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/db/database.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

// A file of the kind whose default extract ends at end.
std::unique_ptr<TContentFile> fileOfKind(int kind, int end)
{
    auto file = std::make_unique<TContentFile>();
    file->CONTENT_TYPE = kind;
    auto *whole = new TContentExtract;
    whole->IS_DEFAULT = true;
    whole->END_POS = end;
    // The back pointer is raw, so it stays good only while the returned unique_ptr keeps the file
    // alive.
    whole->file = file.get();
    file->extracts.append(whole);
    return file;
}

// A catalogue file 5 with a default extract 50 and a second extract 51,
// both registered in the process-wide index.
std::unique_ptr<TContentFile> registeredSource(const QString &name)
{
    auto file = fileOfKind(TContentFile::KindAudio, 1000);
    file->FILE_NUM = 5;
    file->FILE_NAME = name;
    file->EDITABLE = false;
    file->UUID = QUuid::createUuid();
    file->usedByQuestion = true;
    TContentExtract *whole = file->extracts.at(0);
    whole->FILE_NUM = 5;
    whole->EXTRACT_NUM = 50;
    whole->extractName = QStringLiteral("Aria");
    whole->EDITABLE = false;
    // The copy is taken after the fields above are filled in, so the part takes over the name Aria
    // and only its flag and number change.
    auto *part = new TContentExtract(*whole);
    part->IS_DEFAULT = false;
    part->EXTRACT_NUM = 51;
    file->extracts.append(part);
    file->setTitle(QStringLiteral("Aria"));
    // Extracts are looked up by number, so 50 and 51 must be set before registration. Later tests
    // search for both to see whether a copy has disturbed the source.
    contentFiles().registerExtract(whole);
    contentFiles().registerExtract(part);
    return file;
}

} // namespace

class TestContentFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validate_data();
    void validate();
    void lengthText_data();
    void lengthText();
    void isPlayable_data();
    void isPlayable();
    void canDeleteAndEdit_data();
    void canDeleteAndEdit();
    void matchesText_data();
    void matchesText();
    void boundValues();
    void createNewRegistersItsDefaultExtract();
    void duplicateNames_data();
    void duplicateNames();
    void duplicateOnSqliteDrawsSchoolKeys();
    void failedDuplicateLeavesTheSourceIndexed_data();
    void failedDuplicateLeavesTheSourceIndexed();
};

void TestContentFile::init()
{
    // A list that was never read has no kind names, and kindAndLengthText() is expected to show
    // them, so they are built here without a database.
    contentFiles().rebuildKindNames();
}

void TestContentFile::cleanup()
{
    contentFiles().clearAll();
    // Left on, the setting would carry over into later tests. Resetting it at the end of a test
    // would not do, since a failed QCOMPARE leaves the slot at once.
    TProgramSettings::instance()->media_allow_editing_with_questions = false;
}

void TestContentFile::validate_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<bool>("valid");
    QTest::newRow("deleted, no extract") << true << false << true;
    QTest::newRow("unsaved, no default") << false << false << false;
    QTest::newRow("with default") << false << true << true;
}

void TestContentFile::validate()
{
    QFETCH(bool, deleted);
    QFETCH(bool, withDefault);
    QFETCH(bool, valid);
    TContentFile file;
    file.FILE_NUM = 1000004;
    file.FILE_NAME = QStringLiteral("song.wav");
    file.deleted = deleted;
    auto *extract = new TContentExtract;
    // Each row has one extract and only its flag varies, so the failing row shows that validate()
    // wants a default extract, not merely a list with something in it.
    extract->IS_DEFAULT = withDefault;
    file.extracts.append(extract);
    TTaskResult result;
    QCOMPARE(file.validate(result), valid);
    if (valid)
        return;
    QCOMPARE(result.message(),
             QStringLiteral("File object missing default extract.  Number 1000004.  "
                            "FileName 'song.wav'."));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

void TestContentFile::lengthText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("kindAndLength");
    // Audio ends are milliseconds, rounded up to whole seconds: 61001 becomes 62 seconds and reads
    // 1:02, where rounding to the nearest would give 1:01. 59500 becomes 60 and must carry into
    // the minutes.
    QTest::newRow("audio 61001") << 1 << 61001 << "1:02" << "Audio  1:02";
    QTest::newRow("audio 59500") << 1 << 59500 << "1:00" << "Audio  1:00";
    QTest::newRow("midi 0") << 4 << 0 << "0:00" << "MIDI  0:00";
    // For notation the end position counts bars: 1 takes the singular, 12 the plural.
    QTest::newRow("one bar") << 3 << 1 << "1  bar" << "Notation  1  bar";
    QTest::newRow("twelve bars") << 3 << 12 << "12  bars" << "Notation  12  bars";
    // A kind without a length ignores its end position, so 480 on an image still reads N/A.
    QTest::newRow("image") << 2 << 480 << "N/A" << "Image  N/A";
    QTest::newRow("unknown") << 0 << 5 << "N/A" << "Unknown  N/A";
    QTest::newRow("out of range") << 9 << 5 << "N/A" << "Unknown  N/A";
}

void TestContentFile::lengthText()
{
    QFETCH(int, kind);
    QFETCH(int, end);
    QFETCH(QString, length);
    QFETCH(QString, kindAndLength);
    const auto file = fileOfKind(kind, end);
    QCOMPARE(file->lengthText(), length);
    QCOMPARE(file->kindAndLengthText(), kindAndLength);
    QCOMPARE(file->length(), file->hasLength() ? end : 0);
}

void TestContentFile::isPlayable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("playable");
    QTest::newRow("unknown") << int(TContentFile::KindUnknown) << false;
    QTest::newRow("audio") << int(TContentFile::KindAudio) << true;
    QTest::newRow("image") << int(TContentFile::KindImage) << false;
    QTest::newRow("notation") << int(TContentFile::KindNotation) << true;
    QTest::newRow("midi") << int(TContentFile::KindMidi) << true;
    // 5 and -1 lie just past either end of the kinds and count as not playable.
    QTest::newRow("past the kinds") << 5 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestContentFile::isPlayable()
{
    QFETCH(int, kind);
    QFETCH(bool, playable);
    QCOMPARE(fileOfKind(kind, 10)->isPlayable(), playable);
}

void TestContentFile::canDeleteAndEdit_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("deletable");
    // The setting is on and the file unused, yet both answers are no: EDITABLE false outweighs the
    // rest.
    QTest::newRow("built-in") << false << false << true << false << false;
    QTest::newRow("own, unused") << true << false << false << true << true;
    QTest::newRow("own, used, setting off") << true << true << false << false << false;
    // The setting lets the item be edited; its questions keep it.
    QTest::newRow("own, used, setting on") << true << true << true << true << false;
}

void TestContentFile::canDeleteAndEdit()
{
    QFETCH(bool, editable);
    QFETCH(bool, used);
    QFETCH(bool, allowed);
    QFETCH(bool, expected);
    QFETCH(bool, deletable);
    TProgramSettings::instance()->media_allow_editing_with_questions = allowed;
    TContentFile file;
    file.EDITABLE = editable;
    file.usedByQuestion = used;
    QCOMPARE(file.canDelete(), deletable);
    QCOMPARE(file.canEdit(), expected);
    // isReadOnly() follows EDITABLE alone. With the setting off, an own file in use is not
    // read-only and still cannot be edited.
    QCOMPARE(file.isReadOnly(), !editable);
}

void TestContentFile::matchesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("file name") << "NOCTURNE" << true;
    QTest::newRow("default extract's name") << "dreams" << true;
    QTest::newRow("default extract's tags") << "piano" << true;
    QTest::newRow("another extract only") << "coda" << false;
}

void TestContentFile::matchesText()
{
    QFETCH(QString, text);
    QFETCH(bool, matches);
    auto file = fileOfKind(TContentFile::KindAudio, 0);
    file->FILE_NAME = QStringLiteral("nocturne.wav");
    file->extracts.at(0)->extractName = QStringLiteral("Sweet dreams");
    file->extracts.at(0)->tags = QStringLiteral("piano, night");
    auto *coda = new TContentExtract;
    coda->extractName = QStringLiteral("Coda");
    // The word coda occurs only in this second extract, so the expected mismatch shows that
    // extracts other than the default are not searched.
    file->extracts.append(coda);
    QCOMPARE(file->matchesText(text), matches);
}

// COMPOSER_NUM 0 is NULL, an empty URL an empty text, and a built-in file
// writes its stored copyright.
void TestContentFile::boundValues()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TContentFile file;
    file.isNew = true;
    file.FILE_NUM = 7;
    file.FILE_NAME = QStringLiteral("shipped.mid");
    file.CONTENT_TYPE = TContentFile::KindMidi;
    file.EDITABLE = false;
    file.storedCopyright = QStringLiteral("Public domain");
    file.copyright = QStringLiteral("Gemeinfrei");
    file.UUID = QUuid(QStringLiteral("{0c7a1a52-7d0e-4a1e-9b9e-5a3e6f1d2c3b}"));
    TTaskResult result;
    TSqlQuery query(seed.database());
    QVERIFY2(file.save(result, query), qPrintable(result.fullText()));
    // coalesce() tells NULL from an empty value: -1 means COMPOSER_NUM is NULL, while nothing
    // between the next two bars means URL is an empty text, as NULL would read null.
    QCOMPARE(queryRows(seed.database(),
                       "select coalesce(COMPOSER_NUM, -1), coalesce(URL, 'null'), COPYRIGHT, UUID, "
                       "EDITABLE from C_CONTENT_FILE where FILE_NUM = 7"),
             QStringList{"-1||Public domain|{0c7a1a52-7d0e-4a1e-9b9e-5a3e6f1d2c3b}|0"});
}

void TestContentFile::createNewRegistersItsDefaultExtract()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    std::unique_ptr<TContentFile> file(TContentFile::createNew(result, seed.database()));
    QVERIFY2(file, qPrintable(result.fullText()));
    QVERIFY(file->isNew);
    QVERIFY(file->EDITABLE);
    QVERIFY(file->UUID.isNull());
    QVERIFY(file->FILE_NUM >= 1000000);
    QCOMPARE(file->extracts.count(), 1);
    TContentExtract *whole = file->defaultExtract();
    QVERIFY(whole);
    QVERIFY(whole->isNew);
    QVERIFY(whole->EXTRACT_NUM >= 1000000);
    QCOMPARE(whole->FILE_NUM, file->FILE_NUM);
    QCOMPARE(whole->file, file.get());
    QCOMPARE(contentFiles().findExtract(whole->EXTRACT_NUM), whole);
    // The number is kept aside because whole dangles once the file is destroyed. The index entry
    // must go with the file, or findExtract() would return a dangling pointer.
    const int number = whole->EXTRACT_NUM;
    file.reset();
    QCOMPARE(contentFiles().findExtract(number), nullptr);

    // With this procedure gone no extract number can be drawn. createNew() then returns null and
    // leaves a database error in result. exec() gives an empty text when the statement succeeds.
    QCOMPARE(seed.exec("DROP PROCEDURE ID_C_CONTENT_EXTRACT"), QString());
    file.reset(TContentFile::createNew(result, seed.database()));
    QVERIFY(!file);
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
}

void TestContentFile::duplicateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyName");
    QTest::newRow("plain") << "aria.wav" << "Copy of aria.wav";
    // A name that already has the prefix, in either case, is kept, so copying a copy does not pile
    // up prefixes.
    QTest::newRow("prefixed") << "Copy of aria.wav" << "Copy of aria.wav";
    QTest::newRow("prefixed in capitals") << "COPY OF aria.wav" << "COPY OF aria.wav";
    // The prefix has 8 characters, so 250 letters would make 258. The end is cut to fit 255, which
    // leaves 8 + 247.
    QTest::newRow("cut to the column") << QString(250, QLatin1Char('a'))
                                       << QStringLiteral("Copy of ") + QString(247, QLatin1Char('a'));
}

void TestContentFile::duplicateNames()
{
    QFETCH(QString, name);
    QFETCH(QString, copyName);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const auto source = registeredSource(name);
    TTaskResult result;
    std::unique_ptr<TContentFile> copy(source->duplicate(result, seed.database()));
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));
    QCOMPARE(copy->FILE_NAME, copyName);
    QVERIFY(copy->isNew);
    // The source is not editable, has a UUID and is used by a question, so these checks show that
    // the copy takes over none of the three.
    QVERIFY(copy->EDITABLE);
    QVERIFY(copy->UUID.isNull());
    QVERIFY(!copy->usedByQuestion);
    QVERIFY(copy->FILE_NUM >= 1000000);
    QCOMPARE(copy->title(), QStringLiteral("Copy of Aria"));
    QCOMPARE(copy->defaultExtract()->extractName, QStringLiteral("Copy of Aria"));
    QCOMPARE(copy->extracts.at(1)->extractName, QStringLiteral("Aria"));
    for (TContentExtract *extract : copy->extracts) {
        QCOMPARE(extract->file, copy.get());
        QCOMPARE(extract->FILE_NUM, copy->FILE_NUM);
        QVERIFY(extract->isNew);
        QVERIFY(extract->EDITABLE);
        QCOMPARE(contentFiles().findExtract(extract->EXTRACT_NUM), extract);
    }
    QVERIFY(copy->extracts.at(0)->EXTRACT_NUM != copy->extracts.at(1)->EXTRACT_NUM);
    QCOMPARE(contentFiles().findExtract(50), source->extracts.at(0));
    QCOMPARE(source->title(), QStringLiteral("Aria"));
}

// On SQLite the keys come from the user file's key table: the copy's file
// and its extracts get school numbers from 1000000 up, every one new.
void TestContentFile::duplicateOnSqliteDrawsSchoolKeys()
{
    SqliteTestFiles files;
    QVERIFY(files.isValid());
    // Both tables stay empty, as no copy is saved, so new numbers cannot be worked out from
    // existing rows.
    QCOMPARE(SqliteTestFiles::create(files.dataFilePath(),
                                     {"CREATE TABLE C_CONTENT_FILE (FILE_NUM INTEGER PRIMARY KEY, "
                                      "FILE_NAME VARCHAR(255))",
                                      "CREATE TABLE C_CONTENT_EXTRACT (FILE_NUM INTEGER, "
                                      "EXTRACT_NUM INTEGER PRIMARY KEY, EXTRACT_NAME VARCHAR(255))"}),
             QString());
    TTaskResult result;
    QSqlDatabase database;
    QVERIFY2(TDatabase::addSqliteConnection(database, result, QStringLiteral("content-sqlite"),
                                            files.dataFilePath(), files.userFilePath()),
             qPrintable(result.fullText()));
    QList<int> numbers;
    {
        const auto source = registeredSource(QStringLiteral("aria.wav"));
        for (int round = 0; round < 2; ++round) {
            // Each copy is destroyed unsaved at the end of its round, yet the next round must not
            // be given the same numbers again.
            std::unique_ptr<TContentFile> copy(source->duplicate(result, database));
            QVERIFY2(result.isOk(), qPrintable(result.fullText()));
            numbers << copy->FILE_NUM;
            for (const TContentExtract *extract : copy->extracts)
                numbers << extract->EXTRACT_NUM;
        }
    }
    database.close();
    // Qt wants no QSqlDatabase handle left on a connection that is being removed, so the variable
    // is emptied first.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("content-sqlite"));
    QCOMPARE(numbers.count(), 6);
    for (int number : numbers)
        QVERIFY2(number >= 1000000, qPrintable(QString::number(number)));
    // Files and extracts are numbered separately and may share values: two files take 1000000 and
    // 1000001, four extracts 1000000 to 1000003, so six entries hold four distinct numbers.
    QCOMPARE(QSet<int>(numbers.cbegin(), numbers.cend()).count(), 4);
    QCOMPARE(numbers.at(0), 1000000);
    QVERIFY(numbers.at(3) > numbers.at(0));
    QVERIFY(numbers.at(1) != numbers.at(2));
    QVERIFY(numbers.at(4) != numbers.at(1) && numbers.at(5) != numbers.at(2));
}

// A copy whose keys could not all be drawn is thrown away without taking
// the source's extracts out of the index.
void TestContentFile::failedDuplicateLeavesTheSourceIndexed_data()
{
    QTest::addColumn<QString>("keySource");
    // File and extract numbers come from separate procedures, so dropping one at a time makes the
    // copy fail at either stage.
    QTest::newRow("no file key") << "ID_C_CONTENT_FILE";
    QTest::newRow("no extract key") << "ID_C_CONTENT_EXTRACT";
}

void TestContentFile::failedDuplicateLeavesTheSourceIndexed()
{
    QFETCH(QString, keySource);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec(QStringLiteral("DROP PROCEDURE ") + keySource), QString());
    const auto source = registeredSource(QStringLiteral("aria.wav"));
    TTaskResult result;
    std::unique_ptr<TContentFile> copy(source->duplicate(result, seed.database()));
    // Unlike createNew(), a failed duplicate() still returns an object, so a caller must look at
    // result, not at the pointer, and must still free the copy.
    QVERIFY(copy);
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    // An extract copied before it got its own number could still carry 50 or 51. Destroying it
    // must not drop the entry that leads to the source's extract.
    copy.reset();
    QCOMPARE(contentFiles().findExtract(50), source->extracts.at(0));
    QCOMPARE(contentFiles().findExtract(51), source->extracts.at(1));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below.
KORVEL_TEST_GUILESS_MAIN(TestContentFile)
#include "tst_contentfile.moc"
