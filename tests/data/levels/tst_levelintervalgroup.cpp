/*
 * Checks how TLevelIntervalGroup loads, stores and counts the intervals of a level and draws drill
 * questions from them. Helpers build the input: a cloud answer as XML for the read test, and
 * groups filled straight from a list of entries where no reading is needed. The read test hands
 * its answer to a batch without a database and then writes the kept entries to a seed database,
 * while the other tests work in memory. The tests that draw at random reseed before each round, so
 * a failure repeats with the same seed.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelintervalgroup.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/startnoterange.h"

#include <QDomDocument>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using I = TIntervalNameClass;
using Intervals = QList<TIntervalNameClass::Type>;

const int sourceLevel = 1000001;
const int targetLevel = 1000002;

// The twelve simple intervals the melodic interval levels offer.
const Intervals twelveIntervals = {I::intMin2, I::intMaj2, I::intMin3, I::intMaj3,
                                   I::intPer4, I::intTritone, I::intPer5, I::intMin6,
                                   I::intMaj6, I::intMin7, I::intMaj7, I::intPer8};

// A cloud answer holding L_INTERVAL rows of the source level, "group interval" each.
QDomDocument intervalAnswer(const QStringList &rows)
{
    // The part before the first space is the group and the part after the last one the interval:
    // "2 24" becomes a record with the values 1000001, 2 and 24, in the order of the field list
    // below.
    QString records;
    for (const QString &row : rows) {
        const QStringList values = row.split(QLatin1Char(' '));
        records += QStringLiteral("<record><value v=\"%1\"/><value v=\"%2\"/><value v=\"%3\"/>"
                                  "</record>")
                       .arg(sourceLevel)
                       .arg(values.first(), values.last());
    }
    QDomDocument document;
    document.setContent(
        QStringLiteral("<response><L_INTERVAL fieldcount=\"3\" recordcount=\"%1\"><fields>"
                       "<field name=\"LEVEL_DEF_NUM\" type=\"int\"/>"
                       "<field name=\"GROUP_NUM\" type=\"int\"/>"
                       "<field name=\"INTERVAL_NUM\" type=\"int\"/></fields>%2</L_INTERVAL>"
                       "</response>")
            .arg(rows.count())
            .arg(records));
    return document;
}

TLevelIntervalGroup groupOf(const QList<TLevelIntervalItem> &entries)
{
    TLevelIntervalGroup group;
    group.offeredGroups = {1, 2, 3};
    group.offeredIntervals = twelveIntervals;
    // Entries go in unfiltered, so a group can hold intervals outside twelveIntervals, such as the
    // unison or the major ninth in the tests below.
    group.entries = entries;
    return group;
}

// Ten ascending entries, the unison and the major third descending.
TLevelIntervalGroup tenCandidates()
{
    QList<TLevelIntervalItem> entries;
    for (const auto interval : {I::intMin2, I::intMaj2, I::intMin3, I::intMaj3, I::intPer4,
                                I::intAug4, I::intTritone, I::intDim5, I::intPer5, I::intMin6})
        entries.append(TLevelIntervalItem(1, interval));
    // These two entries are bait for pickQuestion(1, 2, ...): the unison is in an asked group but
    // is no question, and the last entry lies in group 3, which is not asked for.
    entries.append(TLevelIntervalItem(1, I::intUnison));
    entries.append(TLevelIntervalItem(3, I::intMaj3));
    return groupOf(entries);
}

} // namespace

// The intervals of an interval level: the rows the level offers, counted,
// and the random choices of the interval drills, seeded.
class TestLevelIntervalGroup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared here. A slot whose name ends
    // in _data is no test itself but supplies the rows for the slot of the same name.
    void readKeepsOfferedRowsAndWritesThem();
    void countsAndRange();
    void distinctCountInGroups_data();
    void distinctCountInGroups();
    void randomOtherEntry();
    void pickQuestion_data();
    void pickQuestion();
    void pickQuestionWithoutCandidate();
    void intervalLess_data();
    void intervalLess();
    void groupName_data();
    void groupName();
};

// A singing level offers groups 1 and 2: the harmonic row and the interval
// it does not offer are dropped, and gone after the next write.
void TestLevelIntervalGroup::readKeepsOfferedRowsAndWritesThem()
{
    TLevelIntervalGroup group;
    group.offeredGroups = {1, 2};
    group.offeredIntervals = twelveIntervals;
    // This entry is not in the answer, so the comparison after the read also shows that
    // readDetails replaces the old entries instead of adding to them.
    group.entries = {TLevelIntervalItem(1, I::intPer5)};
    // The braces matter: with parentheses this line would declare a function named batch. The
    // database can be an empty one because the answer is set by hand.
    TTopicLevelBatch batch{QSqlDatabase()};
    // Of the five rows, "3 24" falls out because group 3 is not offered, and "1 4" because 4 is
    // none of the offered intervals. The other three stay in the order of the answer, without
    // sorting.
    batch.setAnswer(intervalAnswer({"2 24", "3 24", "1 24", "1 4", "1 14"}));
    TTaskResult result;
    QVERIFY2(group.readDetails(result, batch, sourceLevel), qPrintable(result.fullText()));
    QCOMPARE(group.entries, QList<TLevelIntervalItem>({TLevelIntervalItem(2, I::intMaj3),
                                                       TLevelIntervalItem(1, I::intMaj3),
                                                       TLevelIntervalItem(1, I::intMaj2)}));

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.addLevel(sourceLevel), QString());
    QCOMPARE(seed.addLevel(targetLevel), QString());
    // A row the group does not hold is put into the target level first. It has to be gone after
    // writeDetails, which shows that the write replaces the stored rows of the level.
    QCOMPARE(seed.exec(QStringLiteral("insert into L_INTERVAL values (%1, 3, 24)").arg(targetLevel)),
             QString());
    QVERIFY2(group.writeDetails(result, seed.database(), targetLevel),
             qPrintable(result.fullText()));
    QCOMPARE(queryRows(seed.database(),
                       QStringLiteral("select GROUP_NUM, INTERVAL_NUM from L_INTERVAL where "
                                      "LEVEL_DEF_NUM = %1 order by 1, 2")
                           .arg(targetLevel)),
             QStringList({"1|14", "1|24", "2|24"}));
}

void TestLevelIntervalGroup::countsAndRange()
{
    // The same interval in two groups counts once as a distinct interval, while countInGroup looks
    // at one group only. Both directions are present, so the range must be open upwards and
    // downwards.
    const TLevelIntervalGroup group =
        groupOf({TLevelIntervalItem(1, I::intMaj3), TLevelIntervalItem(2, I::intMaj3)});
    QCOMPARE(group.distinctIntervalCount(), 1);
    QCOMPARE(group.countInGroup(2), 1);
    QCOMPARE(group.maxSemitones(), 4);
    TStartNoteRange range;
    group.applyToRange(range);
    QCOMPARE(range.semis, 4);
    QVERIFY(range.up);
    QVERIFY(range.down);

    const TLevelIntervalGroup descending = groupOf({TLevelIntervalItem(2, I::intMaj9)});
    QCOMPARE(descending.compoundCount(), 1);
    // The two arguments are two single groups, not the ends of a span: a span from 1 to 3 would
    // take in group 2 with its major ninth and give 1.
    QCOMPARE(descending.compoundCountInGroups(1, 3), 0);
    // The range from the first half is reused on purpose. Its up flag is still true, so
    // applyToRange must clear flags as well as set them.
    descending.applyToRange(range);
    QCOMPARE(range.semis, 14);
    QVERIFY(!range.up);
    QVERIFY(range.down);
}

void TestLevelIntervalGroup::distinctCountInGroups_data()
{
    QTest::addColumn<Intervals>("ascending");
    QTest::addColumn<Intervals>("descending");
    QTest::addColumn<int>("expected");

    // Tritone and augmented fourth count as one although they lie in different groups; with the
    // major third that makes 2.
    QTest::newRow("tritone with augmented fourth")
        << Intervals({I::intTritone, I::intMaj3}) << Intervals({I::intAug4}) << 2;
    QTest::newRow("tritone with diminished fifth")
        << Intervals({I::intDim5, I::intTritone}) << Intervals() << 1;
    QTest::newRow("unisons") << Intervals({I::intDim1}) << Intervals({I::intAug1, I::intDim1})
                             << 1;
    // Three names for the compound tritone give 2, not 1: the count drops by one only, even though
    // both partners are present.
    QTest::newRow("compound tritone")
        << Intervals({I::intCompTritone, I::intDim12, I::intAug11}) << Intervals() << 2;
    QTest::newRow("no partners") << Intervals({I::intMaj3, I::intMin3})
                                 << Intervals({I::intMaj3}) << 2;
}

void TestLevelIntervalGroup::distinctCountInGroups()
{
    QFETCH(Intervals, ascending);
    QFETCH(Intervals, descending);
    QFETCH(int, expected);
    TLevelIntervalGroup group;
    for (const auto interval : ascending)
        group.entries.append(TLevelIntervalItem(1, interval));
    for (const auto interval : descending)
        group.entries.append(TLevelIntervalItem(2, interval));
    // An entry outside the groups asked for. No data row contains a perfect fifth, so counting it
    // would make each result one too high.
    group.entries.append(TLevelIntervalItem(3, I::intPer5));
    QCOMPARE(group.distinctCountInGroups(1, 2), expected);
}

void TestLevelIntervalGroup::randomOtherEntry()
{
    const TLevelIntervalGroup group =
        groupOf({TLevelIntervalItem(1, I::intMaj3), TLevelIntervalItem(2, I::intMin3),
                 TLevelIntervalItem(3, I::intMaj3), TLevelIntervalItem(3, I::intPer5),
                 TLevelIntervalItem(1, I::intPer4)});
    const TLevelIntervalItem harmonicThird(3, I::intMaj3);
    const TLevelIntervalItem risingThird(1, I::intMaj3);
    for (uint seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        // Even with the second argument false, a harmonic entry gets another harmonic one. Leaving
        // out the major third, only the fifth remains in group 3, so the result is the same for
        // each seed.
        QCOMPARE(group.randomOtherEntry(harmonicThird, false), TLevelIntervalItem(3, I::intPer5));
        const TLevelIntervalItem sameGroup = group.randomOtherEntry(risingThird, true);
        QCOMPARE(sameGroup, TLevelIntervalItem(1, I::intPer4));
        // Without the restriction to the same group the draw may vary, but the major third must
        // not come back, not even from another group.
        QVERIFY(group.randomOtherEntry(risingThird, false).interval != I::intMaj3);
    }
    // The only entry is the one to avoid, so there is nothing to draw and a default item is
    // returned.
    const TLevelIntervalGroup single = groupOf({TLevelIntervalItem(1, I::intMaj3)});
    QCOMPARE(single.randomOtherEntry(risingThird, false), TLevelIntervalItem());
}

void TestLevelIntervalGroup::pickQuestion_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");

    QTest::newRow("six") << 6 << 6;
    QTest::newRow("one") << 1 << 1;
    // Limits below 1 are raised to 1, since the answers always include the interval that is asked.
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("below zero") << -3 << 1;
    QTest::newRow("more than there are") << 20 << 9;
}

// Ten candidates of which the augmented fourth, tritone and diminished
// fifth sound alike: nine answers at most, the unison and the harmonic
// entry never asked.
void TestLevelIntervalGroup::pickQuestion()
{
    QFETCH(int, limit);
    QFETCH(int, expected);
    const TLevelIntervalGroup group = tenCandidates();
    for (uint seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        // The octave is no candidate. If pickQuestion kept what the list held before, the count
        // would be one too high in the row with limit 1.
        Intervals answers{I::intPer8};
        const TLevelIntervalItem question = group.pickQuestion(1, 2, answers, limit);
        QCOMPARE(question.group, 1);
        QVERIFY(question.interval != I::intUnison);
        QVERIFY(answers.count() <= expected);
        // With limit 20 the count depends on the draw. An answer list with the tritone excludes
        // the augmented fourth and diminished fifth, leaving 10 - 2 = 8; one without it can hold
        // both and reaches 9. The smaller limits can be met exactly either way.
        if (limit != 20)
            QCOMPARE(answers.count(), expected);
        QVERIFY(answers.contains(question.interval));
        QVERIFY(!(answers.contains(I::intTritone) && answers.contains(I::intDim5)));
        QVERIFY(!(answers.contains(I::intTritone) && answers.contains(I::intAug4)));
        if (question.interval == I::intTritone) {
            QVERIFY(!answers.contains(I::intAug4));
            QVERIFY(!answers.contains(I::intDim5));
        }
        Intervals sorted = answers;
        // The leading :: is needed because the test slot intervalLess hides the free function of
        // that name inside this class.
        std::sort(sorted.begin(), sorted.end(), ::intervalLess);
        QCOMPARE(answers, sorted);
        QCOMPARE(QSet<TIntervalNameClass::Type>(answers.cbegin(), answers.cend()).count(),
                 answers.count());
    }
}

void TestLevelIntervalGroup::pickQuestionWithoutCandidate()
{
    const TLevelIntervalGroup group =
        groupOf({TLevelIntervalItem(1, I::intUnison), TLevelIntervalItem(3, I::intMaj3)});
    // The list starts filled to show that it is emptied even when no question can be found.
    Intervals answers{I::intMaj3};
    QCOMPARE(group.pickQuestion(1, 2, answers, 6), TLevelIntervalItem());
    QVERIFY(answers.isEmpty());
}

void TestLevelIntervalGroup::intervalLess_data()
{
    QTest::addColumn<TIntervalNameClass::Type>("a");
    QTest::addColumn<TIntervalNameClass::Type>("b");
    QTest::addColumn<bool>("less");

    QTest::newRow("third before fourth") << I::intMaj3 << I::intPer4 << true;
    QTest::newRow("fourth before third") << I::intPer4 << I::intMaj3 << false;
    QTest::newRow("augmented fourth before tritone") << I::intAug4 << I::intTritone << true;
    QTest::newRow("tritone before diminished fifth") << I::intTritone << I::intDim5 << true;
    // The tritone has a fixed place between the fourths and the fifths. Even the outermost names
    // tried here, intQuinAug4 and intQuinDim5, stay on their own side of it, so size in semitones
    // alone does not decide the order.
    QTest::newRow("tritone after the last fourth") << I::intQuinAug4 << I::intTritone << true;
    QTest::newRow("tritone before the first fifth") << I::intTritone << I::intQuinDim5 << true;
    QTest::newRow("compound tritone after eleventh")
        << I::intQuinAug11 << I::intCompTritone << true;
    QTest::newRow("compound tritone before twelfth")
        << I::intCompTritone << I::intQuinDim12 << true;
    QTest::newRow("tritone before compound tritone") << I::intTritone << I::intCompTritone << true;
    // An interval is not less than itself, which std::sort requires of its comparison.
    QTest::newRow("equal") << I::intTritone << I::intTritone << false;
}

void TestLevelIntervalGroup::intervalLess()
{
    QFETCH(TIntervalNameClass::Type, a);
    QFETCH(TIntervalNameClass::Type, b);
    QFETCH(bool, less);
    QCOMPARE(::intervalLess(a, b), less);
}

void TestLevelIntervalGroup::groupName_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0 << "None";
    QTest::newRow("1") << 1 << "Asc.";
    QTest::newRow("2") << 2 << "Desc.";
    QTest::newRow("3") << 3 << "Harmonic";
    // Numbers above 3 still have names: 4 reads as ascending and 9 as descending. Just outside, 10
    // and -1 give an empty name rather than an error.
    QTest::newRow("4") << 4 << "Asc.";
    QTest::newRow("9") << 9 << "Desc.";
    QTest::newRow("10") << 10 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestLevelIntervalGroup::groupName()
{
    QFETCH(int, group);
    QFETCH(QString, name);
    QCOMPARE(TLevelIntervalGroup::groupName(group), name);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, as the next line does.
KORVEL_TEST_MAIN(TestLevelIntervalGroup)
#include "tst_levelintervalgroup.moc"
