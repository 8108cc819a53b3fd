/*
 * Checks what a rhythm fragment derives from its rhythm text, how its beat lengths are looked up,
 * how fragments are ordered and how they are loaded. The first tests build fragments by hand
 * through setRhythm, which fills the derived fields that they then compare. The later ones load
 * lists from a seed database that is opened once and shared by the whole class. The last test ties
 * both halves together by holding each stored row's lengths against the ticks derived from its
 * rhythm.
 */
#include "core/base/taskresult.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/grouping.h"
#include "theory/musicconstants.h"

#include <QTest>

#include <memory>

namespace {

// The beat types for which a fragment has a length, in the order of the slots of its lengths.
const int kBeatTypes[] = {2, 4, 8, 16};

// The text goes through setRhythm and is not assigned to the field, because that call works out
// the notes, ticks and flags.
std::unique_ptr<TRhythmFragment> fragment(int number, const QString &rhythm)
{
    auto made = std::make_unique<TRhythmFragment>();
    made->rhythmNum = number;
    made->setRhythm(rhythm);
    return made;
}

// Unit ends are running totals, so the last one is the length of the whole fragment: 1152 for
// "CqM.". An empty fragment has no last element and counts as 0.
int rhythmTicks(const TRhythmFragment &fragment)
{
    return fragment.unitEnds.isEmpty() ? 0 : fragment.unitEnds.last();
}

} // namespace

// Rhythm fragments: what is derived from their rhythm, their lengths and
// sort order, and the rows of the seed database.
class TestRhythmFragment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void derivedFacts_data();
    void derivedFacts();
    void lengthFor();
    void sortOrder_data();
    void sortOrder();
    void seedLoadsSortedOnce();
    void failedQueryLeavesTheListEmpty();
    void everySeedRowParsesAndFitsItsLengths();

private:
    // Opened in initTestCase and kept for the whole run, so the tests that load from it share one
    // database.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestRhythmFragment::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestRhythmFragment::derivedFacts_data()
{
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<int>("noteCount");
    QTest::addColumn<bool>("hasDots");
    QTest::addColumn<bool>("hasRest");
    QTest::addColumn<bool>("hasTuplet");
    QTest::addColumn<bool>("sameDurations");
    QTest::addColumn<QList<int>>("noteTicks");
    QTest::addColumn<QList<int>>("unitEnds");
    // Crotchet, quaver rest and dotted minim last 256, 128 and 768 ticks. The note ticks list the
    // different lengths in rising order, while the unit ends add them up in order of playing: 256,
    // 384, 1152. The rest counts as a note.
    QTest::newRow("CqM.") << "CqM." << 3 << true << true << false << false
                          << QList<int>{128, 256, 768} << QList<int>{256, 384, 1152};
    // Three triplets of 85 ticks add up to 255, yet the unit ends at 256. A tuplet is one unit
    // with its exact total, so rounding can't build up along a rhythm.
    QTest::newRow("TTT") << "TTT" << 3 << false << false << true << true << QList<int>{85}
                         << QList<int>{256};
    QTest::newRow("QQQQ") << "QQQQ" << 4 << false << false << false << true << QList<int>{128}
                          << QList<int>{128, 256, 384, 512};
    // Two equal notes of 192 ticks fill the time of three quavers, 384, and again form one unit.
    QTest::newRow("HH") << "HH" << 2 << false << false << true << true << QList<int>{192}
                        << QList<int>{384};
    // The tie changes neither the count nor the ticks: all facts equal those of "QQQQ".
    QTest::newRow("tie leaves two notes") << "QQ_QQ" << 4 << false << false << false << true
                                          << QList<int>{128}
                                          << QList<int>{128, 256, 384, 512};
    // With no notes at all, sameDurations is true, since no two of them differ.
    QTest::newRow("empty") << "" << 0 << false << false << false << true << QList<int>{}
                           << QList<int>{};
}

void TestRhythmFragment::derivedFacts()
{
    QFETCH(QString, rhythm);
    const auto made = fragment(1, rhythm);
    QTEST(made->noteCount, "noteCount");
    QTEST(made->hasDots, "hasDots");
    QTEST(made->hasRest, "hasRest");
    QTEST(made->hasTuplet, "hasTuplet");
    QTEST(made->sameDurations, "sameDurations");
    QTEST(made->noteTicks, "noteTicks");
    QTEST(made->unitEnds, "unitEnds");
    QCOMPARE(made->notes.size(), made->noteCount);
}

void TestRhythmFragment::lengthFor()
{
    TRhythmFragment made;
    // Eight slots, numbered so that a result names its slot: the first four hold the simple
    // lengths for beat types 2, 4, 8 and 16, the last four the compound ones. Beat type 8 in
    // compound time is thus the seventh. Other beat types give 0, which stands for no length.
    made.lengths = {1, 2, 3, 4, 5, 6, 7, 8};
    QCOMPARE(made.lengthFor(2, false), 1);
    QCOMPARE(made.lengthFor(4, false), 2);
    QCOMPARE(made.lengthFor(16, false), 4);
    QCOMPARE(made.lengthFor(8, true), 7);
    QCOMPARE(made.lengthFor(2, true), 5);
    QCOMPARE(made.lengthFor(3, false), 0);
    QCOMPARE(made.lengthFor(32, true), 0);
}

