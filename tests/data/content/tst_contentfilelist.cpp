/*
 * Runs the catalogue read against a test database and checks what it leaves behind: the order of
 * the files, their extracts and titles, the reference lists and the look-ups. A typical test
 * inserts rows through insertFile() and insertExtract(), calls read() and then questions
 * contentFiles(), which the whole process shares. init() supplies a fresh database for each run of
 * a test, and cleanup() empties the shared lists and resets the settings.
 */
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "support/choicetexts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

QString insertFile(int number, int kind, const QString &name, int composer = 0)
{
    // Composer 0 becomes NULL. Names go into the SQL text as they are, so they must hold no single
    // quote and no marker such as %3, which a later arg() would replace.
    return QStringLiteral("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, "
                          "COMPOSER_NUM, EDITABLE) VALUES (%1, '%2', %3, %4, 1)")
        .arg(number)
        .arg(name)
        .arg(kind)
        .arg(composer == 0 ? QStringLiteral("NULL") : QString::number(composer));
}

QString insertExtract(int file, int number, const QString &name, bool isDefault,
                      const QString &metaInfo = QString())
{
    return QStringLiteral("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, "
                          "IS_DEFAULT, END_POS, META_INFO) VALUES (%1, %2, '%3', %4, 4000, '%5')")
        .arg(file)
        .arg(number)
        .arg(name)
        .arg(isDefault ? 1 : 0)
        .arg(metaInfo);
}

QStringList titles(const TContentFileList &list)
{
    QStringList result;
    for (const TContentFile *file : list)
        result << file->title();
    return result;
}

} // namespace

class TestContentFileList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seedReferenceListsAsChoices();
    void filesInTheirOrder();
    void defaultExtractsAndTitles();
    void readingTwiceGivesTheSameCatalogue();
    void faultyRowsStopTheRead_data();
    void faultyRowsStopTheRead();
    void deletedFileTakesItsExtracts();
    void localStockDataFromTheLocalFile();
    void kindChoices_data();
    void kindChoices();
    void lookUps();

private:
    bool read(TTaskResult &result) { return contentFiles().read(result, m_seed->database()); }
    // A failed QCOMPARE returns only from this helper: the test is marked as failed, but the
    // calling slot goes on.
    void exec(const QString &sql) { QCOMPARE(m_seed->exec(sql), QString()); }

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestContentFileList::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Starter files would otherwise join the catalogue and upset the exact counts and title lists
    // expected below.
    QCOMPARE(m_seed->clearStarterLibrary(), QString());
    TProgramSettings::instance()->databaseCloud = false;
}

void TestContentFileList::cleanup()
{
    contentFiles().clearAll();
    composers().clear();
    // Left on, this setting could send the next test's read to a local connection that no longer
    // exists.
    TProgramSettings::instance()->databaseCloud = false;
    TProgramSettings::instance()->load_korvel_data_from_cloud = false;
    m_seed.reset();
}

void TestContentFileList::seedReferenceListsAsChoices()
{
    TTaskResult result;
    QVERIFY2(read(result), qPrintable(result.fullText()));
    QVERIFY(contentFiles().isEmpty());
    for (const TIntTextList &choices : {contentFiles().ensembleChoices(),
                                        contentFiles().genreChoices(),
                                        contentFiles().musicPeriodChoices()}) {
        QVERIFY(choices.count() >= 8);
        QCOMPARE(choices.first(), TIntText(0, QStringLiteral("Not applicable")));
        // The entry for 0 stays in front whatever its text, so it is cut off before the names are
        // compared with a sorted copy of themselves.
        QStringList names = choiceTexts(choices).mid(1);
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(names, sorted);
    }
    QVERIFY(contentFiles().genres().count() >= 12);
    QVERIFY(contentFiles().ensembles().count() >= 12);
    QVERIFY(contentFiles().periods().count() >= 7);
    QCOMPARE(contentFiles().periodName(3), QStringLiteral("Baroque"));
    QCOMPARE(contentFiles().periodName(99), QString());
    // The choices have one extra entry in front, so the choice at index i belongs to
    // periods().at(i - 1). This holds only while both lists keep the same order.
    const TMusicPeriodItem *baroque = contentFiles().periods().at(
        choiceTexts(contentFiles().musicPeriodChoices()).indexOf(QStringLiteral("Baroque")) - 1);
    QCOMPARE(baroque->START_YEAR, 1600);
    QCOMPARE(baroque->END_YEAR, 1750);
}

