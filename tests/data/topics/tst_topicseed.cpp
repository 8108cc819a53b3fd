/*
 * Opens one seed database for the whole run, reads it through SQL and compares the text that comes
 * back with values written out here. Queries go through rows(), while tables and primary keys are
 * looked up through the schema helpers. The tests share that database and send it select
 * statements alone, so none depends on what another did before it. Most checks are phrased so that
 * the database counts the offending records and the expected answer is a single "0".
 */
#include "core/base/taskresult.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QSqlIndex>
#include <QTest>

#include <memory>

// The seed's topics, groups, detail tables and tips: what the topic manager
// and the tip list read, and what every topic's levels need.
class TestTopicSeed : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the first test and runs none of the tests if it fails, so they may
    // use m_seed without checking it.
    void initTestCase();
    void cleanupTestCase();

    void topicsAndTheirLevelTables();
    void topicFlags_data();
    void topicFlags();
    void labelFormsBreakBetweenWords();
    void everyTopicInOneGroupOfEachApplication_data();
    void everyTopicInOneGroupOfEachApplication();
    void detailTables();
    void tipsInEveryLanguage();
    void tipMarkupNamesNoteValues();

private:
    // Gives one string per record with the columns joined by "|", and an empty column leaves
    // nothing between its bars. A count thus comes back as a list holding one string, such as
    // "43".
    QStringList rows(const QString &sql) const;

    // Set in initTestCase() and released in cleanupTestCase(); null outside that span, so rows()
    // may be called from tests alone.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// The topics of this product and the level table each registers with.
const QMap<int, QString> levelTableOfTopic{
    {201, "V_INTCOM"},   {202, "V_INTREC"},    {203, "V_INTSIN"},    {204, "V_SCA"},
    {205, "V_SCASIN"},   {206, "V_JAZSCA"},    {207, "V_JAZSCASIN"}, {208, "V_INTIMI"},
    {211, "V_CHOREC"},   {212, "V_CHOSIN"},    {213, "V_CHOPRO"},    {214, "V_CLUCHO"},
    {215, "V_JAZCHO"},   {216, "V_JAZCHOSIN"}, {217, "V_JAZCHOPRO"}, {218, "V_CAD"},
    {219, "V_ADVCHOPRO"}, {220, "V_CHOIMI"},   {221, "V_RHYDIC"},    {222, "V_RHYIMI"},
    {223, "V_METREC"},   {224, "V_RHYSTY"},    {225, "V_RHYELE"},    {226, "V_RHYELEDIC"},
    {231, "V_COUSIN"},   {232, "V_TUN"},       {233, "V_NOTREC"},    {234, "V_MELDIC"},
    {235, "V_PITIMI"},   {236, "V_PITCOM"},    {237, "V_MOD"},       {238, "V_JAZFOR"},
    {239, "V_FOR"},      {240, "V_JAZCHOIMI"}, {241, "V_CHOCOM"},    {242, "V_ABSPIT"},
    {243, "V_PULTAP"},   {244, "V_PITDIC"},    {245, "V_SIGSIN"},    {246, "V_RHYCOM"},
    {247, "V_MELCOM"},   {248, "V_ADVPARDIC"}, {249, "V_PARDIC"}};

// In alphabetical order, because the list is compared with a query sorted by language code.
const QStringList languages{"de_DE", "en_US", "fr_FR"};

// Column names in key order, so a comparison checks the order of a compound key as well as its
// members. A table without a primary key gives an empty list.
QStringList primaryKeyOf(const QSqlDatabase &database, const QString &table)
{
    const QSqlIndex index = schemaPrimaryIndex(database, table);
    QStringList columns;
    for (int i = 0; i < index.count(); ++i)
        columns << index.fieldName(i);
    return columns;
}

} // namespace

void TestTopicSeed::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

// Gives up the database as soon as the last test is done instead of leaving it to the destruction
// of the test object.
void TestTopicSeed::cleanupTestCase()
{
    m_seed.reset();
}

QStringList TestTopicSeed::rows(const QString &sql) const
{
    return queryRows(m_seed->database(), sql);
}