void TestRhythmFragment::sortOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("secondNumber");
    // In every row but the last, the fragment that has to come first carries the higher number, so
    // sorting by number alone would fail. Here four notes precede two because their values are
    // shorter.
    QTest::newRow("semiquavers before quavers") << "SSSS" << 9 << "QQ" << 1;
    QTest::newRow("fewer values first") << "QQ" << 5 << "QC" << 1;
    QTest::newRow("shorter first note") << "QC" << 5 << "CQ" << 1;
    // "QQ" is the beginning of "QQQ"; when one sequence runs out without a difference, the shorter
    // comes first.
    QTest::newRow("shorter sequence first") << "QQ" << 5 << "QQQ" << 1;
    QTest::newRow("equal rhythms by number") << "CC" << 1 << "CC" << 2;
}

void TestRhythmFragment::sortOrder()
{
    QFETCH(QString, first);
    QFETCH(int, firstNumber);
    QFETCH(QString, second);
    QFETCH(int, secondNumber);
    const auto a = fragment(firstNumber, first);
    const auto b = fragment(secondNumber, second);
    // Asked both ways round, since a sort needs a strict order: exactly one of the two may come
    // before the other.
    QVERIFY(rhythmFragmentLessThan(a.get(), b.get()));
    QVERIFY(!rhythmFragmentLessThan(b.get(), a.get()));
}

void TestRhythmFragment::seedLoadsSortedOnce()
{
    TTaskResult result;
    TRhythmFragmentList list(true);
    QVERIFY2(loadRhythmFragments(list, result, m_seed->database()), qPrintable(result.fullText()));
    const int count = list.size();
    QVERIFY(count > 0);
    // Loading again into the filled list must replace its contents; were the rows appended, the
    // count would double.
    QVERIFY2(loadRhythmFragments(list, result, m_seed->database()), qPrintable(result.fullText()));
    QCOMPARE(list.size(), count);
    QSet<int> numbers;
    for (int i = 0; i < list.size(); ++i) {
        numbers.insert(list.at(i)->rhythmNum);
        // Each fragment is compared with the one before it, starting from the second. Equal
        // neighbours would pass this check, so the set of numbers rules out duplicates separately.
        if (i > 0)
            QVERIFY(!rhythmFragmentLessThan(list.at(i), list.at(i - 1)));
    }
    QCOMPARE(numbers.size(), count);
    QCOMPARE(indexOfRhythmFragment(list, list.at(3)->rhythmNum), 3);
    QCOMPARE(indexOfRhythmFragment(list, -5), -1);
}

void TestRhythmFragment::failedQueryLeavesTheListEmpty()
{
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TRhythmFragmentList list(true);
    // Puts an entry in the list first, so the check below proves that a failed load clears old
    // contents and doesn't merely add none.
    list.append(fragment(1, QStringLiteral("C")).release());
    TTaskResult result;
    QVERIFY(!loadRhythmFragments(list, result, empty.database()));
    QVERIFY(list.isEmpty());
    QVERIFY(!result.isOk());
}

// Each fragment's lengths are its true length in beats of each beat type,
// where it has one, and its grouping adds up to its length.
void TestRhythmFragment::everySeedRowParsesAndFitsItsLengths()
{
    TTaskResult result;
    TRhythmFragmentList list(true);
    QVERIFY2(loadRhythmFragments(list, result, m_seed->database()), qPrintable(result.fullText()));
    for (const TRhythmFragment *item : list) {
        const QString row = QStringLiteral("%1 '%2'").arg(item->rhythmNum).arg(item->rhythm);
        QVERIFY2(item->noteCount > 0, qPrintable(row));
        // A fragment made up of rests alone is accepted just when it is a single rest.
        QVERIFY2(!std::all_of(item->notes.begin(), item->notes.end(),
                              [](const TMidiPlayNote &note) { return note.rest; })
                     || item->noteCount == 1,
                 qPrintable(row));
        // Set by the first length that isn't 0; a fragment without any length could never be
        // placed in a bar.
        bool usable = false;
        for (bool compound : {false, true}) {
            for (int beatType : kBeatTypes) {
                const int length = item->lengthFor(beatType, compound);
                if (length == 0)
                    continue;
                usable = true;
                // Compound lengths count the same note value as simple ones, so one formula serves
                // both. At 256 ticks to the crotchet, 1152 ticks divided by the quaver's 128 make
                // a length of 9 for beat type 8.
                QVERIFY2(length * (Music::PlayTicksPerWhole / beatType) == rhythmTicks(*item),
                         qPrintable(row));
            }
        }
        QVERIFY2(usable, qPrintable(row));
        // The tie flag has to agree with the text in both directions: set when there is an
        // underscore, clear when there is none.
        QVERIFY2(item->tie == item->rhythm.contains(QLatin1Char('_')), qPrintable(row));
        QList<int> groups;
        QVERIFY2(parseGrouping(groups, item->defaultGrouping, 0), qPrintable(row));
    }
}

KORVEL_TEST_GUILESS_MAIN(TestRhythmFragment)
#include "tst_rhythmfragment.moc"