// Files without a composer first, images before the rest among them; then
// by the composer's name, the title, and the kind's rank.
void TestContentFileList::filesInTheirOrder()
{
    exec(insertFile(1000001, 1, "aria.wav"));
    exec(insertFile(1000002, 2, "zebra.png"));
    exec(insertFile(1000003, 1, "bach.wav", 1));
    exec(insertFile(1000004, 3, "brahms.xml", 21));
    exec(insertFile(1000005, 4, "brahms.mid", 21));
    exec(insertFile(1000006, 9, "brahms.odd", 21));
    exec(insertExtract(1000001, 1000011, "Aria", true));
    exec(insertExtract(1000002, 1000012, "Zebra", true));
    exec(insertExtract(1000003, 1000013, "Prelude", true));
    exec(insertExtract(1000004, 1000014, "Lullaby", true));
    exec(insertExtract(1000005, 1000015, "lullaby", true));
    exec(insertExtract(1000006, 1000016, "Lullaby", true));
    TTaskResult result;
    // Files hold only a composer's number, so the names must be loaded before the read that sorts
    // by them.
    QVERIFY(composers().load(result, m_seed->database()));
    QVERIFY2(read(result), qPrintable(result.fullText()));
    // Zebra, an image, precedes Aria although its title sorts later. The three last titles are
    // equal once case is ignored, so the kind's rank decides: unknown 9, then MIDI 4, then
    // Notation 3.
    QCOMPARE(titles(contentFiles()),
             QStringList({"Zebra", "Aria", "Prelude", "Lullaby", "lullaby", "Lullaby"}));
    QCOMPARE(contentFiles().at(3)->CONTENT_TYPE, 9);
    QCOMPARE(contentFiles().at(4)->CONTENT_TYPE, 4);
    QCOMPARE(contentFiles().at(5)->CONTENT_TYPE, 3);
    QCOMPARE(contentFiles().at(3)->kindName(), QStringLiteral("Unknown"));
}

void TestContentFileList::defaultExtractsAndTitles()
{
    exec(insertFile(1000001, 1, "two.wav"));
    exec(insertFile(1000002, 1, "none.wav"));
    exec(insertExtract(1000001, 1000022, "Later default", true));
    exec(insertExtract(1000001, 1000021, "Earlier default", true));
    exec(insertExtract(1000001, 1000020, "Part", false,
                       "<ContentExtractMetaInfo version=\"1\"><MetaItem type=\"9\">Trio"
                       "</MetaItem></ContentExtractMetaInfo>"));
    TTaskResult result;
    QVERIFY2(read(result), qPrintable(result.fullText()));
    const TContentFile *two = contentFiles().findFile(1000001);
    QCOMPARE(two->extracts.numbers(), QSet<int>({1000020, 1000021, 1000022}));
    // With two default rows, defaultExtract() gives the lower number, 1000021, while the title
    // comes from 1000022. The part stands at index 2 despite having the lowest number, as default
    // extracts are listed first.
    QCOMPARE(two->defaultExtract()->EXTRACT_NUM, 1000021);
    QCOMPARE(two->title(), QStringLiteral("Later default"));
    QCOMPARE(two->extracts.at(2)->metaItem(9), QStringLiteral("Trio"));
    QCOMPARE(contentFiles().findExtract(1000020), two->extracts.at(2));
    QCOMPARE(contentFiles().findExtract(1000020)->file, two);
    QCOMPARE(contentFiles().findFile(1000002)->title(), QString());
    QVERIFY(contentFiles().findFile(1000002)->extracts.isEmpty());
}

void TestContentFileList::readingTwiceGivesTheSameCatalogue()
{
    exec(insertFile(1000001, 1, "a.wav"));
    exec(insertExtract(1000001, 1000011, "A", true));
    TTaskResult result;
    QVERIFY(read(result));
    // The second read must replace the first: appending would give two files, and an old index
    // entry would not lead to the extract now in the list.
    QVERIFY(read(result));
    QCOMPARE(contentFiles().count(), 1);
    QCOMPARE(contentFiles().findExtract(1000011), contentFiles().at(0)->extracts.at(0));
    QCOMPARE(contentFiles().kindNameOf(1), QStringLiteral("Audio"));
    contentFiles().clearAll();
    QCOMPARE(contentFiles().findExtract(1000011), nullptr);
    // clearAll() empties the files and the extract index but keeps the kind names.
    QCOMPARE(contentFiles().kindNameOf(1), QStringLiteral("Audio"));
}

