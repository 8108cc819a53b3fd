/*
 * Covers the modulation level: which flag combinations its check accepts, and whether its row
 * survives a read and a write. The round trip reads a row under one level number and writes the
 * level under a second, so the source row stays in place for comparison. Source rows come partly
 * from the seed copy and partly from inserts that turn on one flag at a time. Flags are addressed
 * by index, and that index has to match the column order held in one shared string.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/levelmodulation.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

using M = TLevelModulation;

const QString modulationTable = QStringLiteral("V_MOD");
const int modulationTopic = 237;
// The written row goes here. The number stays clear of the sources, which are seed levels and
// 1000100 upwards.
const int targetLevel = 1000002;
// The order matters: the flag columns stand in the order of the level's flag indexes, followed by
// SHARPS and FLATS. rowRoundTrip_data splits this text at comma and space to name its rows, so the
// separator has to stay as it is.
const QString allColumns =
    QStringLiteral("ASK_MODTYPE, ASK_FINALKEY, MOD_MAJTON_MAJSUB, MOD_MAJTON_MAJDOM, "
                   "MOD_MAJTON_RELMIN, MOD_MAJTON_MINSUPER, MOD_MINTON_MINDOM, MOD_MINTON_MINSUB, "
                   "MOD_MINTON_MAJTON, MOD_MINOR_RELMAJ, MOD_MINTON_MAJNAT7, SHARPS, FLATS");

const QString questionTypeText = QStringLiteral("You must select at least one question type!");
const QString modulationTypesText = QStringLiteral("You must select at least two modulation types!");

// The level's row, "|" between the values.
QString storedRow(const QSqlDatabase &database, int levelDefNum)
{
    return queryRows(database, QStringLiteral("select %1 from V_MOD where LEVEL_DEF_NUM = %2")
                                   .arg(allColumns)
                                   .arg(levelDefNum))
        .join(QLatin1Char('/'));
}

} // namespace

// The level of the modulation topic: its check, and its row read from a
// copy of the seed and written back under another level number unchanged.
class TestLevelModulation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newLevel();
    void check_data();
    void check();
    void rowRoundTrip_data();
    void rowRoundTrip();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelModulation::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(targetLevel), QString());
}

void TestLevelModulation::newLevel()
{
    M level;
    // The class name comes out right only if the level has Q_OBJECT itself; without it the name of
    // its base would be reported.
    QCOMPARE(QString::fromLatin1(level.metaObject()->className()), QStringLiteral("TLevelModulation"));
    QVERIFY(qobject_cast<TTopicLevel *>(&level));
    QCOMPARE(level.modulationCount(), 0);
    QVERIFY(std::none_of(level.flags.begin(), level.flags.end(), [](bool on) { return on; }));
    QCOMPARE(level.sharps, 0);
    QCOMPARE(level.flats, 0);
    QCOMPARE(level.check(), questionTypeText);
}

// A missing question type is reported before missing modulations. The two Ask flags are not
// counted as modulations: AskFinalKey with one modulation sets two flags and is still refused.
void TestLevelModulation::check_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QList<int>() << questionTypeText;
    QTest::newRow("modulations without a question type")
        << QList<int>({M::MajorTonicToMajorDominant, M::MinorTonicToRelativeMajor})
        << questionTypeText;
    QTest::newRow("type asked, no modulation") << QList<int>({M::AskModulationType})
                                               << modulationTypesText;
    QTest::newRow("one modulation") << QList<int>({M::AskFinalKey, M::MajorTonicToRelativeMinor})
                                    << modulationTypesText;
    QTest::newRow("last modulation only")
        << QList<int>({M::AskModulationType, M::MinorTonicToMajorNaturalLeadingNote})
        << modulationTypesText;
    // Pairs the first modulation flag with the last, so a count that stopped short at either end
    // would refuse it.
    QTest::newRow("two modulations, final key only")
        << QList<int>({M::AskFinalKey, M::MajorTonicToMajorSubdominant,
                       M::MinorTonicToMajorNaturalLeadingNote})
        << QString();
    QTest::newRow("two modulations, type only")
        << QList<int>({M::AskModulationType, M::MinorTonicToMinorDominant,
                       M::MinorTonicToMinorSubdominant})
        << QString();
}

void TestLevelModulation::check()
{
    QFETCH(QList<int>, flags);
    QFETCH(QString, expected);
    M level;
    for (int flag : flags)
        level.flags[flag] = true;
    // The key signature limits are not checked.
    level.sharps = -3;
    level.flats = 99;
    QCOMPARE(level.check(), expected);
}

void TestLevelModulation::rowRoundTrip_data()
{
    QTest::addColumn<int>("levelDefNum");
    // Empty for levels whose row is already in the seed; otherwise the values to insert, in the
    // order of allColumns.
    QTest::addColumn<QString>("values");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("sharps");
    QTest::addColumn<int>("flats");
    // The flags are indexes into allColumns: 0, 3 and 4 are ASK_MODTYPE, MOD_MAJTON_MAJDOM and
    // MOD_MAJTON_RELMIN.
    QTest::newRow("seed 23701") << 23701 << QString() << QList<int>({0, 3, 4}) << 1 << 1;
    QTest::newRow("seed 23702") << 23702 << QString() << QList<int>({0, 2, 3, 4, 5}) << 2 << 2;
    QTest::newRow("seed 23703") << 23703 << QString()
                                << QList<int>({0, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << 3 << 3;
    // Each flag alone, with limits that tell SHARPS from FLATS.
    const QStringList columns = allColumns.split(QStringLiteral(", "));
    // Flag 2 gives the values 0,0,1,0,0,0,0,0,0,0,0,4,6 under level 1000102. A flag read from a
    // neighbouring column would turn up at the wrong index. The separate level numbers keep the
    // inserts from meeting each other's rows.
    for (int flag = 0; flag < M::FlagCount; ++flag) {
        QStringList values;
        for (int other = 0; other < M::FlagCount; ++other)
            values << QString::number(other == flag ? 1 : 0);
        values << QStringLiteral("4") << QStringLiteral("6");
        QTest::newRow(qPrintable(columns.at(flag)))
            << 1000100 + flag << values.join(QLatin1Char(',')) << QList<int>({flag}) << 4 << 6;
    }
}

void TestLevelModulation::rowRoundTrip()
{
    QFETCH(int, levelDefNum);
    QFETCH(QString, values);
    QFETCH(QList<int>, flags);
    QFETCH(int, sharps);
    QFETCH(int, flats);
    const QSqlDatabase database = m_seed->database();
    if (!values.isEmpty()) {
        QCOMPARE(m_seed->addLevel(levelDefNum), QString());
        QCOMPARE(m_seed->exec(QStringLiteral("insert into V_MOD (LEVEL_DEF_NUM, %1) values (%2, %3)")
                                  .arg(allColumns)
                                  .arg(levelDefNum)
                                  .arg(values)),
                 QString());
    }
    // The target row is made afresh with no values but its number, so nothing from the previous
    // data row can pass for a written value.
    for (const QString &sql :
         {QStringLiteral("delete from V_MOD where LEVEL_DEF_NUM = %1").arg(targetLevel),
          QStringLiteral("insert into V_MOD (LEVEL_DEF_NUM) values (%1)").arg(targetLevel)})
        QCOMPARE(m_seed->exec(sql), QString());

    M level;
    level.levelDefNum = levelDefNum;
    TTaskResult result;
    TTopicLevelBatch batch(database);
    batch.addLevel(levelDefNum, modulationTopic, modulationTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    QVERIFY2(level.read(result, batch, modulationTable, TPitchRange(0)),
             qPrintable(result.fullText()));
    for (int flag = 0; flag < M::FlagCount; ++flag)
        QCOMPARE(level.flags[flag], flags.contains(flag));
    QCOMPARE(level.sharps, sharps);
    QCOMPARE(level.flats, flats);

    // Changing the number redirects the write to the target row; modified marks the row as
    // changed.
    level.levelDefNum = targetLevel;
    level.modified = true;
    QVERIFY2(level.write(result, database, modulationTable), qPrintable(result.fullText()));
    QCOMPARE(storedRow(database, targetLevel), storedRow(database, levelDefNum));
}

KORVEL_TEST_MAIN(TestLevelModulation)
#include "tst_levelmodulation.moc"
