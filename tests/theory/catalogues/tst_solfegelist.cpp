/*
 * Loads the solfege catalogue from a seeded database and also queries a list built by hand. The
 * tests that read rows each make their own SeedDatabase, since one of them writes a picture and
 * another drops the table. The seed's rows are compared with the movable set of TSolfegeSyllables,
 * so changing either side alone makes the comparison fail.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/solfegelist.h"
#include "theory/catalogues/solfegesyllables.h"

#include <QTest>

// The solfege catalogue: the seed's syllables against the movable set the
// drills name degrees with, look-ups, reloads and a failing read.
class TestSolfegeList : public QObject
{
    Q_OBJECT

private slots:
    void seedRowsAreTheMovableSyllables();
    void pictureIsRead();
    void lookUps();
    void reloadDoesNotDouble();
    void failingReadReportsTheError();
};

namespace {

// An invalid seed ends the call before load() runs and leaves result untouched, so a caller's
// first failure message joins seed.errorText() with result.fullText().
bool loadSeed(TSolfegeList &list, const SeedDatabase &seed, TTaskResult &result)
{
    return seed.isValid() && list.load(result, seed.database());
}

} // namespace

void TestSolfegeList::seedRowsAreTheMovableSyllables()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TSolfegeList list;
    TTaskResult result;
    QVERIFY2(list.load(result, seed.database()), qPrintable(result.fullText()));

    QSet<QPair<QString, int>> rows;
    int previousDegree = 0;
    for (const TSolfege *solfege : list) {
        // Degrees may repeat, as natural and altered forms share one, but must not fall from one
        // row to the next.
        QVERIFY2(solfege->scaleDegree >= previousDegree, qPrintable(solfege->name));
        previousDegree = solfege->scaleDegree;
        QVERIFY(solfege->picture.isNull());
        rows.insert(qMakePair(solfege->name, solfege->scaleDegree));
    }
    QSet<QPair<QString, int>> movable;
    const TSolfegeSyllables syllables;
    const int movableSet = TSolfegeSyllables::MovableSet;
    for (int degree = 1; degree <= TSolfegeSyllables::DegreeCount; ++degree) {
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form) {
            // Degrees count from 1 and the table from 0. A form without text is skipped because
            // the seed must have no row for it.
            const QString &text = syllables.syllables[movableSet][degree - 1][form];
            if (!text.isEmpty())
                movable.insert(qMakePair(text, degree));
        }
    }
    QCOMPARE(rows, movable);
    // A set swallows duplicates, so only this count reveals a name and degree stored twice.
    QCOMPARE(rows.size(), list.count());
}

void TestSolfegeList::pictureIsRead()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The length 17 takes in the literal's terminating zero after its 16 written bytes, so the
    // round trip covers a zero byte too.
    const QByteArray picture("\x89PNG\r\n\x1a\n fixture", 17);
    TTaskResult result;
    TSqlQuery update(seed.database());
    QVERIFY(update.prepare(result, QStringLiteral("UPDATE C_SOLFEGE SET PIC_1 = :p "
                                                  "WHERE SOLFEGE_NAME = 'sol'")));
    update.bindValue(QStringLiteral(":p"), picture);
    QVERIFY2(update.exec(result), qPrintable(result.fullText()));

    TSolfegeList list;
    QVERIFY2(list.load(result, seed.database()), qPrintable(result.fullText()));
    int withPicture = 0;
    for (const TSolfege *solfege : list) {
        if (!solfege->picture.isNull()) {
            ++withPicture;
            QCOMPARE(solfege->name, QStringLiteral("sol"));
            QCOMPARE(solfege->picture, picture);
        }
    }
    QCOMPARE(withPicture, 1);
}

void TestSolfegeList::lookUps()
{
    TSolfegeList list;
    for (int number : {4, 9, 2}) {
        auto *solfege = new TSolfege;
        solfege->number = number;
        list.append(solfege);
    }
    QCOMPARE(list.solfegeNumbers(), QList<int>({4, 9, 2}));
    QCOMPARE(list.findSolfege(9), list.at(1));
    QVERIFY(!list.findSolfege(5));

    TSolfegeList chosen;
    // The result follows the order asked for, not the list's: {2, 5, 4} gives 2 and 4, and 5 is
    // skipped because no entry has it. chosen holds the very pointers of list without owning them.
    list.solfegesByNumbers(chosen, {2, 5, 4});
    QVERIFY(!chosen.owns());
    QCOMPARE(chosen.solfegeNumbers(), QList<int>({2, 4}));
    QCOMPARE(chosen.at(0), list.at(2));
}

void TestSolfegeList::reloadDoesNotDouble()
{
    SeedDatabase seed;
    TSolfegeList list;
    TTaskResult result;
    QVERIFY2(loadSeed(list, seed, result), qPrintable(seed.errorText() + result.fullText()));
    const QList<int> first = list.solfegeNumbers();
    QVERIFY(!first.isEmpty());
    QVERIFY2(loadSeed(list, seed, result), qPrintable(result.fullText()));
    QCOMPARE(list.solfegeNumbers(), first);
}

void TestSolfegeList::failingReadReportsTheError()
{
    SeedDatabase seed;
    TSolfegeList list;
    TTaskResult result;
    QVERIFY2(loadSeed(list, seed, result), qPrintable(seed.errorText() + result.fullText()));
    // The list must hold rows before the table goes, otherwise the last check could not show that
    // a failed load drops the old ones.
    QVERIFY(!list.isEmpty());
    QCOMPARE(seed.exec(QStringLiteral("DROP TABLE C_SOLFEGE")), QString());

    QVERIFY(!list.load(result, seed.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(list.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestSolfegeList)
#include "tst_solfegelist.moc"