void TestContentFileList::faultyRowsStopTheRead_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    QTest::newRow("meta info") << insertExtract(1000001, 1000012, "Bad", false,
                                                "<ContentExtractMetaInfo version=\"3\"/>")
                               << "Reading meta info";
    // The foreign key would reject an extract without a file, so this row only drops the
    // constraint, and the test then inserts the orphan itself.
    QTest::newRow("unknown file")
        << "ALTER TABLE C_CONTENT_EXTRACT DROP CONSTRAINT FK_C_CONTENT_EXTRACT_FILE"
        << "ContentExtract has unknown file number 1000099";
}

void TestContentFileList::faultyRowsStopTheRead()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    exec(insertFile(1000001, 1, "a.wav"));
    exec(insertExtract(1000001, 1000011, "A", true));
    exec(sql);
    if (sql.startsWith(QLatin1String("ALTER")))
        exec(insertExtract(1000099, 1000013, "Lost", true));
    TTaskResult result;
    QVERIFY(!read(result));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    // What was read before the faulty row stays, so a caller that gets false holds a partial
    // catalogue, not an empty one.
    QCOMPARE(contentFiles().count(), 1);
    QVERIFY(contentFiles().findExtract(1000011));
    QCOMPARE(contentFiles().kindNameOf(2), QStringLiteral("Image"));
}

// The database removes a deleted file's extracts with it, so the next read
// finds no extract of an unknown file.
void TestContentFileList::deletedFileTakesItsExtracts()
{
    exec(insertFile(1000001, 1, "gone.wav"));
    exec(insertFile(1000002, 1, "kept.wav"));
    exec(insertExtract(1000001, 1000011, "Gone", true));
    exec(insertExtract(1000001, 1000012, "Gone part", false));
    exec(insertExtract(1000002, 1000013, "Kept", true));
    TTaskResult result;
    QVERIFY(read(result));
    TContentFile *gone = contentFiles().findFile(1000001);
    gone->deleted = true;
    {
        TDbTransaction transaction(m_seed->database());
        TSqlQuery query(m_seed->database());
        QVERIFY2(gone->save(result, query), qPrintable(result.fullText()));
        QVERIFY(transaction.commit(result));
    }
    // This read rebuilds the shared list, so gone must not be used from here on. An extract left
    // behind would stop the read with the unknown file message.
    QVERIFY2(read(result), qPrintable(result.fullText()));
    QCOMPARE(titles(contentFiles()), QStringList{"Kept"});
    QCOMPARE(contentFiles().findExtract(1000012), nullptr);
}

// Built-in rows from the local stock file, the school's own from the main
// database; an own extract of a built-in file joins that file.
void TestContentFileList::localStockDataFromTheLocalFile()
{
    SeedDatabase localSeed;
    QVERIFY2(localSeed.isValid(), qPrintable(localSeed.errorText()));
    for (const QString &sql : {insertFile(5, 1, "stock.wav"), insertExtract(5, 50, "Stock", true),
                               QStringLiteral("INSERT INTO C_ENSEMBLE VALUES (900, 'Local only')")})
        QCOMPARE(localSeed.exec(sql), QString());
    exec(insertFile(5, 1, "stock copy in main.wav"));
    exec(insertExtract(5, 1000051, "Own part of stock", false));
    // insertFile() writes EDITABLE 1 here too, so only the number marks file 6 as built-in. The
    // local file lacks it, and it must not appear.
    exec(insertFile(6, 1, "main built-in.wav"));
    exec(insertFile(1000001, 1, "own.wav"));
    exec(insertExtract(1000001, 1000011, "Own", true));

    TProgramSettings::instance()->databaseCloud = true;
    TProgramSettings::instance()->load_korvel_data_from_cloud = false;
    QVERIFY(TProgramSettings::instance()->useLocalStockData());
    TTaskResult result;
    bool ok = false;
    {
        // The read reaches the local database by this connection name. The handle has to go out of
        // scope before removeDatabase(), and ok is declared outside the block so that it is
        // checked after the removal.
        QSqlDatabase local = QSqlDatabase::cloneDatabase(localSeed.database(), localConnectionName);
        ok = read(result);
        local.close();
    }
    QSqlDatabase::removeDatabase(localConnectionName);
    QVERIFY2(ok, qPrintable(result.fullText()));
    const TContentFile *stock = contentFiles().findFile(5);
    QCOMPARE(stock->FILE_NAME, QStringLiteral("stock.wav"));
    QCOMPARE(stock->extracts.numbers(), QSet<int>({50, 1000051}));
    QCOMPARE(contentFiles().findExtract(1000051)->file, stock);
    QVERIFY(!contentFiles().findFile(6));
    QVERIFY(contentFiles().findFile(1000001));
    QCOMPARE(contentFiles().ensembleName(900), QStringLiteral("Local only"));
}

