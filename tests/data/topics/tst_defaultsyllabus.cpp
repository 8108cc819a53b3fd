/*
 * Checks the levels of the built-in default syllabus with SQL against one copy of the seed
 * database, which the tests share and only read. Most checks count the rows that break a rule and
 * expect the text "0", so a failure shows how many there are. Small helpers build the repeated SQL
 * fragments, and the rules for single topics are data rows run by one test method. The last test
 * goes through the program's own batch reader instead and compares the rows it serves with direct
 * counts.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevel.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/pitchrange.h"

#include <QMap>
#include <QTest>

#include <memory>

// The levels of the built-in default syllabus 15 on a copy of the seed:
// every topic has a graded sequence, every level its level-table row, and
// the detail rows hold what each topic's level accepts.
class TestDefaultSyllabus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the tests and cleanupTestCase after them. A slot whose name
    // ends in _data is not a test: it supplies the rows for the slot of the same name without the
    // ending, so the two names must change together.
    void initTestCase();
    void cleanupTestCase();

    void everyTopicHasLevels();
    void levelsAreNumberedInSequence();
    void everyLevelHasItsLevelTableRow();
    void detailRowsBelongToLevelsOfLinkedTopics();
    void intervalsOfferedByTheirTopic_data();
    void intervalsOfferedByTheirTopic();
    void intervalRecognitionGrades();
    void rangeTypesAreKnown();
    void rhythmDetails();
    void rhythmTermsFollowTheLevelNames();
    void melodyDetails();
    void noLevelBreaksItsTopicRules_data();
    void noLevelBreaksItsTopicRules();
    void everyLevelReadsThroughOneBatch();

private:
    // Gives one string per result row with the columns joined by '|', as in "1|23" for a group and
    // an interval; callers split it with section().
    QStringList rows(const QString &sql) const;
    // Expects a query that yields a single value and returns that value as text, which is why the
    // tests compare with "0" and not with a number.
    QString count(const QString &sql) const;
    // "name|count", so that a failure in a loop names its table or topic.
    QString countFor(const QString &name, const QString &sql) const { return name + QLatin1Char('|') + count(sql); }

    // Set by initTestCase and released by cleanupTestCase. rows(), and with it count() and
    // countFor(), dereferences it without a check, so none of them may run outside that span.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// Lower bound of the numbers that do not count as built in: levelsAreNumberedInSequence reports a
// level of the default syllabus numbered 1000000 or more, while 999999 still passes.
const int firstOwnNumber = 1000000;

// Interval numbers of the minor second to the octave, the tritone included.
const QString octaveIntervals = QStringLiteral("13, 14, 23, 24, 33, 147, 44, 53, 54, 63, 64, 73");
// Interval recognition adds the unison and the compound intervals to two octaves.
const QString twoOctaveIntervals =
    QStringLiteral("4, 13, 14, 23, 24, 33, 147, 44, 53, 54, 63, 64, 73, 82, 83, 92, 93, 102, 148, "
                   "113, 122, 123, 132, 133, 142");

// Returns SQL text, not level numbers. Callers put it in parentheses as a derived table or inside
// an "in (...)", so it must stay a complete select, without a semicolon, whose only column is
// LEVEL_DEF_NUM.
QString levelsOfTopic(int topic)
{
    return QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1 and TOPIC_NUM = %2")
        .arg(kDefaultSyllabus)
        .arg(topic);
}

// The sum of the flag columns, for "at least n selected" rules.
QString sumOf(const QStringList &columns)
{
    // The parentheses keep the sum whole wherever it is inserted: {"A", "B"} becomes "(A + B)",
    // which can be followed by "< 2" or added to another sum. The list must not be empty, since
    // "()" is not a valid expression.
    return QLatin1Char('(') + columns.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

// Builds the sum for columns that differ only in a number, both ends included: "KEY_SHARP_%1" with
// 1 and 7 gives "(KEY_SHARP_1 + ... + KEY_SHARP_7)", seven columns.
QString sumOfNumbered(const QString &pattern, int first, int last)
{
    QStringList columns;
    for (int i = first; i <= last; ++i)
        columns << pattern.arg(i);
    return sumOf(columns);
}

// SQL for the number of different key signatures a level selects. No sharps and no flats are the
// same signature, so those two flags count once together: with KEY_SHARP_0, KEY_FLAT_0 and
// KEY_SHARP_2 all 1, the result is 2, not 3. Callers compare it with 0, meaning that no key is
// selected.
QString keySignatureCount()
{
    return QStringLiteral("(iif(KEY_SHARP_0 + KEY_FLAT_0 > 0, 1, 0) + %1 + %2)")
        .arg(sumOfNumbered(QStringLiteral("KEY_SHARP_%1"), 1, 7),
             sumOfNumbered(QStringLiteral("KEY_FLAT_%1"), 1, 7));
}

// A level of any topic that keeps how many rows of each of its topic's
// detail tables the batch served; its own settings are the topic's business.
class DetailCountingLevel : public TTopicLevel
{
public:
    // Reports nothing, so that one class can stand for the levels of every topic; the topics' own
    // rules are tested by noLevelBreaksItsTopicRules.
    QString check() override { return QString(); }
    // Asks the batch for the detail tables of topicNum and counts the rows it serves for
    // levelDefNum, so both must be set before the level is read. It stops at the first table that
    // cannot be selected, leaving the counts incomplete and the reason to result.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        QStringList tables;
        TTopicLevelBatch::appendTopicTables(topicNum, tables);
        for (const QString &table : tables) {
            TSqlQuery query;
            if (!batch.selectTableRows(result, query, levelDefNum, table))
                return false;
            int rows = 0;
            while (query.next())
                ++rows;
            // A table without rows for the level is stored too, with 0, so the later comparison
            // also notices rows that the batch failed to serve.
            detailRows.insert(table, rows);
        }
        return true;
    }

    // Table name to number of rows served. It stays empty until readDetails has run, which
    // everyLevelReadsThroughOneBatch uses to tell that it did.
    QMap<QString, int> detailRows;
};

} // namespace

// When this slot fails, Qt Test skips the test methods, so they can use the database without
// testing it again.
void TestDefaultSyllabus::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

// Lets go of the database copy here rather than when the test object is destroyed. It also runs
// after a failed initTestCase, where resetting an empty pointer does no harm.
void TestDefaultSyllabus::cleanupTestCase()
{
    m_seed.reset();
}

QStringList TestDefaultSyllabus::rows(const QString &sql) const
{
    return queryRows(m_seed->database(), sql);
}

QString TestDefaultSyllabus::count(const QString &sql) const
{
    // Anything but exactly one row is returned joined by line breaks, and as an empty string when
    // there are no rows. Neither equals an expected number, so a wrongly written query fails its
    // comparison and shows what it returned.
    const QStringList result = rows(sql);
    return result.size() == 1 ? result.first() : result.join(QLatin1Char('\n'));
}

// Looks at the topics from both sides. The first query finds topics without a level but would also
// give 0 if the topic table were empty; the fixed total of topics that have levels closes that
// gap.
void TestDefaultSyllabus::everyTopicHasLevels()
{
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS T where T.TOPIC_NUM between 201 and 249 "
                                  "and not exists (select 1 from G_LEVEL L where L.SYLLABUS_NUM = %1 and "
                                  "L.TOPIC_NUM = T.TOPIC_NUM)")
                       .arg(kDefaultSyllabus)),
             QStringLiteral("0"));
    // A topic that gains its first level in this syllabus, or loses its last one, changes this
    // total, so the number has to be updated with the seed.
    QCOMPARE(count(QStringLiteral("select count(distinct TOPIC_NUM) from G_LEVEL where SYLLABUS_NUM = %1")
                       .arg(kDefaultSyllabus)),
             QStringLiteral("43"));
    // The main topics grade their material over several levels.
    for (int topic : {202, 203, 211, 218, 221, 234, 236, 245})
        QVERIFY2(rows(levelsOfTopic(topic)).size() >= 3, qPrintable(QString::number(topic)));
}

// The sequence check compares each step with the number of levels in its topic at or below that
// step. For steps 1, 2, 4 the last finds 3 levels and is counted; for 1, 2, 2 both second steps
// find 3 and are counted. Only 1, 2, 3 and so on gives 0.
void TestDefaultSyllabus::levelsAreNumberedInSequence()
{
    // Common tail of the three queries. It ends inside the where clause, so each query continues
    // with "and", and its alias L is what their subqueries refer to. Its own %1 is filled in here,
    // before the text is inserted into a query with markers of its own.
    const QString levels = QStringLiteral("from G_LEVEL L where L.SYLLABUS_NUM = %1").arg(kDefaultSyllabus);
    // Built-in numbers, syllabus levels without an owner, named and described.
    QCOMPARE(count(QStringLiteral("select count(*) %1 and (L.LEVEL_DEF_NUM >= %2 or L.USER_NUM is not null "
                                  "or trim(L.LEVEL_NAME) = '' or trim(L.LEVEL_DESC) = '' or L.TEST_ONLY <> 0 "
                                  "or L.IS_DEPRECATED <> 0)")
                       .arg(levels)
                       .arg(firstOwnNumber)),
             QStringLiteral("0"));
    // Steps 1, 2, 3 ... without a gap or a repeat within each topic.
    QCOMPARE(count(QStringLiteral("select count(*) %1 and L.LEVEL_SEQ_NUM <> (select count(*) from G_LEVEL O "
                                  "where O.SYLLABUS_NUM = L.SYLLABUS_NUM and O.TOPIC_NUM = L.TOPIC_NUM and "
                                  "O.LEVEL_SEQ_NUM <= L.LEVEL_SEQ_NUM)")
                       .arg(levels)),
             QStringLiteral("0"));
    // A name is found again by topic and name, ignoring case.
    QCOMPARE(count(QStringLiteral("select count(*) %1 and exists (select 1 from G_LEVEL O where "
                                  "O.SYLLABUS_NUM = L.SYLLABUS_NUM and O.TOPIC_NUM = L.TOPIC_NUM and "
                                  "O.LEVEL_DEF_NUM <> L.LEVEL_DEF_NUM and upper(O.LEVEL_NAME) = upper(L.LEVEL_NAME))")
                       .arg(levels)),
             QStringLiteral("0"));
}

// Takes the table names from G_TOPICS, so a newly added topic is covered without a change here.
// The first check looks at levels of the default syllabus, the second at every row of the table,
// whatever its syllabus. The second also means that two topics cannot share one level table.
void TestDefaultSyllabus::everyLevelHasItsLevelTableRow()
{
    for (const QString &row : rows(QStringLiteral("select TOPIC_NUM, DATABASE_NAME from G_TOPICS"))) {
        // The row reads "topic|table": the first section is the number and everything after the
        // first '|' is the table name, which goes into the SQL as it stands.
        const int topic = row.section(QLatin1Char('|'), 0, 0).toInt();
        const QString table = row.section(QLatin1Char('|'), 1);
        QCOMPARE(countFor(table, QStringLiteral("select count(*) from (%1) L where not exists (select 1 from "
                                                "%2 V where V.LEVEL_DEF_NUM = L.LEVEL_DEF_NUM)")
                                     .arg(levelsOfTopic(topic), table)),
                 table + QStringLiteral("|0"));
        // Nor does a level-table row stand for a level of another topic.
        QCOMPARE(countFor(table, QStringLiteral("select count(*) from %1 V where not exists (select 1 from "
                                                "G_LEVEL L where L.LEVEL_DEF_NUM = V.LEVEL_DEF_NUM and "
                                                "L.TOPIC_NUM = %2)")
                                     .arg(table)
                                     .arg(topic)),
                 table + QStringLiteral("|0"));
    }
}

// Detail rows must belong to an existing level, and in the linked tables to a topic that is linked
// to the table. The closing query lets DEFAULT_CONTROLLER be -1 to 3; for 0 the piano flag must be
// set as well and for 2 the solfege flag, while the other values are checked for their range
// alone.
void TestDefaultSyllabus::detailRowsBelongToLevelsOfLinkedTopics()
{
    // Reading the list from the database covers each linked table. The test for L_INTERVAL below
    // guards against an empty or misread list, with which the loop would check almost nothing.
    const QStringList tables = rows(QStringLiteral("select LINK_TABLE_NAME from G_TOPIC_LINK_TABLE"));
    QVERIFY(tables.contains(QStringLiteral("L_INTERVAL")));
    int detailRows = 0;
    for (const QString &table : tables + QStringList{QStringLiteral("L_CONTENT_QUESTION")}) {
        QCOMPARE(countFor(table, QStringLiteral("select count(*) from %1 D where not exists (select 1 from "
                                                "G_LEVEL L where L.LEVEL_DEF_NUM = D.LEVEL_DEF_NUM)")
                                     .arg(table)),
                 table + QStringLiteral("|0"));
        // Only the tables the level's topic reads hold its rows.
        if (table != QLatin1String("L_CONTENT_QUESTION")) {
            // The marker %1 stands here twice, as the table to read and as the quoted name to look
            // up in G_TOPIC_LINK; arg() replaces both.
            QCOMPARE(countFor(table, QStringLiteral("select count(*) from %1 D join G_LEVEL L on "
                                                    "L.LEVEL_DEF_NUM = D.LEVEL_DEF_NUM where not exists (select 1 "
                                                    "from G_TOPIC_LINK TL where TL.TOPIC_NUM = L.TOPIC_NUM and "
                                                    "TL.LINK_TABLE_NAME = '%1')")
                                         .arg(table)),
                     table + QStringLiteral("|0"));
        }
        // Added up over all the tables only to show that there was something to check.
        detailRows += count(QStringLiteral("select count(*) from %1").arg(table)).toInt();
    }
    // Empty tables would pass each of the zero counts above, so at least one detail row must
    // exist.
    QVERIFY(detailRows > 0);
    // A default controller is one of the four and is itself enabled.
    QCOMPARE(count(QStringLiteral("select count(*) from L_CONTROLLER where DEFAULT_CONTROLLER not between -1 and 3 "
                                  "or (DEFAULT_CONTROLLER = 0 and PIANO_CONTROLLER = 0) or (DEFAULT_CONTROLLER = 2 "
                                  "and SOLFEGE_CONTROLLER = 0)")),
             QStringLiteral("0"));
}

// The column names and types must match the QFETCH lines of the test. Groups and intervals are
// ready-made SQL lists placed inside "in (...)". Interval singing lists only groups 1 and 2, so a
// row of group 3 fails there and passes for the other three topics.
void TestDefaultSyllabus::intervalsOfferedByTheirTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("intervals");
    QTest::newRow("interval comparison") << 201 << "1, 2, 3" << octaveIntervals;
    QTest::newRow("interval recognition") << 202 << "1, 2, 3" << twoOctaveIntervals;
    QTest::newRow("interval singing") << 203 << "1, 2" << octaveIntervals;
    QTest::newRow("interval imitation") << 208 << "1, 2, 3" << octaveIntervals;
}

// A row the topic does not offer would be dropped silently on reading.
void TestDefaultSyllabus::intervalsOfferedByTheirTopic()
{
    QFETCH(int, topic);
    QFETCH(QString, groups);
    QFETCH(QString, intervals);
    // Starts at "from" and ends with a complete condition, so the query below can put its select
    // in front and add its own "and".
    const QString ofTopic = QStringLiteral("from L_INTERVAL I where I.LEVEL_DEF_NUM in (%1)").arg(levelsOfTopic(topic));
    // A row is counted when either its group or its interval is not offered. Interval 82, for
    // example, is accepted for topic 202 but counted for topic 201, whose list ends at 73.
    QCOMPARE(count(QStringLiteral("select count(*) %1 and (I.GROUP_NUM not in (%2) or I.INTERVAL_NUM not in (%3))")
                       .arg(ofTopic, groups, intervals)),
             QStringLiteral("0"));
    // Every level asks something.
    QCOMPARE(count(QStringLiteral("select count(*) from (%1) L where not exists (select 1 from L_INTERVAL I "
                                  "where I.LEVEL_DEF_NUM = L.LEVEL_DEF_NUM)")
                       .arg(levelsOfTopic(topic))),
             QStringLiteral("0"));
}

// To find the level with all octave intervals in both directions, group and interval are packed
// into one number that count(distinct) can handle: group 1 with interval 147 gives 1147, group 2
// gives 2147. Interval numbers stay below 1000, so pairs cannot collide. Twelve intervals in two
// groups make 24, and exactly one level must reach it.
void TestDefaultSyllabus::intervalRecognitionGrades()
{
    // The markers are filled where the text is used, first the syllabus and then the step. The
    // order by is needed because the result is compared as a list, in which the position of each
    // row matters.
    const QString intervalsOfStep = QStringLiteral(
        "select I.GROUP_NUM, I.INTERVAL_NUM from L_INTERVAL I join G_LEVEL L on L.LEVEL_DEF_NUM = "
        "I.LEVEL_DEF_NUM where L.SYLLABUS_NUM = %1 and L.TOPIC_NUM = 202 and L.LEVEL_SEQ_NUM = %2 order by 1, 2");
    // The ascending thirds and the perfect fifth come first.
    QCOMPARE(rows(intervalsOfStep.arg(kDefaultSyllabus).arg(1)), QStringList({"1|23", "1|24", "1|44"}));
    // Later, every interval of the octave up and down in one level.
    QCOMPARE(count(QStringLiteral("select count(*) from (%1) L where (select count(distinct I.GROUP_NUM * 1000 + "
                                  "I.INTERVAL_NUM) from L_INTERVAL I where I.LEVEL_DEF_NUM = L.LEVEL_DEF_NUM and "
                                  "I.GROUP_NUM in (1, 2) and I.INTERVAL_NUM in (%2)) = 24")
                       .arg(levelsOfTopic(202), octaveIntervals)),
             QStringLiteral("1"));
    // Every level asks at least two distinct intervals.
    QCOMPARE(count(QStringLiteral("select count(*) from (%1) L where (select count(distinct I.INTERVAL_NUM) from "
                                  "L_INTERVAL I where I.LEVEL_DEF_NUM = L.LEVEL_DEF_NUM) < 2")
                       .arg(levelsOfTopic(202))),
             QStringLiteral("0"));
}

// Range types are single letters; custom ranges are not used by the
// built-in levels, so their ends stay empty.
void TestDefaultSyllabus::rangeTypesAreKnown()
{
    // Finds the level tables with a RANGE column in Firebird's own catalogue, so a table that
    // gains one is checked without a change here. The names there are padded with spaces; trim
    // removes them so that they match in contains() and in the labels.
    const QStringList tables = rows(QStringLiteral(
        "select trim(RDB$RELATION_NAME) from RDB$RELATION_FIELDS where RDB$FIELD_NAME = 'RANGE' and "
        "RDB$RELATION_NAME starting with 'V_' order by 1"));
    // Shows that the catalogue query found tables at all; with an empty list the loop would pass
    // without checking anything.
    QVERIFY(tables.contains(QStringLiteral("V_INTSIN")));
    for (const QString &table : tables) {
        // coalesce makes a null range end count as empty, so either form is accepted and only a
        // filled-in end is reported.
        QCOMPARE(countFor(table, QStringLiteral("select count(*) from %1 where RANGE not in ('U', 'D', 'V') or "
                                                "coalesce(RANGE_START, '') <> '' or coalesce(RANGE_FINISH, '') <> ''")
                                     .arg(table)),
                 table + QStringLiteral("|0"));
    }
}

// Apart from the last loop, these queries do not filter by syllabus, so they check the rhythm rows
// of every level in the database.
void TestDefaultSyllabus::rhythmDetails()
{
    // Catalogue time signatures; each has a note value, and not only rests,
    // except in rhythm element dictation, which reads the time signatures alone.
    QCOMPARE(count(QStringLiteral("select count(*) from L_RHYTHM_TIME T where not exists (select 1 from "
                                  "C_TIME_SIG C where C.TIME_SIG_NUM = T.TIME_SIG_NUM)")),
             QStringLiteral("0"));
    // Topic 226 is left out because it needs no note values; its time signatures are still checked
    // by the first query and by the loop at the end.
    const QString rhythmLevels = QStringLiteral(
        "from L_RHYTHM_TIME T join G_LEVEL L on L.LEVEL_DEF_NUM = T.LEVEL_DEF_NUM where L.TOPIC_NUM <> 226");
    // Counts the note values of one time signature of one level, using alias T of the query it is
    // inserted into. The marker takes an extra condition: nothing for all values, or the one that
    // leaves out rests.
    const QString notesOf = QStringLiteral(
        "(select count(*) from L_RHYTHM_NOTE N where N.LEVEL_DEF_NUM = T.LEVEL_DEF_NUM and "
        "N.TIME_SIG_NUM = T.TIME_SIG_NUM%1)");
    // Topic 246 needs two note values per time signature and the others one. A signature with two
    // values that are both rests passes that part but is still counted, because its number of
    // sounding notes is 0. Equal lower and upper limits for bars and tempo are allowed.
    QCOMPARE(count(QStringLiteral("select count(*) %1 and (%2 < iif(L.TOPIC_NUM = 246, 2, 1) or %3 = 0 or "
                                  "T.PLAY_PERCUSSIVE + T.PLAY_MELODIC = 0 or T.NUMBER_BAR > T.NUMBER_BAR_MAX or "
                                  "T.TEMPO > T.TEMPO_MAX or T.USE_SPECIFIC_FRAGMENTS <> 0)")
                       .arg(rhythmLevels, notesOf.arg(QString()), notesOf.arg(QStringLiteral(" and N.REST = 0")))),
             QStringLiteral("0"));
    // Note values belong to a time signature of their level.
    QCOMPARE(count(QStringLiteral("select count(*) from L_RHYTHM_NOTE N where not exists (select 1 from "
                                  "L_RHYTHM_TIME T where T.LEVEL_DEF_NUM = N.LEVEL_DEF_NUM and "
                                  "T.TIME_SIG_NUM = N.TIME_SIG_NUM)")),
             QStringLiteral("0"));
    // Metre recognition needs two time signatures, the other rhythm topics one.
    for (int topic : {221, 222, 223, 226, 243, 246}) {
        // The topic number labels both sides of the comparison, so one bad level of topic 223
        // shows as "223|1" against "223|0" and tells which pass of the loop failed.
        const QString name = QString::number(topic);
        QCOMPARE(countFor(name, QStringLiteral("select count(*) from (%1) L where (select count(*) from "
                                               "L_RHYTHM_TIME T where T.LEVEL_DEF_NUM = L.LEVEL_DEF_NUM) < %2")
                                    .arg(levelsOfTopic(topic))
                                    .arg(topic == 223 ? 2 : 1)),
                 name + QStringLiteral("|0"));
    }
}

// The levels name note values the British way, and so do the questions.
void TestDefaultSyllabus::rhythmTermsFollowTheLevelNames()
{
    // Counts the levels whose name or description holds at least one of the words; a level with
    // several of them counts once. coalesce is needed because joining a null description would
    // make the whole text null and hide the name. Firebird's containing ignores case and finds
    // parts of words, so "quaver" also matches "semiquaver".
    const auto levelsNaming = [this](const QStringList &words) {
        QStringList conditions;
        for (const QString &word : words)
            conditions << QStringLiteral("(LEVEL_NAME || ' ' || coalesce(LEVEL_DESC, '')) "
                                         "containing '%1'")
                              .arg(word);
        return count(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = 15 and (%1)")
                         .arg(conditions.join(QStringLiteral(" or "))));
    };
    // Shows that the level texts do name note values, without which finding no American terms
    // below would say little.
    QVERIFY(levelsNaming({QStringLiteral("crotchet"), QStringLiteral("quaver"),
                          QStringLiteral("minim"), QStringLiteral("semibreve")})
                .toInt()
            > 10);
    QCOMPARE(levelsNaming({QStringLiteral("quarter note"), QStringLiteral("eighth note"),
                           QStringLiteral("half note"), QStringLiteral("whole note"),
                           QStringLiteral("quarter-note"), QStringLiteral("eighth-note")}),
             QStringLiteral("0"));
    // The query joins the two flags with a space into one column, so the expected text is "0 1",
    // American off and British on, and not the '|' form that separate columns would give.
    QCOMPARE(count(QStringLiteral("select o.RHYTHM_US || ' ' || o.RHYTHM_UK from G_SYLLABUS s join "
                                  "G_DRILL_OPTIONS o on o.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM "
                                  "where s.SYLLABUS_NUM = 15")),
             QStringLiteral("0 1"));
}

// Checks tonalities, then scale degrees, then the settings of four level tables. A degree needs a
// row for its tonality in the same level and must lie within that scale: with 7 steps, degrees 0
// and 8 are both counted.
void TestDefaultSyllabus::melodyDetails()
{
    QCOMPARE(count(QStringLiteral("select count(*) from L_MELODY_TONALITY M where not exists (select 1 from "
                                  "C_TONALITY C where C.TONALITY_NUM = M.TONALITY_NUM)")),
             QStringLiteral("0"));
    // Degrees of the tonality's scale, under a tonality of the level.
    QCOMPARE(count(QStringLiteral("select count(*) from L_MELODY_SCADEG S where not exists (select 1 from "
                                  "L_MELODY_TONALITY M join C_TONALITY C on C.TONALITY_NUM = M.TONALITY_NUM "
                                  "where M.LEVEL_DEF_NUM = S.LEVEL_DEF_NUM and M.TONALITY_NUM = S.TONALITY_NUM "
                                  "and S.SCA_DEG_NUM between 1 and C.NUM_STEPS)")),
             QStringLiteral("0"));
    for (const QString &table : {QStringLiteral("V_MELDIC"), QStringLiteral("V_MELCOM"), QStringLiteral("V_PITDIC"),
                                 QStringLiteral("V_SIGSIN")}) {
        // A level is counted if it lacks a tonality, a key signature, a clef or a time signature.
        // For V_SIGSIN the voice clef is enough on its own; the query for the other tables does
        // not mention that column.
        QCOMPARE(countFor(table, QStringLiteral("select count(*) from %1 V where not exists (select 1 from "
                                                "L_MELODY_TONALITY M where M.LEVEL_DEF_NUM = V.LEVEL_DEF_NUM) or "
                                                "%2 = 0 or CLEF_TREBLE + CLEF_ALTO + CLEF_TENOR + CLEF_BASS%3 = 0 "
                                                "or TIME_2_4 + TIME_3_4 + TIME_4_4 + TIME_6_8 + TIME_9_8 + "
                                                "TIME_12_8 = 0")
                                     .arg(table, keySignatureCount(),
                                          table == QLatin1String("V_SIGSIN") ? QStringLiteral(" + CLEF_VOICE")
                                                                             : QString())),
                 table + QStringLiteral("|0"));
    }
}

// Each row holds a complete query that returns one number, the levels breaking the rule in its
// name, and runs unchanged. The options are flag columns, so a sum "= 0" means that none is chosen
// and "< 2" fewer than two. To add a rule, add a row whose query gives 0 for correct levels.
void TestDefaultSyllabus::noLevelBreaksItsTopicRules_data()
{
    QTest::addColumn<QString>("invalidLevels");
    // Only groups that are present are looked at: a level with three intervals in group 1 and none
    // in group 2 passes, but a single one in group 2 gets it counted. At least one of the two
    // start note options must be on as well.
    QTest::newRow("interval comparison: no group with a single interval")
        << "select count(*) from V_INTCOM V where exists (select I.GROUP_NUM from L_INTERVAL I where "
           "I.LEVEL_DEF_NUM = V.LEVEL_DEF_NUM group by I.GROUP_NUM having count(*) = 1) or "
           "(STARTNOTE_SAME = 0 and STARTNOTE_INTERVAL = 0)";
    // Group 3 requires a direction in which to sing the interval back; a level without rows of
    // that group may leave both directions off.
    QTest::newRow("interval imitation: harmonic intervals sung back in a direction")
        << "select count(*) from V_INTIMI V where INT_UP + INT_DOWN = 0 and exists (select 1 from L_INTERVAL I "
           "where I.LEVEL_DEF_NUM = V.LEVEL_DEF_NUM and I.GROUP_NUM = 3)";
    QTest::newRow("interval recognition: melody end chosen")
        << "select count(*) from V_INTREC where MELODY <> 0 and MELODY_START + MELODY_END = 0";
    // The four tables are read as one list, with the column named D by the first select. union all
    // keeps equal rows apart, so the result is the number of bad levels and not of different
    // values.
    QTest::newRow("scales: a direction")
        << "select count(*) from (select SCALE_UP + SCALE_DOWN + SCALE_UP_DOWN D from V_SCA union all select "
           "SCALE_UP + SCALE_DOWN + SCALE_UP_DOWN from V_SCASIN union all select SCALE_UP + SCALE_DOWN + "
           "SCALE_UP_DOWN from V_JAZSCA union all select SCALE_UP + SCALE_DOWN + SCALE_UP_DOWN from V_JAZSCASIN) "
           "where D = 0";
    QTest::newRow("chord comparison: question, chord, style, changes")
        << "select count(*) from V_CHOCOM where ASK_SAME_OR_DIFF + ASK_ENTER_CHORD = 0 or AS_MELODY + AS_CHORD = 0 "
           "or NUM_MUTATIONS = 0 or MAJOR + MAJOR1 + MAJOR2 + MINOR + MINOR1 + MINOR2 + AUG + DIM + DOM7 = 0";
    // A direction is required only when CHORD_STYLE is 1 and USE_VOICED is 0; with other settings
    // both directions may be off.
    QTest::newRow("chord recognition: arpeggio direction")
        << "select count(*) from (select CHORD_STYLE S, USE_VOICED U, CHORD_UP + CHORD_DOWN D from V_CHOREC "
           "union all select CHORD_STYLE, USE_VOICED, CHORD_UP + CHORD_DOWN from V_JAZCHO) where S = 1 and U = 0 "
           "and D = 0";
    // Brings four tables to the same two columns, D for a direction and S for a style. The singing
    // tables put a fixed 1 in S, so only their direction is tested. In the imitation tables D
    // becomes 1 when AS_CHORD is 0: melody up alone passes, while AS_CHORD with neither chord
    // direction gives D = 0 and is counted.
    QTest::newRow("chord singing and imitation: styles and directions")
        << "select count(*) from (select CHORD_UP + CHORD_DOWN D, 1 S from V_CHOSIN union all select CHORD_UP + "
           "CHORD_DOWN, 1 from V_JAZCHOSIN union all select iif(AS_CHORD = 0, 1, CHORD_UP + CHORD_DOWN), "
           "AS_MELODY_UP + AS_MELODY_DOWN + AS_CHORD from V_CHOIMI union all select iif(AS_CHORD = 0, 1, "
           "CHORD_UP + CHORD_DOWN), AS_MELODY_UP + AS_MELODY_DOWN + AS_CHORD from V_JAZCHOIMI) where D = 0 or S = 0";
    QTest::newRow("cluster chords: a number of chords")
        << "select count(*) from V_CLUCHO where CHORDS not between 1 and 4";
    // Each list is checked only if its option is on, and rows outside the index range do not help
    // to reach two. With TERMINOLOGY other than 1 the names run from 0 to 3, so a level holding
    // names 3 and 4 has one usable name and is counted.
    QTest::newRow("cadences: two of each list, a play method, a mode")
        << "select count(*) from V_CAD V where CADENCE_NAMES + CADENCE_NUMS = 0 or PLAY_ONE + PLAY_ONE_MELODY + "
           "PLAY_TWO_MELODY = 0 or MAJOR + MINOR = 0 or (CADENCE_NAMES <> 0 and (select count(*) from L_CAD_NAME N "
           "where N.LEVEL_DEF_NUM = V.LEVEL_DEF_NUM and N.NAME_INDEX between 0 and iif(TERMINOLOGY = 1, 4, 3)) < 2) "
           "or (CADENCE_NUMS <> 0 and (select count(*) from L_CAD_NUMBER N where N.LEVEL_DEF_NUM = V.LEVEL_DEF_NUM "
           "and N.NUMBER_INDEX between 0 and 7) < 2)";
    QTest::newRow("modulation: question and two modulations")
        << QStringLiteral("select count(*) from V_MOD where ASK_MODTYPE + ASK_FINALKEY = 0 or %1 < 2")
               .arg(sumOf({"MOD_MAJTON_MAJSUB", "MOD_MAJTON_MAJDOM", "MOD_MAJTON_RELMIN", "MOD_MAJTON_MINSUPER",
                           "MOD_MINTON_MINDOM", "MOD_MINTON_MINSUB", "MOD_MINTON_MAJTON", "MOD_MINOR_RELMAJ",
                           "MOD_MINTON_MAJNAT7"}));
    // Conditions shared by the four tables of the loop below, with %1 left open for the key
    // signatures. Each voice and the chords need at least one of enter, show and hide, and at
    // least one of the five must be set to enter.
    const QString voices = QStringLiteral(
        "QUESTION_1 + QUESTION_2 + QUESTION_3 = 0 or ENTER_BASS + ENTER_TENOR + ENTER_ALTO + ENTER_SOPRANO + "
        "ENTER_CHORDS = 0 or ENTER_BASS + SHOW_BASS + HIDE_BASS = 0 or ENTER_TENOR + SHOW_TENOR + HIDE_TENOR = 0 "
        "or ENTER_ALTO + SHOW_ALTO + HIDE_ALTO = 0 or ENTER_SOPRANO + SHOW_SOPRANO + HIDE_SOPRANO = 0 or "
        "ENTER_CHORDS + SHOW_CHORDS + HIDE_CHORDS = 0 or NUMBER_BAR < 1 or NUMBER_CADENCES < 1 or "
        "TIME_SIGNATURE not in (select TIME_SIG_NUM from C_TIME_SIG) or %1 = 0");
    for (const char *table : {"V_CHOPRO", "V_ADVCHOPRO", "V_PARDIC", "V_ADVPARDIC"}) {
        // The table name is filled in before the two texts are joined. The conditions have a %1 of
        // their own, and a single arg() on the joined text would put the table name there too.
        QTest::newRow(qPrintable(QStringLiteral("%1: voices, length and keys").arg(table)))
            << QStringLiteral("select count(*) from %1 where ").arg(table) + voices.arg(keySignatureCount());
    }
    QTest::newRow("jazz chord progressions: question, mode, keys, instruments, bass")
        << QStringLiteral("select count(*) from V_JAZCHOPRO where QUESTION_0 + QUESTION_1 = 0 or MAJOR + MINOR = 0 "
                          "or %1 = 0 or INSTRUMENT_PIANO + INSTRUMENT_BASS + INSTRUMENT_DRUMS = 0 or "
                          "BASS_TWO + BASS_WALK = 0 or %2 = 0")
               .arg(keySignatureCount(), sumOfNumbered(QStringLiteral("GROUP_%1"), 1, 8));
    // Zero alterations are accepted only when neither highlighting nor notating is asked:
    // NUM_ALTERATIONS 0 with QTYPE_SAMEORDIFF alone passes, and with QTYPE_HIGHLIGHT it is
    // counted.
    QTest::newRow("rhythm comparison: question type and alterations")
        << "select count(*) from V_RHYCOM where QTYPE_HIGHLIGHT + QTYPE_SAMEORDIFF + QTYPE_NOTATE = 0 or "
           "(NUM_ALTERATIONS = 0 and QTYPE_HIGHLIGHT + QTYPE_NOTATE > 0)";
    QTest::newRow("pulse tapping: starting bar")
        << "select count(*) from V_PULTAP where START_BY_BAR not between 2 and 6";
    QTest::newRow("rhythm elements: two elements")
        << QStringLiteral("select count(*) from V_RHYELE where %1 < 2 or SIMP_TEMPO <= 0")
               .arg(sumOfNumbered(QStringLiteral("ELEMENT_%1"), 0, 50));
    // Elements 0-9 and 26-33 fill a crotchet beat, the others a dotted crotchet.
    const QString simple = QStringLiteral("(%1 + %2)").arg(sumOfNumbered(QStringLiteral("ELEMENT_%1"), 0, 9),
                                                        sumOfNumbered(QStringLiteral("ELEMENT_%1"), 26, 33));
    // Together the two sums cover elements 0 to 50 once each, 18 in the first and 33 here. An
    // element added to the tables has to go into exactly one of them.
    const QString compound = QStringLiteral("(%1 + %2)").arg(sumOfNumbered(QStringLiteral("ELEMENT_%1"), 10, 25),
                                                          sumOfNumbered(QStringLiteral("ELEMENT_%1"), 34, 50));
    // Counts a level's compound time signatures: eighth-note beats in a multiple of three above
    // three. 6/8, 9/8 and 12/8 count, while 3/8 and 3/4 do not.
    const QString timeSigsOfKind = QStringLiteral(
        "(select count(*) from L_RHYTHM_TIME T join C_TIME_SIG C on C.TIME_SIG_NUM = T.TIME_SIG_NUM where "
        "T.LEVEL_DEF_NUM = V.LEVEL_DEF_NUM and C.BEAT_TYPE = 8 and mod(C.BEAT_COUNT, 3) = 0 and "
        "C.BEAT_COUNT > 3) %1");
    // Either kind may be missing, but not both, and a kind that is used needs two elements or
    // more. Simple elements also need a signature that is not compound, found as the total less
    // the compound ones: with 6/8 as the only signature that is 1 - 1 = 0, and the level is
    // counted. Compound elements need a compound signature.
    QTest::newRow("rhythm element dictation: elements and time signatures of each kind")
        << QStringLiteral("select count(*) from V_RHYELEDIC V where %1 + %2 = 0 or %1 = 1 or %2 = 1 or "
                          "(%1 > 0 and (select count(*) from L_RHYTHM_TIME T where T.LEVEL_DEF_NUM = "
                          "V.LEVEL_DEF_NUM) - %3 = 0) or (%2 > 0 and %3 = 0) or NUMBER_BAR not between 1 and 4")
               .arg(simple, compound, timeSigsOfKind.arg(QString()));
    // These names go into the SQL as they stand, so each must keep the spelling of its column.
    QTest::newRow("rhythm styles: two styles")
        << QStringLiteral("select count(*) from V_RHYSTY where %1 < 2")
               .arg(sumOf({"ROCK_BALLAD_128", "ROCK_EVEN8", "WALTZ", "DISCO", "REGGAE", "ROCK_SHUFFLE",
                           "EARLY_JAZZ", "RAP", "SWING", "BOSSA_NOVA", "CHA_CHA", "TANGO", "JAZZ_WALTZ",
                           "SAMBA", "RHUMBA", "CARRIBBEAN", "MAMBO"}));
    // The twelve note columns that pitch comparison and pitch imitation have in common; absolute
    // pitch names its columns differently and lists them itself.
    const QString noteFlags =
        sumOf({"NOTE_C", "NOTE_CSH", "NOTE_D", "NOTE_DSH", "NOTE_E", "NOTE_F", "NOTE_FSH", "NOTE_G", "NOTE_GSH",
               "NOTE_A", "NOTE_BB", "NOTE_B"});
    // The same pitch is an interval of 0, so ALLOW_SAME needs MIN_INTERVAL 0, and a MAX_INTERVAL
    // of 0 needs ALLOW_SAME. Two of the three answers must be possible: intervals 1 to 3 with
    // higher and lower pass, but switching on ALLOW_SAME as well gets the level counted until the
    // minimum is 0.
    QTest::newRow("pitch comparison: intervals, directions, instruments, notes")
        << QStringLiteral("select count(*) from V_PITCOM where MAX_INTERVAL < MIN_INTERVAL or (MIN_INTERVAL <> 0 "
                          "and ALLOW_SAME <> 0) or (MAX_INTERVAL = 0 and ALLOW_SAME = 0) or ALLOW_HIGHER + "
                          "ALLOW_LOWER + ALLOW_SAME < 2 or INSTRUMENT_SAME + INSTRUMENT_DIFF = 0 or %1 = 0")
               .arg(noteFlags);
    QTest::newRow("pitch imitation: a note")
        << QStringLiteral("select count(*) from V_PITIMI where %1 = 0").arg(noteFlags);
    // Each question is checked only if it is on: the first needs its top or bottom note, the
    // second at least one chord position and one note to ask for.
    QTest::newRow("note recognition: chords and notes asked")
        << "select count(*) from V_NOTREC where QUESTION_1 + QUESTION_2 = 0 or (QUESTION_1 <> 0 and "
           "QUESTION_1_TOP_NOTE + QUESTION_1_BOTTOM_NOTE = 0) or (QUESTION_2 <> 0 and (MAJOR_ROOT + MAJOR_1ST + "
           "MAJOR_2ND + MINOR_ROOT + MINOR_1ST + MINOR_2ND = 0 or QUESTION_2_TOP_NOTE + QUESTION_2_MIDDLE_NOTE + "
           "QUESTION_2_BOTTOM_NOTE + QUESTION_2_TONIC_NOTE = 0))";
    // The chord types matter only when chords are asked, and the MIDI or sine wave choice only for
    // single pitches; the pitches, the way of answering and the interval limit are checked for
    // every level.
    QTest::newRow("absolute pitch: question, pitch, chord, play method, answer")
        << QStringLiteral("select count(*) from V_ABSPIT where QUESTION_ONEPITCH + QUESTION_TWOPITCH + "
                          "QUESTION_CHORD + QUESTION_RECALL = 0 or %1 = 0 or (QUESTION_CHORD <> 0 and CHORD_MAJOR + "
                          "CHORD_MINOR + CHORD_AUG + CHORD_DIM + CHORD_DOM7 = 0) or (QUESTION_ONEPITCH <> 0 and "
                          "ALLOW_MIDI + ALLOW_SINEWAVES = 0) or ANSWERBY_CHOICE + ANSWERBY_KEYBOARD = 0 or "
                          "MIN_INTERVAL not between 1 and 12")
               .arg(sumOf({"PITCH_C", "PITCH_CSH", "PITCH_D", "PITCH_DSH", "PITCH_E", "PITCH_F", "PITCH_FSH",
                           "PITCH_G", "PITCH_GSH", "PITCH_A", "PITCH_ASH", "PITCH_B"}));
    // The answer variation may equal the tuning variation but not exceed it: with a tuning
    // variation of 10, an answer variation of 10 passes and 11 is counted.
    QTest::newRow("tuning: question and interval")
        << "select count(*) from V_TUN where QUESTION_1 + QUESTION_2 = 0 or INTERVAL_UNISON + INTERVAL_FOURTH + "
           "INTERVAL_FIFTH + INTERVAL_OCTAVE = 0 or TUNING_VARIATION not between 1 and 40 or ANSWER_VARIATION not "
           "between 1 and TUNING_VARIATION";
    // V_SIGSIN supplies a fixed 1 in place of a question type, so only its number of pitches is
    // tested.
    QTest::newRow("pitch dictation and sight singing: question and number of pitches")
        << "select count(*) from (select QTYPE_PLACE_ON_STAFF + QTYPE_SCALE_DEGREE Q, NUM_PITCHES N from V_PITDIC "
           "union all select 1, NUM_PITCHES from V_SIGSIN) where Q = 0 or N not between 3 and 16";
    // Allows at most one alteration per bar on average: 4 alterations in 4 bars pass, 5 are
    // counted.
    QTest::newRow("melody comparison: question and alterations within the bars")
        << "select count(*) from V_MELCOM where QTYPE_HIGHLIGHT + QTYPE_SAMEORDIFF + QTYPE_NOTATE = 0 or "
           "NUM_ALTERATIONS > NUMBER_BAR or MAX_INTERVAL not between 0 and 12";
    QTest::newRow("two-part singing: a line and three to eight chords")
        << "select count(*) from V_COUSIN where QUESTION_1 + QUESTION_2 = 0 or NUM_CHORD not between 3 and 8";
    QTest::newRow("form: two forms and a sound")
        << "select count(*) from V_FOR where FORM_BINARY + FORM_TERNARY + FORM_RONDO + FORM_AABA + "
           "FORM_THEMEANDVAR < 2 or INSTR_DIFF + INSTR_SAME = 0";
    QTest::newRow("jazz form: two forms")
        << "select count(*) from V_JAZFOR where MAJOR_251 + MINOR_251 + MAJOR_TURN + MINOR_TURN + BASIC_BLUES + "
           "JAZZ_BLUES + MINOR_BLUES + PARKER_BLUES + COLTRANE_BLUES + RHYTHM_A + JAZZ_RHYTHM + RHYTHM_B < 2";
}

// The rules each topic's level check applies to its own columns and to the
// detail rows written here, as counts of the levels that break them.
void TestDefaultSyllabus::noLevelBreaksItsTopicRules()
{
    // Runs once for every row of the data method. On a failure Qt Test reports the row's name,
    // which tells the rule, and the number shown is how many levels break it.
    QFETCH(QString, invalidLevels);
    QCOMPARE(count(invalidLevels), QStringLiteral("0"));
}

// Practice start reads a syllabus's levels through one batch: every level of
// syllabus 15 reads its level-table row, library questions and detail rows
// from it, as many detail rows as the database holds for the level.
void TestDefaultSyllabus::everyLevelReadsThroughOneBatch()
{
    // Each row reads "level|topic|table" and is used twice, first to fill the batch and then to
    // read the levels back from it.
    const QStringList levels = rows(QStringLiteral("select L.LEVEL_DEF_NUM, L.TOPIC_NUM, T.DATABASE_NAME "
                                                   "from G_LEVEL L join G_TOPICS T on T.TOPIC_NUM = "
                                                   "L.TOPIC_NUM where L.SYLLABUS_NUM = %1 order by 1")
                                        .arg(kDefaultSyllabus));
    QVERIFY(!levels.isEmpty());
    // All levels are added first, then execute runs once, and only then is each level read. A
    // level that was not added before execute would not be part of what is being tested.
    TTopicLevelBatch batch(m_seed->database());
    for (const QString &level : levels)
        batch.addLevel(level.section(QLatin1Char('|'), 0, 0).toInt(),
                       level.section(QLatin1Char('|'), 1, 1).toInt(), level.section(QLatin1Char('|'), 2));
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));

    for (const QString &row : levels) {
        // A new object for each level, so that no row counts or error text carry over from the one
        // before.
        DetailCountingLevel level;
        // The number and the topic must be in place before read, since readDetails uses them to
        // choose the tables and the rows.
        level.levelDefNum = row.section(QLatin1Char('|'), 0, 0).toInt();
        level.topicNum = row.section(QLatin1Char('|'), 1, 1).toInt();
        QVERIFY2(level.read(result, batch, row.section(QLatin1Char('|'), 2), TPitchRange(0)),
                 qPrintable(row + QLatin1Char(' ') + result.fullText()));
        // Checked apart from the return value of read, so that a level which was read but found
        // invalid fails as well.
        QVERIFY2(level.validationError.isEmpty(), qPrintable(row + QLatin1Char(' ') + level.validationError));
        // An empty map would mean that no detail table was counted, and the loop below would then
        // pass without comparing anything.
        QVERIFY(!level.detailRows.isEmpty());
        // Compares the batch with a direct count for the same level and table. If the batch served
        // 3 rows of L_INTERVAL, the database must give "L_INTERVAL|3"; missing rows, extra rows
        // and rows of another level that change the number all show up.
        for (auto table = level.detailRows.cbegin(); table != level.detailRows.cend(); ++table)
            QCOMPARE(countFor(table.key(), QStringLiteral("select count(*) from %1 where LEVEL_DEF_NUM = %2")
                                               .arg(table.key())
                                               .arg(level.levelDefNum)),
                     table.key() + QLatin1Char('|') + QString::number(table.value()));
    }
}

// The Q_OBJECT class is declared in this source file rather than in a header, so its moc output
// has to be included here, after the class.
KORVEL_TEST_GUILESS_MAIN(TestDefaultSyllabus)
#include "tst_defaultsyllabus.moc"