void TestTopicSeed::topicsAndTheirLevelTables()
{
    // QMap iterates by ascending key, which is the order the query asks for, so the two lists can
    // be compared as they are. The first entry reads "201|V_INTCOM".
    QStringList expected;
    for (auto it = levelTableOfTopic.cbegin(); it != levelTableOfTopic.cend(); ++it)
        expected << QStringLiteral("%1|%2").arg(it.key()).arg(it.value());
    QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, DATABASE_NAME from G_TOPICS order by 1")), expected);
    // Iterating a QMap this way yields its values, here the table names. Each level table must
    // exist and be keyed by LEVEL_DEF_NUM alone.
    for (const QString &table : levelTableOfTopic) {
        QVERIFY2(schemaHasTable(m_seed->database(), table), qPrintable(table));
        QCOMPARE(primaryKeyOf(m_seed->database(), table), QStringList{"LEVEL_DEF_NUM"});
    }
    // Every topic of the product is built in and named.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TOPICS where CUSTOM_TOPIC = 0 and "
                                 "TOPIC_NAME > '' and TOPIC_NAME_FORMATTED > '' and "
                                 "DEFAULT_MARKS = 5")),
             QStringList{"43"});
}

// The flags follow the column order of the select in topicFlags(). "0|U|||1|1|90|60" reads: no
// singing, range type U, no range start or finish, drum and metronome needed, tempo 90 for simple
// and 60 for compound. A column added to the select needs a place in every row here.
void TestTopicSeed::topicFlags_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("flags");
    // Singing, range, drum, metronome, simple and compound tempos.
    QTest::newRow("interval singing") << 203 << "1|V|||0|0|0|0";
    QTest::newRow("sight singing") << 245 << "1|V|||0|0|0|0";
    QTest::newRow("pitch comparison") << 236 << "0|D|N48|N84|0|0|0|0";
    QTest::newRow("interval recognition") << 202 << "0|D|N48|N72|0|0|0|0";
    QTest::newRow("rhythmic dictation") << 221 << "0|U|||1|1|90|60";
    QTest::newRow("pulse tapping") << 243 << "0|U|||1|0|90|60";
    QTest::newRow("cadences") << 218 << "0|U|||0|0|0|0";
}

void TestTopicSeed::topicFlags()
{
    QFETCH(int, topic);
    QFETCH(QString, flags);
    // The expected list has one element, so a missing topic fails here just as a wrong flag does.
    QCOMPARE(rows(QStringLiteral("select SINGING, DEFAULT_RANGE_TYPE, DEFAULT_RANGE_START, "
                                 "DEFAULT_RANGE_FINISH, DRUM_NEEDED, METRONOME_NEEDED, "
                                 "DEFAULT_TEMPO_SIMP, DEFAULT_TEMPO_COMP from G_TOPICS "
                                 "where TOPIC_NUM = %1")
                      .arg(topic)),
             QStringList{flags});
}

// A label is the name with "^" where it may break.
void TestTopicSeed::labelFormsBreakBetweenWords()
{
    // Only the caret is turned back into a space, so a topic label may differ from its name in
    // nothing else. The split relies on names that hold no "|" themselves.
    for (const QString &row : rows(QStringLiteral("select TOPIC_NAME, TOPIC_NAME_FORMATTED from G_TOPICS"))) {
        const QStringList names = row.split(QLatin1Char('|'));
        QCOMPARE(QString(names.at(1)).replace(QLatin1Char('^'), QLatin1Char(' ')), names.at(0));
    }
    // A group label also doubles the ampersand, since Qt takes a single one in button and label
    // text as the mark of a shortcut key. The plain name is "Melody & Sight Singing".
    QCOMPARE(rows(QStringLiteral("select GROUP_NAME_FORMATTED from G_GROUPS where APP_NUM = 1 "
                                 "and GROUP_INDEX = 7")),
             QStringList{"Melody^&& Sight Singing"});
}

void TestTopicSeed::everyTopicInOneGroupOfEachApplication_data()
{
    QTest::addColumn<int>("appNum");
    QTest::newRow("this product") << 1;
    QTest::newRow("administration") << 0;
}

