/*
 * Saves the chord catalogue with one added symbol and looks for that symbol in the drill options
 * of two syllabi. The save is given only the maps from syllabusChordSymbolMaps(), so these must
 * lead to the options themselves and not to copies.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/syllabuschordsymbolmaps.h"
#include "data/topics/syllabuslist.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

// A chord symbol that the chord dictionary saves reaches the drill options
// of every syllabus in memory, through the maps the syllabi hand over.
class TestSyllabusChordSymbolMaps : public QObject
{
    Q_OBJECT

private slots:
    void savedSymbolIsEnabledInEverySyllabus();
};

void TestSyllabusChordSymbolMaps::savedSymbolIsEnabledInEverySyllabus()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TChordCatalogue *catalogue = TChordCatalogue::instance();
    TTaskResult result;
    QVERIFY2(catalogue->load(result, seed.database()), qPrintable(result.fullText()));

    TSyllabusList syllabi;
    for (const int number : {15, 1000000}) {
        auto syllabus = std::make_unique<TSyllabus>();
        syllabus->syllabusNum = number;
        // Symbol 1 starts enabled in syllabus 15 and disabled in 1000000. The last check of the
        // loop below thus shows that saving a new symbol leaves the other settings alone.
        syllabus->drillOptions.chordSymbolsEnabled.insert(1, number == 15);
        syllabi.append(syllabus.release());
    }
    const TChordSymbolMaps maps = syllabusChordSymbolMaps(syllabi);
    QCOMPARE(maps.size(), 2);

    TChord *chord = catalogue->chords.findChord(11);
    auto symbol = std::make_unique<TChordSymbol>();
    symbol->CHORD_NUM = 11;
    symbol->SYMBOL_NUM = catalogue->newSymbolNumber(result, seed.database());
    symbol->SYMBOL = QStringLiteral("dom!7");
    symbol->isNew = true;
    // The number is kept here because release() leaves the unique_ptr empty, and the checks after
    // the save still need it.
    const int number = symbol->SYMBOL_NUM;
    chord->symbols.append(symbol.release());

    TDbTransaction transaction(seed.database());
    TSqlQuery query(seed.database());
    QVERIFY2(catalogue->save(result, query, maps), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    for (const TSyllabus *syllabus : syllabi) {
        QCOMPARE(syllabus->drillOptions.chordSymbolsEnabled.value(number), true);
        QCOMPARE(syllabus->drillOptions.chordSymbolsEnabled.value(1),
                 syllabus->syllabusNum == 15);
    }
    // The catalogue is a shared instance that outlives this test, so what was loaded into it is
    // taken out again.
    catalogue->chords.clear();
    catalogue->chordContexts.clear();
}

KORVEL_TEST_GUILESS_MAIN(TestSyllabusChordSymbolMaps)
#include "tst_syllabuschordsymbolmaps.moc"
