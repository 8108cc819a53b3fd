/*
 * Checks the key signatures a level selects through its seventeen columns: which keys they give,
 * how one is drawn at random, and how the columns are read and bound. Most of the work is done on
 * values built in memory by selection(), with keys reduced to signed numbers in which flats are
 * negative. The round trip instead uses the table V_PITDIC in a seed database shared by the class.
 * The random generator is reseeded before each test, so the draws do not depend on which tests ran
 * earlier.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelkeysignatures.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSet>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

const QString levelTable = QStringLiteral("V_PITDIC");
const int sourceLevel = 1000001;
const int targetLevel = 1000002;

// The seventeen columns, as the level tables name them.
QStringList keySignatureColumns()
{
    // One column for showing the signature and two for each number from 0 to 7 make 1 + 2 * 8 =
    // 17. The round trip builds its values in this same order, so the position in the list ties a
    // value to its column.
    QStringList columns{QStringLiteral("SHOW_KEY_SIGNATURE")};
    for (int accidentals = 0; accidentals <= 7; ++accidentals)
        columns << QStringLiteral("KEY_SHARP_%1").arg(accidentals)
                << QStringLiteral("KEY_FLAT_%1").arg(accidentals);
    return columns;
}

// The keys as signed numbers of accidentals, checking their tonality.
QList<int> signedCounts(const QList<TKey> &keys, TTonalityClass::Type tonality)
{
    QList<int> counts;
    for (const TKey &key : keys) {
        if (key.keyTonality != tonality)
            return {-99};
        counts.append(key.keySignature.signedAccidentals());
    }
    return counts;
}

// Selects the given signed numbers of accidentals (none 0) and the
// signature without accidentals on either side.
TLevelKeySignatures selection(const QList<int> &signedCounts, bool zeroSharp, bool zeroFlat)
{
    TLevelKeySignatures value;
    // A new value already selects the signature without accidentals, so both sides are cleared
    // before anything is chosen.
    value.sharps.fill(false);
    value.flats.fill(false);
    value.sharps[0] = zeroSharp;
    value.flats[0] = zeroFlat;
    // The numbers must lie between -7 and 7 and leave out 0, which would land in the else branch
    // and select flats[0]; zeroSharp and zeroFlat are there for that. For example, -5 sets
    // flats[5] and 3 sets sharps[3].
    for (int count : signedCounts) {
        if (count > 0)
            value.sharps[count] = true;
        else
            value.flats[-count] = true;
    }
    return value;
}

} // namespace

// The key-signature columns of a level: what they select, the random
// choice among them, and the read and bind of the columns of a real level
// table on a copy of the seed.
class TestLevelKeySignatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newValue();
    void selectedKeys_data();
    void selectedKeys();
    void randomKeySignature_data();
    void randomKeySignature();
    void randomDrawsEverySelected();
    void columnsRoundTrip_data();
    void columnsRoundTrip();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelKeySignatures::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(sourceLevel), QString());
    QCOMPARE(m_seed->addLevel(targetLevel), QString());
}

void TestLevelKeySignatures::init()
{
    // Runs before each test and also before each data row, so a single row run alone draws the
    // same values as in a full run.
    seedRandom(2109);
}

void TestLevelKeySignatures::newValue()
{
    const TLevelKeySignatures value;
    QVERIFY(value.showKeySignature);
    QCOMPARE(value.count(), 1);
    QCOMPARE(signedCounts(value.keys(TTonalityClass::tonMajor), TTonalityClass::tonMajor),
             QList<int>({0}));
}

void TestLevelKeySignatures::selectedKeys_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("zeroSharp");
    QTest::addColumn<bool>("zeroFlat");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("nothing") << QList<int>() << false << false << QList<int>();
    QTest::newRow("only no flats") << QList<int>() << false << true << QList<int>({0});
    // Both columns without accidentals mean the same key, so they give one entry, not two.
    QTest::newRow("no sharps and no flats") << QList<int>() << true << true << QList<int>({0});
    // The numbers are given in mixed order because the result must follow the count and not the
    // input: 0 first, then 1, -1, 3, -3, 7, -7.
    QTest::newRow("sharps before flats, by count")
        << QList<int>({-7, 3, -1, 1, -3, 7}) << false << true
        << QList<int>({0, 1, -1, 3, -3, 7, -7});
    // All sixteen flags are set, but the two zeros fall together, which leaves 15 keys.
    QTest::newRow("every one") << QList<int>({-7, -6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7})
                               << true << true
                               << QList<int>({0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7});
}

void TestLevelKeySignatures::selectedKeys()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, zeroSharp);
    QFETCH(bool, zeroFlat);
    QFETCH(QList<int>, keys);
    const TLevelKeySignatures value = selection(selected, zeroSharp, zeroFlat);
    const QList<TKey> minorKeys = value.keys(TTonalityClass::tonHarmonicMinor);
    QCOMPARE(signedCounts(minorKeys, TTonalityClass::tonHarmonicMinor), keys);
    // count() has to agree with the keys and not with the number of flags set, so two selected
    // zeros count as 1.
    QCOMPARE(value.count(), keys.count());
    // Without accidentals on the sharps side, whichever column chose it.
    if (!minorKeys.isEmpty() && keys.first() == 0)
        QVERIFY(minorKeys.first().keySignature.sharps);
}

void TestLevelKeySignatures::randomKeySignature_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("zeroFlat");
    QTest::addColumn<int>("accidentals");
    QTest::addColumn<bool>("sharps");
    // With nothing selected there is still a result: no accidentals, on the sharps side. Each row
    // leaves exactly one possible outcome, so the test does not depend on the seed.
    QTest::newRow("nothing") << QList<int>() << false << 0 << true;
    QTest::newRow("only no flats") << QList<int>() << true << 0 << true;
    QTest::newRow("only two flats") << QList<int>({-2}) << false << 2 << false;
    QTest::newRow("only seven sharps") << QList<int>({7}) << false << 7 << true;
}

void TestLevelKeySignatures::randomKeySignature()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, zeroFlat);
    QFETCH(int, accidentals);
    QFETCH(bool, sharps);
    const TKeySignature drawn = selection(selected, false, zeroFlat).randomKeySignature();
    QCOMPARE(drawn.accidentals, accidentals);
    QCOMPARE(drawn.sharps, sharps);
}

void TestLevelKeySignatures::randomDrawsEverySelected()
{
    // Three signatures are selected and drawn 300 times. Comparing whole sets checks both
    // directions: each selected one turns up, and none that was not selected does.
    const TLevelKeySignatures value = selection({2, -5}, false, true);
    QSet<int> drawn;
    for (int draw = 0; draw < 300; ++draw)
        drawn.insert(value.randomKeySignature().signedAccidentals());
    QCOMPARE(drawn, QSet<int>({0, 2, -5}));
}

void TestLevelKeySignatures::columnsRoundTrip_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("shown") << "SHOW_KEY_SIGNATURE" << true << QList<int>();
    // The two zero columns stand outside the loop because both read as the same key 0. The keys
    // cannot tell them apart; only the comparison of the stored columns at the end of the test
    // does.
    QTest::newRow("no sharps") << "KEY_SHARP_0" << false << QList<int>({0});
    QTest::newRow("no flats") << "KEY_FLAT_0" << false << QList<int>({0});
    for (int accidentals = 1; accidentals <= 7; ++accidentals) {
        const QByteArray sharp = QByteArrayLiteral("KEY_SHARP_") + QByteArray::number(accidentals);
        const QByteArray flat = QByteArrayLiteral("KEY_FLAT_") + QByteArray::number(accidentals);
        QTest::newRow(sharp.constData()) << QString::fromLatin1(sharp) << false
                                         << QList<int>({accidentals});
        QTest::newRow(flat.constData()) << QString::fromLatin1(flat) << false
                                        << QList<int>({-accidentals});
    }
}

// A row with one column set reads as that column's selection and binds
// back into another level's row as the same seventeen values.
void TestLevelKeySignatures::columnsRoundTrip()
{
    QFETCH(QString, column);
    QFETCH(bool, show);
    QFETCH(QList<int>, keys);
    const SeedDatabase *seed = m_seed.get();
    // The seed is shared by all data rows, so the rows left by the previous one must go before the
    // same levels are inserted again.
    QCOMPARE(seed->exec(QStringLiteral("delete from %1 where LEVEL_DEF_NUM in (%2, %3)")
                            .arg(levelTable)
                            .arg(sourceLevel)
                            .arg(targetLevel)),
             QString());
    const QStringList columns = keySignatureColumns();
    QStringList values;
    // Exactly one value is 1. For KEY_FLAT_3 it is the ninth: the show column, then three pairs
    // for 0 to 2, then KEY_SHARP_3 before it.
    for (const QString &name : columns)
        values << (name == column ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(seed->exec(QStringLiteral("insert into %1 (LEVEL_DEF_NUM, %2) values (%3, %4)")
                            .arg(levelTable, columns.join(QLatin1Char(',')))
                            .arg(sourceLevel)
                            .arg(values.join(QLatin1Char(',')))),
             QString());
    // The target needs a row of its own because an update changes only rows that exist. Its other
    // columns are left to the table here and get their values from the update below.
    QCOMPARE(seed->exec(QStringLiteral("insert into %1 (LEVEL_DEF_NUM) values (%2)")
                            .arg(levelTable)
                            .arg(targetLevel)),
             QString());

    TTaskResult result;
    TSqlQuery read(seed->database());
    QVERIFY(read.exec(result, QStringLiteral("select * from %1 where LEVEL_DEF_NUM = %2")
                                  .arg(levelTable)
                                  .arg(sourceLevel)));
    // The query must stand on a row before readColumns can take values from it.
    QVERIFY(read.next());
    TLevelKeySignatures value;
    value.readColumns(read);
    // Ends the select once its values are copied into value, before the same table is updated.
    read.finish();
    QCOMPARE(value.showKeySignature, show);
    QCOMPARE(signedCounts(value.keys(TTonalityClass::tonMajor), TTonalityClass::tonMajor), keys);

    QStringList otherColumns;
    const QSqlRecord record = seed->database().record(levelTable);
    // Collects the columns that value does not bind, LEVEL_DEF_NUM among them, and passes them to
    // prepareUpdate. The comparison of names is case-sensitive, so they must be spelled as the
    // table reports them.
    for (int i = 0; i < record.count(); ++i) {
        if (!columns.contains(record.fieldName(i)))
            otherColumns << record.fieldName(i);
    }
    TSqlQuery update(seed->database());
    QVERIFY2(update.prepareUpdate(result, levelTable, otherColumns), qPrintable(result.fullText()));
    // The level number is bound separately, because bindColumns knows only the key-signature
    // columns and not which row they belong to.
    update.bindInt(QStringLiteral("LEVEL_DEF_NUM"), targetLevel);
    value.bindColumns(update);
    QVERIFY2(update.exec(result), qPrintable(result.fullText()));

    // The two texts fill %1 and %2 in one step and leave %3 for the level number, which is put in
    // when the query runs.
    const QString select = QStringLiteral("select %1 from %2 where LEVEL_DEF_NUM = %3")
                               .arg(columns.join(QLatin1Char(',')), levelTable);
    // The expected list has a single entry, so this also shows that the level has exactly one row.
    QCOMPARE(queryRows(seed->database(), select.arg(targetLevel)),
             QStringList(values.join(QLatin1Char('|'))));
}

KORVEL_TEST_MAIN(TestLevelKeySignatures)
#include "tst_levelkeysignatures.moc"
