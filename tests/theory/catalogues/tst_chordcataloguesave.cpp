/*
 * Runs the shared chord catalogue's save against a fresh copy of the seed database for each test,
 * then compares the stored rows with the objects in memory. init makes the copy, adds a second
 * syllabus and loads the catalogue; a test edits chords in memory, calls save and, in all but the
 * untouched case, ends a transaction by commit or by leaving its scope. The catalogue outlives a
 * test while the database does not, so cleanup empties the one before dropping the other. The two
 * symbol maps are handed to save by address and gain new numbers at the commit, not at the save.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/catalogues/chordcatalogue.h"

#include <QTest>

// Saving the chord catalogue into a copy of the seed database inside the
// editor's transaction: new symbols reach every syllabus, a rollback leaves
// the catalogue ready to write everything again, and built-in chords keep
// their stored texts.
class TestChordCatalogueSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newSymbolReachesEverySyllabus();
    void saveRetriedAfterRollbackWritesAgain();
    void builtInChordKeepsItsStoredTexts();
    void untouchedCatalogueWritesNothing();

private:
    TChordCatalogue *catalogue() const { return TChordCatalogue::instance(); }
    TChordSymbol *addSymbol(TChord *chord, const QString &text);
    QStringList rows(const QString &sql) const { return queryRows(m_seed->database(), sql); }

    // Held by pointer so that init can make a new copy for each test and cleanup can destroy it
    // after the catalogue is emptied.
    std::unique_ptr<SeedDatabase> m_seed;
    // Symbol number to enabled flag. The commit writes through the addresses given to save, so
    // these maps have to outlive the transaction.
    QMap<int, bool> m_standardSymbols;
    QMap<int, bool> m_schoolSymbols;
};

void TestChordCatalogueSave::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failed check in init makes Qt Test skip the test function, so the tests use the database
    // and the catalogue without checking them again.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // A school's syllabus beside the standard one.
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) "
                                         "VALUES (1000000)")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, "
                                         "DRILL_OPTIONS_NUM) VALUES (1000000, 'School', 1000000)")),
             QString());
    TTaskResult result;
    QVERIFY2(catalogue()->load(result, m_seed->database()), qPrintable(result.fullText()));
    // Emptied so that a test can compare the whole list with exactly the numbers it has added.
    catalogue()->newSymbolNumbers.clear();
    m_standardSymbols = {{1, true}};
    m_schoolSymbols.clear();
}

void TestChordCatalogueSave::cleanup()
{
    // Chords go before contexts because their links point at context objects.
    catalogue()->chords.clear();
    catalogue()->chordContexts.clear();
    catalogue()->newSymbolNumbers.clear();
    m_seed.reset();
}

// Gives a chord a new symbol in memory; the row is written by a later save. Returns null if the
// catalogue could give no number, that is, a value below 1. Afterwards the number stands in
// newSymbolNumbers.
TChordSymbol *TestChordCatalogueSave::addSymbol(TChord *chord, const QString &text)
{
    TTaskResult result;
    const int number = catalogue()->newSymbolNumber(result, m_seed->database());
    if (number < 1)
        return nullptr;
    auto symbol = std::make_unique<TChordSymbol>();
    symbol->CHORD_NUM = chord->CHORD_NUM;
    symbol->SYMBOL_NUM = number;
    symbol->SYMBOL = text;
    symbol->isNew = true;
    // The pointer is released after the list has taken it, so the symbol is freed if anything
    // fails before that. The caller must not delete what it gets back.
    chord->symbols.append(symbol.get());
    return symbol.release();
}

void TestChordCatalogueSave::newSymbolReachesEverySyllabus()
{
    TChord *dominant = catalogue()->chords.findChord(11);
    const TChordSymbol *symbol = addSymbol(dominant, QStringLiteral("dom!7"));
    QVERIFY(symbol);
    const int number = symbol->SYMBOL_NUM;
    QVERIFY(number >= 1000000);
    QCOMPARE(catalogue()->newSymbolNumbers, QList<int>{number});

    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    // The maps do not decide which syllabuses get rows: the retry test passes one map and still
    // finds two rows.
    QVERIFY2(catalogue()->save(result, query, {&m_standardSymbols, &m_schoolSymbols}),
             qPrintable(result.fullText()));
    // Nothing in memory changes before the commit.
    QVERIFY(!m_standardSymbols.contains(number));
    QCOMPARE(catalogue()->newSymbolNumbers, QList<int>{number});
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));

    // One enabled row per set of drill options: 15 is the seed's, 1000000 the one added in init.
    QCOMPARE(rows(QStringLiteral("SELECT DRILL_OPTIONS_NUM, ENABLED FROM G_DRILL_CHORD_SYMBOL "
                                 "WHERE SYMBOL_NUM = %1 ORDER BY 1")
                      .arg(number)),
             QStringList({"15|1", "1000000|1"}));
    QCOMPARE(rows(QStringLiteral("SELECT CHORD_NUM, SYMBOL FROM C_CHORD_SYMBOL WHERE "
                                 "SYMBOL_NUM = %1")
                      .arg(number)),
             QStringList({"11|dom!7"}));
    QCOMPARE(m_standardSymbols.value(number), true);
    QCOMPARE(m_schoolSymbols.value(number), true);
    QVERIFY(catalogue()->newSymbolNumbers.isEmpty());
    QVERIFY(!dominant->isDirty());
}

// Saves one set of edits twice: a dropped context link, a new symbol and a deleted chord. After
// the rollback the objects must still carry all that the second save needs.
void TestChordCatalogueSave::saveRetriedAfterRollbackWritesAgain()
{
    TChord *minor = catalogue()->chords.findChord(14);
    const QList<TChordContextLink> majorLinks = minor->linksOfTonality(1);
    // With a single link, the first one, named below as the third argument, would be the very link
    // that is dropped.
    QVERIFY(majorLinks.size() > 1);
    const int droppedContext = majorLinks.last().context->CHORD_CONTEXT_NUM;
    // Keeps all links but the last: of three, mid(0, 2) keeps the first two.
    minor->setContexts(1, majorLinks.mid(0, majorLinks.size() - 1),
                            majorLinks.first().context->CHORD_CONTEXT_NUM);
    QVERIFY(minor->modified);
    const int number = addSymbol(minor, QStringLiteral("mi!7"))->SYMBOL_NUM;
    TChord *addTwo = catalogue()->chords.findChord(55);
    addTwo->deleted = true;
    // Counted with chord 55 already marked: the mark alone does not take it out of the list, the
    // commit does.
    const int chordCount = catalogue()->chords.count();
    const QString linkSql = QStringLiteral("SELECT COUNT(*) FROM C_CHORD_CONTEXT_L WHERE "
                                           "CHORD_NUM = 14 AND CHORD_CONTEXT_NUM = %1")
                                .arg(droppedContext);
    const QString optionSql = QStringLiteral("SELECT COUNT(*) FROM G_DRILL_CHORD_SYMBOL WHERE "
                                             "SYMBOL_NUM = %1")
                                  .arg(number);

    TTaskResult result;
    {
        TDbTransaction transaction(m_seed->database());
        // Declared after the transaction and therefore destroyed before it, so the query is gone
        // when the guard rolls back.
        TSqlQuery query(m_seed->database());
        QVERIFY2(catalogue()->save(result, query, {&m_standardSymbols}),
                 qPrintable(result.fullText()));
        // Read through the same database, so the uncommitted delete already shows.
        QCOMPARE(rows(linkSql), QStringList{"0"});
        // Left without commit: the guard rolls back.
    }
    QCOMPARE(rows(linkSql), QStringList{"1"});
    QCOMPARE(rows(optionSql), QStringList{"0"});
    QCOMPARE(catalogue()->chords.count(), chordCount);
    QVERIFY(addTwo->deleted);
    QCOMPARE(catalogue()->newSymbolNumbers, QList<int>{number});
    QVERIFY(!m_standardSymbols.contains(number));
    // savedLinks still has the dropped link, hence one more than links. Had the failed attempt
    // brought the two in line, nothing in memory would tell that the row must still go.
    QCOMPARE(minor->savedLinks.size(), minor->links.size() + 1);

    {
        TDbTransaction transaction(m_seed->database());
        TSqlQuery query(m_seed->database());
        QVERIFY2(catalogue()->save(result, query, {&m_standardSymbols}),
                 qPrintable(result.fullText()));
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    }
    QCOMPARE(rows(linkSql), QStringList{"0"});
    // One row for the standard options and one for the school's.
    QCOMPARE(rows(optionSql), QStringList{"2"});
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM C_CHORD_VOICING WHERE CHORD_NUM = 55")),
             QStringList{"0"});
    // The chord leaves the list at the commit, so addTwo must not be used from here on.
    QCOMPARE(catalogue()->chords.count(), chordCount - 1);
    QVERIFY(!catalogue()->chords.findChord(55));
    QCOMPARE(minor->savedLinks.size(), minor->links.size());
    QCOMPARE(m_standardSymbols.value(number), true);
    QVERIFY(catalogue()->newSymbolNumbers.isEmpty());
}

void TestChordCatalogueSave::builtInChordKeepsItsStoredTexts()
{
    // Each context names a table and column, and each source has to equal the stored text exactly
    // for the lookup to find it.
    InstalledTranslation german(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_chord.chord_name</name>
    <message><source>Dominant 7th</source><translation>Dominantseptakkord</translation></message>
    <message><source>Minor 7th</source><translation>Moll-Septakkord</translation></message>
</context>
<context>
    <name>c_chord.chord_desc</name>
    <message><source>A major triad with a minor seventh.</source><translation>Ein Durdreiklang mit kleiner Septime.</translation></message>
</context>
</TS>
)");
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    // The catalogue was loaded before the translation was installed, so its texts have to be
    // looked up again.
    catalogue()->retranslate();
    TChord *dominant = catalogue()->chords.findChord(11);
    QCOMPARE(dominant->name, QStringLiteral("Dominantseptakkord"));
    // Marks the chord without touching its texts. Unmarked, it might not be written at all, and
    // the check below would prove nothing.
    dominant->modified = true;
    // The user renamed this one: the new name is stored.
    TChord *minor = catalogue()->chords.findChord(14);
    minor->name = QStringLiteral("Moll 7");
    minor->modified = true;

    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    QVERIFY2(catalogue()->save(result, query, {}), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QCOMPARE(rows(QStringLiteral("SELECT CHORD_NAME, CHORD_DESC, JAZZ_TONALITY_ALTER_GROUP FROM "
                                 "C_CHORD WHERE CHORD_NUM IN (11, 14) ORDER BY CHORD_NUM")),
             QStringList({"Dominant 7th|A major triad with a minor seventh.|2",
                          "Moll 7|A minor triad with a minor seventh.|1"}));
}

void TestChordCatalogueSave::untouchedCatalogueWritesNothing()
{
    // The links rows would be rewritten with the wrong flag if anything wrote.
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CHORD_CONTEXT_L SET NON_STANDARD = 1 WHERE "
                                         "CHORD_NUM = 26")),
             QString());
    // The loaded chord still has its old name, so 'Changed' survives just if this row is not
    // written.
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CHORD SET CHORD_NAME = 'Changed' WHERE "
                                         "CHORD_NUM = 26")),
             QString());
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    QVERIFY2(catalogue()->save(result, query, {&m_standardSymbols}), qPrintable(result.fullText()));
    QCOMPARE(rows(QStringLiteral("SELECT CHORD_NAME FROM C_CHORD WHERE CHORD_NUM = 26")),
             QStringList{"Changed"});
    // The minimum is 1 as long as all link rows keep the flag; a single one rewritten to 0 would
    // bring it down.
    QCOMPARE(rows(QStringLiteral("SELECT MIN(NON_STANDARD) FROM C_CHORD_CONTEXT_L WHERE "
                                 "CHORD_NUM = 26")),
             QStringList{"1"});
    QCOMPARE(m_standardSymbols, (QMap<int, bool>{{1, true}}));
}

// The test class with Q_OBJECT is defined in this source, so its generated moc code has to be
// included after it.
KORVEL_TEST_GUILESS_MAIN(TestChordCatalogueSave)
#include "tst_chordcataloguesave.moc"