// The last check ranks each position by counting the records of its group that stand no later. The
// third record must hold 10 * 3 = 30. Two records sharing 20 would both count three and be
// reported, as would a gap.
void TestTopicSeed::everyTopicInOneGroupOfEachApplication()
{
    QFETCH(int, appNum);
    QCOMPARE(rows(QStringLiteral("select GROUP_INDEX, GROUP_NAME from G_GROUPS where APP_NUM = %1 "
                                 "order by GROUP_INDEX")
                      .arg(appNum)),
             QStringList({"1|Intervals", "2|Scales", "3|Chords", "4|Harmony", "5|Rhythm",
                          "6|Pitch", "7|Melody & Sight Singing", "8|Form"}));
    // The first number counts memberships and the second distinct topics. Equal numbers mean that
    // no topic sits in two groups, and 43 means that none is left out. The join drops memberships
    // of unknown topics before they are counted.
    QCOMPARE(rows(QStringLiteral("select count(*), count(distinct TG.TOPIC_NUM) from G_TOPICS T "
                                 "join G_TOPIC_GROUPS TG on TG.TOPIC_NUM = T.TOPIC_NUM "
                                 "where TG.APP_NUM = %1")
                      .arg(appNum)),
             QStringList{"43|43"});
    // Positions step by 10 from the first in every group.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TOPIC_GROUPS TG where TG.APP_NUM = %1 and "
                                 "TG.TOPIC_INDEX <> 10 * (select count(*) from G_TOPIC_GROUPS O "
                                 "where O.APP_NUM = TG.APP_NUM and O.GROUP_NUM = TG.GROUP_NUM and "
                                 "O.TOPIC_INDEX <= TG.TOPIC_INDEX)")
                      .arg(appNum)),
             QStringList{"0"});
}

// Each topic's detail tables exist, come in the order levels read them and
// are no newer than the schema.
void TestTopicSeed::detailTables()
{
    // L_CONTENT_QUESTION must not be listed as a detail table although it has to exist, which is
    // checked further down together with its two-column key.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TOPIC_LINK_TABLE where DB_VERSION_FROM > 114 "
                                 "or LINK_TABLE_NAME = 'L_CONTENT_QUESTION'")),
             QStringList{"0"});
    // One record is expected, so a second entry for this table would fail as well.
    QCOMPARE(rows(QStringLiteral("select DB_VERSION_FROM from G_TOPIC_LINK_TABLE where "
                                 "LINK_TABLE_NAME = 'L_CONTROLLER'")),
             QStringList{"100"});
    for (const QString &table : rows(QStringLiteral("select LINK_TABLE_NAME from G_TOPIC_LINK_TABLE")))
        QVERIFY2(schemaHasTable(m_seed->database(), table), qPrintable(table));
    QVERIFY(schemaHasTable(m_seed->database(), QStringLiteral("L_CONTENT_QUESTION")));
    QCOMPARE(primaryKeyOf(m_seed->database(), QStringLiteral("L_CONTENT_QUESTION")),
             QStringList({"LEVEL_DEF_NUM", "QUESTION_SEQ_NUM"}));

    // The sequence belongs to the detail table and not to the topic, so tables shared by several
    // topics keep the same relative order in each. arg() returns a new string, which leaves this
    // template free for the next topic.
    const QString linksOf = QStringLiteral(
        "select TL.LINK_TABLE_NAME from G_TOPIC_LINK TL join G_TOPIC_LINK_TABLE LT on "
        "LT.LINK_TABLE_NAME = TL.LINK_TABLE_NAME where TL.TOPIC_NUM = %1 order by LT.LINK_SEQUENCE");
    QCOMPARE(rows(linksOf.arg(211)), QStringList({"L_CHORD", "L_CHORD_CONTEXT", "L_CONTROLLER", "L_KEY"}));
    // This order is not alphabetical, so it shows that the sequence column decides and not the
    // table name.
    QCOMPARE(rows(linksOf.arg(244)),
             QStringList({"L_CONTROLLER", "L_MELODY_TONALITY", "L_MELODY_SCADEG", "L_MELODY_NOTESET"}));
    QCOMPARE(rows(linksOf.arg(248)),
             QStringList({"L_HARMONY_CHORD", "L_HARMONY_APPCHORD", "L_HARMONY_CAD_INTERNAL",
                          "L_HARMONY_CAD_FINAL", "L_HARMONY_VOCAB"}));
    QCOMPARE(rows(linksOf.arg(243)), QStringList({"L_RHYTHM_TIME", "L_RHYTHM_NOTE", "L_RHYTHM_FRAGMENT"}));
    // A topic may have no detail tables at all.
    QVERIFY(rows(linksOf.arg(214)).isEmpty());
}