void TestContentFileList::kindChoices_data()
{
    QTest::addColumn<bool>("includeUnknown");
    QTest::addColumn<QStringList>("names");
    // MIDI is missing from the choices with or without Unknown, although kind 4 has a name.
    QTest::newRow("without unknown") << false << QStringList({"Audio", "Image", "Notation"});
    QTest::newRow("with unknown") << true << QStringList({"Unknown", "Audio", "Image", "Notation"});
}

void TestContentFileList::kindChoices()
{
    QFETCH(bool, includeUnknown);
    QFETCH(QStringList, names);
    TContentFileList unread;
    // A list object that was never read gives an empty kind name, whatever the shared list holds.
    QCOMPARE(unread.kindNameOf(1), QString());
    TTaskResult result;
    QVERIFY(read(result));
    QCOMPARE(choiceTexts(TContentFileList::kindChoices(includeUnknown)), names);
    QCOMPARE(TContentFileList::kindName(4), QStringLiteral("MIDI"));
}

void TestContentFileList::lookUps()
{
    exec(insertFile(1000001, 1, "aria.wav"));
    exec(insertFile(1000002, 3, "aria.xml"));
    exec(insertFile(1000003, 1, "song.wav"));
    exec(insertExtract(1000001, 1000011, "Aria", true));
    exec(insertExtract(1000001, 1000012, "Aria end", false));
    exec(insertExtract(1000002, 1000021, "ARIA", true));
    exec(insertExtract(1000003, 1000031, "Song", true));
    TTaskResult result;
    QVERIFY(read(result));
    TContentFileList &list = contentFiles();
    // The first argument is a file number to pass over, 0 for none. Passing over 1000001 leads to
    // ARIA in 1000002, as case is ignored; once that file is marked as deleted, nothing is left.
    QCOMPARE(list.indexOfTitle(0, QStringLiteral("aria")), list.indexOfFile(1000001));
    QCOMPARE(list.indexOfTitle(1000001, QStringLiteral("aria")), list.indexOfFile(1000002));
    list.findFile(1000002)->deleted = true;
    QCOMPARE(list.indexOfTitle(1000001, QStringLiteral("aria")), -1);
    QCOMPARE(list.fileChoices(1, QStringLiteral("wav")).numbers(), QList<int>({1000001, 1000003}));
    // Kind 0 lets files of different kinds through. File 1000002 is still marked as deleted and is
    // listed all the same, unlike in indexOfTitle().
    QCOMPARE(list.fileChoices(0, QStringLiteral("ARIA")).numbers(), QList<int>({1000001, 1000002}));
    QCOMPARE(list.extractChoices(1).numbers(), QList<int>({1000011, 1000012, 1000031}));
    QCOMPARE(list.extractChoices(1).first().text, QStringLiteral("Aria all 0:04"));

    list.findFile(1000003)->searchQuestions << 7;
    // A file lists its extracts' questions too; the extract is the answer.
    list.findFile(1000001)->searchQuestions << 7 << 8;
    list.findExtract(1000012)->searchQuestions << 7 << 8;
    // Question 7 is marked on both audio files and on extract 1000012, and the extract's own mark
    // wins.
    QCOMPARE(list.findSearchExtract(7), list.findExtract(1000012));
    QCOMPARE(list.findSearchExtract(8), list.findExtract(1000012));
    QCOMPARE(list.findSearchExtract(9), nullptr);
    list.findFile(1000003)->clearSearchMarks();
    list.findFile(1000001)->searchQuestions << 9;
    // With 9 marked on the file alone, the answer falls back to its default extract, 1000011.
    QCOMPARE(list.findSearchExtract(9), list.findExtract(1000011));
}

KORVEL_TEST_GUILESS_MAIN(TestContentFileList)
#include "tst_contentfilelist.moc"
