/*
 * Stores clef flags in a single database row, reads them back through TLevelClefs and
 * TLevelClefPair, and checks the count and the set of clefs that random picks give. A further test
 * goes the other way and lets TLevelClefs bind its flags into an update. All tests share one table
 * with one row, so each calls selectRow first to set the flags it needs. The voice clef gets
 * special care: its column may be absent from a query, and must then be neither read nor bound.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelclefpair.h"
#include "data/levels/levelclefs.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

using Clefs = QList<int>;

// Every clef that many picks give, sorted.
template <typename Part>
Clefs picked(const Part &part)
{
    // The fixed seed makes the 100 picks the same on each run, so a result cannot change by chance
    // from one run to the next.
    seedRandom(5);
    QSet<int> clefs;
    for (int i = 0; i < 100; ++i)
        clefs.insert(part.randomClef());
    // A set has no fixed order, so the values are sorted by number. The expected lists must be
    // written in that order too, which is why bass stands before alto in them.
    Clefs sorted = clefs.values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace

// The clef selections of a level row: which columns are read and bound,
// how many clefs count and which ones are picked.
class TestLevelClefs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void clefs_data();
    void clefs();
    void bindsVoiceOnlyWhenAllowed_data();
    void bindsVoiceOnlyWhenAllowed();
    void clefPair_data();
    void clefPair();

private:
    // Stores the flags (treble, alto, tenor, bass, voice) and points the
    // query at the row; without voiceColumn the query lacks CLEF_VOICE.
    bool selectRow(TSqlQuery &query, const QList<int> &flags, bool voiceColumn);

    // Created in initTestCase and released in cleanupTestCase, so one database serves all rows of
    // all tests.
    std::unique_ptr<FirebirdTestDatabase> m_db;
};

void TestLevelClefs::initTestCase()
{
    m_db = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->errorText()));
    TSqlQuery query(m_db->database());
    TTaskResult result;
    QVERIFY2(query.exec(result, QStringLiteral("create table T_CLEF_LEVEL (LEVEL_DEF_NUM integer "
                                               "not null primary key, CLEF_TREBLE smallint, "
                                               "CLEF_ALTO smallint, CLEF_TENOR smallint, "
                                               "CLEF_BASS smallint, CLEF_VOICE smallint)")),
             qPrintable(result.fullText()));
    // The only row of the table. Later updates carry no WHERE clause and depend on there being
    // just this one.
    QVERIFY(query.exec(result, QStringLiteral("insert into T_CLEF_LEVEL values (1, 0, 0, 0, 0, 0)")));
}

void TestLevelClefs::cleanupTestCase()
{
    m_db.reset();
}

bool TestLevelClefs::selectRow(TSqlQuery &query, const QList<int> &flags, bool voiceColumn)
{
    TTaskResult result;
    // Callers pass an empty query without a connection, so it is replaced by one on the test
    // database before use.
    query = TSqlQuery(m_db->database());
    // Three steps joined by AND: write the flags, select the row, move onto it. The first that
    // fails ends the chain and gives false. value() returns 0 for a missing index, so a shorter
    // flag list means the remaining clefs are off.
    return query.exec(result, QStringLiteral("update T_CLEF_LEVEL set CLEF_TREBLE = %1, CLEF_ALTO = "
                                             "%2, CLEF_TENOR = %3, CLEF_BASS = %4, CLEF_VOICE = %5")
                                  .arg(flags.value(0))
                                  .arg(flags.value(1))
                                  .arg(flags.value(2))
                                  .arg(flags.value(3))
                                  .arg(flags.value(4)))
           && query.exec(result, voiceColumn ? QStringLiteral("select * from T_CLEF_LEVEL")
                                             : QStringLiteral("select CLEF_TREBLE, CLEF_ALTO, "
                                                              "CLEF_TENOR, CLEF_BASS from "
                                                              "T_CLEF_LEVEL"))
           && query.next();
}

void TestLevelClefs::clefs_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<bool>("voiceAllowed");
    QTest::addColumn<int>("count");
    QTest::addColumn<Clefs>("picks");
    QTest::newRow("voice only, allowed") << QList<int>{0, 0, 0, 0, 1} << true << 1
                                         << Clefs{TClefTypeClass::ctPercussion};
    // The row has the voice flag set, but the level does not allow it, so it counts 0 clefs and
    // picks ctNone just like an empty selection.
    QTest::newRow("voice stored, not allowed") << QList<int>{0, 0, 0, 0, 1} << false << 0
                                               << Clefs{TClefTypeClass::ctNone};
    QTest::newRow("nothing") << QList<int>{0, 0, 0, 0, 0} << true << 0
                             << Clefs{TClefTypeClass::ctNone};
    QTest::newRow("all") << QList<int>{1, 1, 1, 1, 1} << true << 5
                         << Clefs{TClefTypeClass::ctTreble, TClefTypeClass::ctBass,
                                  TClefTypeClass::ctAlto, TClefTypeClass::ctTenor,
                                  TClefTypeClass::ctPercussion};
    // Reads from a query without CLEF_VOICE, which shows that the four other clefs do not depend
    // on that column.
    QTest::newRow("alto and bass") << QList<int>{0, 1, 0, 1, 0} << false << 2
                                   << Clefs{TClefTypeClass::ctBass, TClefTypeClass::ctAlto};
}

void TestLevelClefs::clefs()
{
    QFETCH(QList<int>, flags);
    QFETCH(bool, voiceAllowed);
    QFETCH(int, count);
    QFETCH(Clefs, picks);
    TSqlQuery query;
    // A level that does not allow the voice clef reads no CLEF_VOICE column.
    QVERIFY(selectRow(query, flags, voiceAllowed));
    TLevelClefs part;
    // Has to be set before readColumns, because it decides whether CLEF_VOICE is read from the
    // query at all.
    part.voiceAllowed = voiceAllowed;
    part.readColumns(query);
    // The flag must end up false when voice is not allowed, even if the flags list asks for it.
    QCOMPARE(part.voice, voiceAllowed && flags.at(4) != 0);
    QCOMPARE(part.count(), count);
    QCOMPARE(picked(part), picks);
}

void TestLevelClefs::bindsVoiceOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("voiceAllowed");
    QTest::addColumn<QString>("stored");
    // In both rows the part has alto, bass and voice on. When voice is not allowed, the last value
    // stays at the 0 that was stored before.
    QTest::newRow("allowed") << true << "0|1|0|1|1";
    QTest::newRow("not allowed") << false << "0|1|0|1|0";
}

void TestLevelClefs::bindsVoiceOnlyWhenAllowed()
{
    QFETCH(bool, voiceAllowed);
    QFETCH(QString, stored);
    TSqlQuery query;
    // Starts with treble on and the rest off, the opposite of what is bound for treble, alto and
    // bass, so a column that is not written shows up in the result.
    QVERIFY(selectRow(query, {1, 0, 0, 0, 0}, true));
    TLevelClefs part;
    part.voiceAllowed = voiceAllowed;
    part.treble = false;
    part.alto = part.bass = part.voice = true;
    TTaskResult result;
    // The placeholder is in the statement only when voice is allowed, so bindColumns has to follow
    // the same condition for statement and bound values to agree.
    const QString voiceSet = voiceAllowed ? QStringLiteral(", CLEF_VOICE = :CLEF_VOICE") : QString();
    QVERIFY(query.prepare(result, QStringLiteral("update T_CLEF_LEVEL set CLEF_TREBLE = :CLEF_TREBLE, "
                                                 "CLEF_ALTO = :CLEF_ALTO, CLEF_TENOR = :CLEF_TENOR, "
                                                 "CLEF_BASS = :CLEF_BASS%1")
                                      .arg(voiceSet)));
    part.bindColumns(query);
    QVERIFY2(query.exec(result), qPrintable(result.fullText()));
    QCOMPARE(queryRows(m_db->database(), QStringLiteral("select CLEF_TREBLE, CLEF_ALTO, CLEF_TENOR, "
                                                        "CLEF_BASS, CLEF_VOICE from T_CLEF_LEVEL")),
             QStringList{stored});
}

void TestLevelClefs::clefPair_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("count");
    QTest::addColumn<Clefs>("picks");
    // Flags for alto, tenor and voice are set as well but do not count, as the pair knows only
    // treble and bass: five flags give a count of 2.
    QTest::newRow("both") << QList<int>{1, 1, 1, 1, 1} << 2
                          << Clefs{TClefTypeClass::ctTreble, TClefTypeClass::ctBass};
    QTest::newRow("bass") << QList<int>{0, 1, 1, 1, 0} << 1 << Clefs{TClefTypeClass::ctBass};
    // Three clefs are on, none of them treble or bass, so the count is 0 and each pick gives
    // ctNone.
    QTest::newRow("neither") << QList<int>{0, 1, 1, 0, 1} << 0 << Clefs{TClefTypeClass::ctNone};
}

void TestLevelClefs::clefPair()
{
    QFETCH(QList<int>, flags);
    QFETCH(int, count);
    QFETCH(Clefs, picks);
    TSqlQuery query;
    // The query is selected without CLEF_VOICE, so the pair has to manage without that column.
    QVERIFY(selectRow(query, flags, false));
    TLevelClefPair part;
    part.readColumns(query);
    QCOMPARE(part.count(), count);
    QCOMPARE(picked(part), picks);
}

KORVEL_TEST_GUILESS_MAIN(TestLevelClefs)
#include "tst_levelclefs.moc"