// Every topic has tips of its own, and there are general tips, alike in
// each language.
void TestTopicSeed::tipsInEveryLanguage()
{
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TOPICS T where not exists (select 1 from "
                                 "L_TOPIC_TIPS L where L.TOPIC_NUM = T.TOPIC_NUM)")),
             QStringList{"0"});
    // A link without a topic number marks a group of general tips. Grouping gives a record per
    // language, so a language with no general tips would shorten the list to two.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TIPS G join L_TOPIC_TIPS L on "
                                 "L.TIP_GROUP = G.TIP_GROUP where L.TOPIC_NUM is null "
                                 "group by G.LANGUAGE_CODE")),
             QStringList({"12", "12", "12"}));
    // Each record is one tip group in one language, as in "6|4" for four tips. A group that lacks
    // a language altogether yields no record here and is left to the counterpart check at the end.
    for (const QString &row : rows(QStringLiteral("select TIP_GROUP, count(*) from G_TIPS group by "
                                                  "TIP_GROUP, LANGUAGE_CODE"))) {
        QVERIFY2(row.section(QLatin1Char('|'), 1).toInt() >= 3, qPrintable(row));
    }
    // The check after this one counts, for each English tip, the records with the same group and
    // sequence. The English tip counts itself, so a full set makes 3.
    QCOMPARE(rows(QStringLiteral("select distinct LANGUAGE_CODE from G_TIPS order by 1")), languages);
    // Each tip has its counterpart in the other languages.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TIPS E where LANGUAGE_CODE = 'en_US' and "
                                 "(select count(*) from G_TIPS O where O.TIP_GROUP = E.TIP_GROUP and "
                                 "O.TIP_SEQ = E.TIP_SEQ) <> 3")),
             QStringList{"0"});
}

// Tips name note values only through duration items, the same ones in
// every language.
void TestTopicSeed::tipMarkupNamesNoteValues()
{
    // The captured part cannot contain a closing bracket, so two items in one tip are matched
    // separately: "[[duration=4]] or [[duration=8]]" gives "duration=4" and "duration=8".
    const QRegularExpression item(QStringLiteral("\\[\\[([^\\]]*)\\]\\]"));
    QMap<QString, QStringList> itemsOfTip;
    // The key, such as "6/2", leaves out the language, so the translations of one tip meet under
    // it.
    for (const QString &row : rows(QStringLiteral("select TIP_GROUP || '/' || TIP_SEQ, TIP from G_TIPS"))) {
        const QString key = row.section(QLatin1Char('|'), 0, 0);
        // Takes everything after the first bar, so a tip whose text contains "|" stays whole.
        const QString tip = row.section(QLatin1Char('|'), 1);
        QStringList items;
        for (auto it = item.globalMatch(tip); it.hasNext();) {
            const QString inner = it.next().captured(1);
            QVERIFY2(inner.startsWith(QLatin1String("duration=")), qPrintable(tip));
            items << inner;
        }
        // Whichever language comes first sets the list and the others must match it, in the same
        // order and number.
        if (itemsOfTip.contains(key))
            QCOMPARE(items, itemsOfTip.value(key));
        itemsOfTip.insert(key, items);
    }
    // Without this the loop would also pass if the pattern matched nothing at all.
    QVERIFY(itemsOfTip.value(QStringLiteral("6/2")).contains(QStringLiteral("duration=4")));
}

KORVEL_TEST_GUILESS_MAIN(TestTopicSeed)
#include "tst_topicseed.moc"
