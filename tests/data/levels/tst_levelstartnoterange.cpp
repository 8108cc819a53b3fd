/*
 * Checks how the range and start columns of a level row are read, bound back and turned into
 * starting pitches. The column tests share one table with a single row: selectRow overwrites that
 * row and hands back a query standing on it, from which the part under test reads. Each test
 * therefore has to store what it needs first and can't count on what an earlier one left. The draw
 * tests work on ranges in memory, apart from one that reads a real level from its own seed
 * database.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelstartingpitch.h"
#include "data/levels/levelstartnoterange.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "theory/notename.h"

#include <QTest>

#include <memory>

namespace {

// The number and code have to agree with those defaultRangeOfTheTopicOverManyDraws uses to look up
// the topic and read its level.
TTestGlobal<SampleTopic> absolutePitch(__FILE__, 242, "V_ABSPIT");

// Lies outside the MIDI range of 0 to 127, so it can't be confused with a real note.
constexpr int noNote = -1;

// Lets the data tables state a pitch that isn't set as a plain number.
int midiOf(const TPitch &pitch)
{
    return pitch.isNone() ? noNote : pitch.midiNumber();
}

// An absolute-pitch level as far as the range goes: it reads and binds the
// range columns only.
class RangeLevel : public TTopicLevel
{
public:
    QString check() override { return QString(); }
    // The start columns are left unread, so the level keeps its free start and the draws can vary.
    void readColumns(TSqlQuery &query) override { startNoteRange.readRange(query); }
    void bindColumns(TSqlQuery &query) override { startNoteRange.bindRange(query); }
};

} // namespace

// The start-note range and starting-pitch columns of a level row: what a
// row reads as, the error texts, what binding stores, and the starting
// pitches drawn from the range.
class TestLevelStartNoteRange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readColumns_data();
    void readColumns();
    void readStartAlone();
    void defaultRangeEnds_data();
    void defaultRangeEnds();
    void bindColumns_data();
    void bindColumns();
    void startingPitchOffsets_data();
    void startingPitchOffsets();
    void fixedStartingNote();
    void defaultRangeOfTheTopicOverManyDraws();
    void startingPitchColumn_data();
    void startingPitchColumn();

private:
    // Stores the texts in the row's columns RANGE, RANGE_START,
    // RANGE_FINISH, START_FIXED, STARTING_NOTE (in that order) and points
    // the query at the row.
    bool selectRow(TSqlQuery &query, const QStringList &values);

    // Created in initTestCase and released in cleanupTestCase; the queries on it are local to the
    // functions that use them.
    std::unique_ptr<FirebirdTestDatabase> m_db;
};

// Creates the table and its single row. Later statements update or select without always naming
// the row, which works only while there is exactly one.
void TestLevelStartNoteRange::initTestCase()
{
    m_db = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->errorText()));
    TSqlQuery query(m_db->database());
    TTaskResult result;
    // Apart from the key the columns accept null, so the row can be inserted with nothing but its
    // number.
    QVERIFY2(query.exec(result, QStringLiteral("create table T_RANGE_LEVEL (LEVEL_DEF_NUM integer "
                                               "not null primary key, RANGE varchar(1), "
                                               "RANGE_START varchar(20), RANGE_FINISH varchar(20), "
                                               "START_FIXED smallint, STARTING_NOTE varchar(20), "
                                               "STARTING_PITCH smallint)")),
             qPrintable(result.fullText()));
    QVERIFY2(query.exec(result, QStringLiteral("insert into T_RANGE_LEVEL (LEVEL_DEF_NUM) values (1)")),
             qPrintable(result.fullText()));
}

void TestLevelStartNoteRange::cleanupTestCase()
{
    // Closes the database as soon as the last test is done, without waiting for the test object to
    // be destroyed.
    m_db.reset();
}

// Returns false if a statement fails or no row is found; the error text isn't passed on.
bool TestLevelStartNoteRange::selectRow(TSqlQuery &query, const QStringList &values)
{
    TTaskResult result;
    // A query of its own for the update, so the caller's query ends up holding nothing but the
    // select.
    TSqlQuery update(m_db->database());
    if (!update.prepare(result, QStringLiteral("update T_RANGE_LEVEL set RANGE = :r, RANGE_START = "
                                               ":s, RANGE_FINISH = :f, START_FIXED = :x, "
                                               "STARTING_NOTE = :n where LEVEL_DEF_NUM = 1")))
        return false;
    // value() gives an empty text for a position past the end of the list.
    update.bindValue(QStringLiteral("r"), values.value(0));
    update.bindValue(QStringLiteral("s"), values.value(1));
    update.bindValue(QStringLiteral("f"), values.value(2));
    update.bindValue(QStringLiteral("x"), values.value(3).toInt());
    update.bindValue(QStringLiteral("n"), values.value(4));
    if (!update.exec(result))
        return false;
    // Callers may pass a query that isn't tied to a database yet, so it is replaced by one that
    // is.
    query = TSqlQuery(m_db->database());
    // next() already moves to the row, so callers read the columns straight away.
    return query.exec(result, QStringLiteral("select * from T_RANGE_LEVEL")) && query.next();
}

void TestLevelStartNoteRange::readColumns_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<int>("rangeType");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("fixedStart");
    QTest::addColumn<int>("startNote");
    QTest::addColumn<QString>("error");

    // N takes a MIDI number, O an octave and a note name: O5C is 60, so O5E is 64.
    QTest::newRow("custom, fixed start")
        << QStringList{"C", "N60", "N72", "1", "O5E"} << int(TPitchRange::Custom) << 60 << 72
        << true << 64 << "";
    // Nothing after the bad type is read: the ends stay at 48 and 72, and the start stays free on
    // 60 although the row asks for a fixed one.
    QTest::newRow("lower-case type stops before the start")
        << QStringList{"c", "N60", "N72", "1", ""} << int(TPitchRange::Unused) << 48 << 72
        << false << 60 << "Invalid range type 'c'";
    QTest::newRow("vocal without ends") << QStringList{"V", "", "", "0", "O5C"}
                                        << int(TPitchRange::Vocal) << noNote << noNote << false
                                        << 60 << "";
    // Reading the ends stops at the first failure, so the top stays unset even though N72 is
    // valid.
    QTest::newRow("custom start unparsable")
        << QStringList{"C", "", "N72", "0", "O5C"} << int(TPitchRange::Custom) << noNote << noNote
        << false << 60 << "Unable to parse custom range_start ''";
    QTest::newRow("custom finish unparsable")
        << QStringList{"C", "N60", "", "0", "O5C"} << int(TPitchRange::Custom) << 60 << noNote
        << false << 60 << "Unable to parse custom range_finish ''";
    // Both ends are kept as read; only the error text tells that the range is unusable. 72 appears
    // in it as C6 and 60 as C5.
    QTest::newRow("custom upside down")
        << QStringList{"C", "N72", "N60", "0", "O5C"} << int(TPitchRange::Custom) << 72 << 60
        << false << 60 << "Custom range is invalid start C6 finish C5";
    // A missing note is an error only when the start is fixed, as the next row shows.
    QTest::newRow("fixed start without note")
        << QStringList{"D", "", "", "1", ""} << int(TPitchRange::Default) << 48 << 72 << true
        << noNote << "Unable to parse fixed starting note ''";
    QTest::newRow("free start without note is no error")
        << QStringList{"D", "", "", "0", ""} << int(TPitchRange::Default) << 48 << 72 << false
        << noNote << "";
}

void TestLevelStartNoteRange::readColumns()
{
    QFETCH(QStringList, row);
    QFETCH(int, rangeType);
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(bool, fixedStart);
    QFETCH(int, startNote);
    QFETCH(QString, error);
    TSqlQuery query;
    QVERIFY(selectRow(query, row));
    TLevelStartNoteRange part;
    // The rows without an error expect an empty text, so reading has to clear what an earlier read
    // left behind.
    part.parseError = QStringLiteral("an earlier error");
    part.readColumns(query);
    QCOMPARE(part.range.rangeType, rangeType);
    QCOMPARE(midiOf(part.range.bottom), bottom);
    QCOMPARE(midiOf(part.range.top), top);
    QCOMPARE(part.fixedStart, fixedStart);
    QCOMPARE(midiOf(part.startNote), startNote);
    QCOMPARE(part.parseError, error);
}

// Reading the start alone replaces a range's error with its own.
void TestLevelStartNoteRange::readStartAlone()
{
    TSqlQuery query;
    QVERIFY(selectRow(query, {"x", "", "", "1", "O4G"}));
    TLevelStartNoteRange part;
    part.readRange(query);
    QCOMPARE(part.parseError, QStringLiteral("Invalid range type 'x'"));
    // Reads from the same row without another next(). O4G is 55: O4C is 48, and G lies 7 semitones
    // above it.
    part.readStart(query);
    QCOMPARE(part.parseError, QString());
    QVERIFY(part.fixedStart);
    QCOMPARE(midiOf(part.startNote), 55);
}

void TestLevelStartNoteRange::defaultRangeEnds_data()
{
    QTest::addColumn<QString>("topicType");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::newRow("topic's default ends") << "D" << "D" << 48 << 84;
    QTest::newRow("unused keeps the topic's ends") << "D" << "U" << 48 << 84;
    // The topic is a vocal one and has no ends to give, so a Default level falls back to 48 and
    // 72.
    QTest::newRow("topic without ends") << "V" << "D" << 48 << 72;
    QTest::newRow("vocal stays without ends") << "D" << "V" << noNote << noNote;
}

// A Default range read from its row has the ends the topic gave the level.
void TestLevelStartNoteRange::defaultRangeEnds()
{
    QFETCH(QString, topicType);
    QFETCH(QString, code);
    QFETCH(int, bottom);
    QFETCH(int, top);
    TPitchRange topicRange;
    QVERIFY(topicRange.setTypeFromCode(topicType));
    // Only a Default topic gets the ends 48 and 84; they differ from the fallback at the top,
    // which shows where a level's ends came from.
    if (topicRange.rangeType == TPitchRange::Default) {
        topicRange.bottom = TPitch::fromMusicString(QStringLiteral("N48"), false);
        topicRange.top = TPitch::fromMusicString(QStringLiteral("N84"), false);
    }
    TLevelStartNoteRange part;
    // Has to come before readColumns, which takes the ends for the codes D and U from here.
    part.setTopicRange(topicRange);
    TSqlQuery query;
    QVERIFY(selectRow(query, {code, "", "", "0", "O5C"}));
    part.readColumns(query);
    QCOMPARE(part.parseError, QString());
    QCOMPARE(midiOf(part.range.bottom), bottom);
    QCOMPARE(midiOf(part.range.top), top);
}

// The stored text is the row's five columns joined by bars. For D and V both ends are stored
// empty, even though a Default range has ends in memory.
void TestLevelStartNoteRange::bindColumns_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("stored");
    QTest::newRow("default") << QStringList{"D", "", "", "0", "O4B-"} << "D|||0|O4B-";
    QTest::newRow("custom") << QStringList{"C", "O5C#", "O6C", "1", "O5C#"}
                            << "C|O5C#|O6C|1|O5C#";
    QTest::newRow("vocal") << QStringList{"V", "", "", "1", "O5D"} << "V|||1|O5D";
}

// What a row reads as is bound back as it was stored.
void TestLevelStartNoteRange::bindColumns()
{
    QFETCH(QStringList, row);
    QFETCH(QString, stored);
    TSqlQuery query;
    QVERIFY(selectRow(query, row));
    TLevelStartNoteRange part;
    part.readColumns(query);
    QCOMPARE(part.parseError, QString());
    // Overwrites the row after it has been read. The comparison below can then succeed only if
    // binding restored all five columns.
    QVERIFY(selectRow(query, {"U", "x", "x", "0", "x"}));

    TTaskResult result;
    TSqlQuery update(m_db->database());
    // The placeholders carry the column names, since those are the names bindColumns binds.
    QVERIFY(update.prepare(result, QStringLiteral("update T_RANGE_LEVEL set RANGE = :RANGE, "
                                                  "RANGE_START = :RANGE_START, RANGE_FINISH = "
                                                  ":RANGE_FINISH, START_FIXED = :START_FIXED, "
                                                  "STARTING_NOTE = :STARTING_NOTE")));
    part.bindColumns(update);
    QVERIFY2(update.exec(result), qPrintable(result.fullText()));
    // coalesce makes a null end look like an empty one, so either way of storing no end passes.
    QCOMPARE(queryRows(m_db->database(),
                       QStringLiteral("select RANGE, coalesce(RANGE_START, ''), "
                                      "coalesce(RANGE_FINISH, ''), START_FIXED, STARTING_NOTE "
                                      "from T_RANGE_LEVEL")),
             QStringList{stored});
}

// In these rows the number of possible starts is the width of the range minus the span, but at
// least one, counted from the bottom going up and from the top going down. For 60 to 72 with a
// span of 7 that is 12 - 7 = 5 starts: 60 to 64 upward, 68 to 72 downward.
void TestLevelStartNoteRange::startingPitchOffsets_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<bool>("natural");
    QTest::addColumn<QList<int>>("pitches");
    QTest::newRow("span + 5 wide, up") << 60 << 72 << 7 << true << false
                                       << QList<int>{60, 61, 62, 63, 64};
    QTest::newRow("span + 5 wide, down") << 60 << 72 << 7 << false << false
                                         << QList<int>{68, 69, 70, 71, 72};
    // 11 - 7 leaves 4 starts.
    QTest::newRow("one narrower, up") << 60 << 71 << 7 << true << false
                                      << QList<int>{60, 61, 62, 63};
    QTest::newRow("one narrower, down") << 60 << 71 << 7 << false << false
                                        << QList<int>{68, 69, 70, 71};
    // A fifteenth that fills the range can only start on an end.
    QTest::newRow("fifteenth filling the range, up")
        << 60 << 84 << 24 << true << false << QList<int>{60};
    QTest::newRow("fifteenth filling the range, down")
        << 60 << 84 << 24 << false << false << QList<int>{84};
    // The span doesn't fit, so the start goes to the end that leaves the most room: the bottom
    // going up, the top going down.
    QTest::newRow("wider than the range, up") << 60 << 67 << 12 << true << false << QList<int>{60};
    QTest::newRow("narrower than the span, down") << 60 << 65 << 7 << false << false
                                                  << QList<int>{65};
    // Natural starts: the natural notes among the same pitches.
    QTest::newRow("natural, up") << 60 << 72 << 7 << true << true << QList<int>{60, 62, 64};
    QTest::newRow("natural, down") << 60 << 72 << 7 << false << true << QList<int>{69, 71, 72};
    // 9 - 7 = 2 leaves 61 and 62, and only 62 is a natural note.
    QTest::newRow("natural, the only white key of two") << 61 << 70 << 7 << true << true
                                                        << QList<int>{62};
    QTest::newRow("natural, on the end when the span fills the range")
        << 60 << 67 << 12 << true << true << QList<int>{60};
    // No natural note leaves room for the span: the start keeps the range.
    QTest::newRow("natural, only a black key leaves room, up")
        << 61 << 68 << 7 << true << true << QList<int>{61};
    QTest::newRow("natural, only a black key leaves room, down")
        << 56 << 63 << 7 << false << true << QList<int>{63};
}

// Draws often enough for each possible pitch to turn up, then compares the full set with the
// expected one.
void TestLevelStartNoteRange::startingPitchOffsets()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, span);
    QFETCH(bool, upward);
    QFETCH(bool, natural);
    QFETCH(QList<int>, pitches);
    TLevelStartNoteRange part;
    part.range.bottom.setFromMidi(low, true);
    part.range.top.setFromMidi(high, true);
    // Seeded once before the loop: the 200 draws differ from each other but repeat from run to
    // run.
    seedRandom(7);
    QSet<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const TPitch start = part.startingPitch(span, upward, i % 2 == 0, natural);
        // Every pitch is spelled plainly, a natural one as a natural.
        QVERIFY(!isDoubleAccidental(start.noteName));
        drawn.insert(start.midiNumber());
    }
    // A QSet has no fixed order, so the values are sorted before they are compared with the
    // ascending list.
    QList<int> sorted = drawn.values();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, pitches);
}

void TestLevelStartNoteRange::fixedStartingNote()
{
    TLevelStartNoteRange part;
    part.fixedStart = true;
    // G flat isn't a natural note, so the second comparison shows that a request for natural
    // starts doesn't override a fixed one.
    part.startNote = TPitch(TNoteNameClass::nnGfl, 4);
    QCOMPARE(part.startingPitch(12, true, true, false), part.startNote);
    // The fixed note is the teacher's choice, natural or not.
    QCOMPARE(part.startingPitch(12, true, true, true), part.startNote);
    // A fixed start without a note draws from the range after all.
    part.startNote = TPitch();
    seedRandom(3);
    for (int i = 0; i < 20; ++i) {
        const int midi = part.startingPitch(0, true, false, false).midiNumber();
        // With a span of 0 the default range of 48 to 72 gives 24 starts, 48 to 71; going up, the
        // top itself isn't among them.
        QVERIFY2(midi >= 48 && midi < 72, qPrintable(QString::number(midi)));
    }
}

// A seed level of a topic whose default range is N48 to N84, read with its
// Default range, starts every question inside that range.
void TestLevelStartNoteRange::defaultRangeOfTheTopicOverManyDraws()
{
    // A database of its own, because the table made in initTestCase holds neither topics nor
    // levels.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTopicManager manager;
    TTaskResult result;
    QVERIFY2(manager.load(result, seed.database(), 1, false), qPrintable(result.fullText()));
    const QSharedPointer<TRegisteredTopic> topic = manager.registeredTopic(242);
    QVERIFY(topic);

    RangeLevel level;
    level.levelDefNum = 24201;
    // The topic must be set before the level is read, since a Default range takes its ends from
    // it.
    level.setTopic(topic.data());
    TTopicLevelBatch batch(seed.database());
    batch.addLevel(level.levelDefNum, 242, QStringLiteral("V_ABSPIT"));
    // The batch has to run first: level.read gets its row from the batch, not from the database.
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    QVERIFY2(level.read(result, batch, QStringLiteral("V_ABSPIT"), TPitchRange(0)),
             qPrintable(result.fullText()));
    QCOMPARE(level.errorText(), QString());
    // Any other type would mean that the ends didn't come from the topic, and the limits checked
    // below would prove nothing.
    QCOMPARE(level.startNoteRange.range.rangeType, int(TPitchRange::Default));

    seedRandom(21);
    int lowest = 127;
    int highest = 0;
    // 13 and 2 share no factor, so each span from 0 to 12 is tried in both directions, more than
    // 70 times each.
    for (int i = 0; i < 2000; ++i) {
        const int span = i % 13;
        const bool upward = i % 2 == 0;
        const TPitch start = level.startNoteRange.startingPitch(span, upward, i % 3 == 0, false);
        QVERIFY(!start.isNone());
        const int midi = start.midiNumber();
        // The far end of the question. It has to stay inside the range just like the start, as
        // with a span of 12 upward from 72, which ends exactly on 84.
        const int far = upward ? midi + span : midi - span;
        QVERIFY2(midi >= 48 && midi <= 84 && far >= 48 && far <= 84,
                 qPrintable(QStringLiteral("start %1 span %2").arg(midi).arg(span)));
        lowest = qMin(lowest, midi);
        highest = qMax(highest, midi);
    }
    // Both ends must actually be reached, or a draw from too narrow a range would go unnoticed. 48
    // comes from upward questions and 84 from downward ones.
    QCOMPARE(lowest, 48);
    QCOMPARE(highest, 84);
}

// Swapping exchanges 0 and 1 and leaves other values alone, including 7, which is passed through
// without being rejected.
void TestLevelStartNoteRange::startingPitchColumn_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<int>("value");
    QTest::newRow("tonic chord") << 0 << false << int(TLevelStartingPitch::TonicChord);
    QTest::newRow("tonic note") << 1 << false << int(TLevelStartingPitch::TonicNote);
    QTest::newRow("swapped 0 is tonic note") << 0 << true << int(TLevelStartingPitch::TonicNote);
    QTest::newRow("swapped 1 is tonic chord") << 1 << true << int(TLevelStartingPitch::TonicChord);
    QTest::newRow("cadence never swaps") << 2 << true << int(TLevelStartingPitch::PerfectCadence);
    QTest::newRow("other values pass") << 7 << true << 7;
}

void TestLevelStartNoteRange::startingPitchColumn()
{
    QFETCH(int, stored);
    QFETCH(bool, swap);
    QFETCH(int, value);
    TTaskResult result;
    TSqlQuery query(m_db->database());
    // No condition is needed, as the table has just one row.
    QVERIFY(query.exec(result, QStringLiteral("update T_RANGE_LEVEL set STARTING_PITCH = %1")
                                   .arg(stored)));
    QVERIFY(query.exec(result, QStringLiteral("select STARTING_PITCH from T_RANGE_LEVEL")));
    QVERIFY(query.next());
    TLevelStartingPitch part;
    part.readColumns(query, swap);
    QCOMPARE(part.value, value);

    // Reuses the query that held the select, so the value has to be read before this point.
    QVERIFY(query.prepare(result, QStringLiteral("update T_RANGE_LEVEL set STARTING_PITCH = "
                                                 ":STARTING_PITCH")));
    part.value = value;
    // Swapping again on the way out restores the stored number: a stored 0 is read as the tonic
    // note and bound as 0 again.
    part.bindColumns(query, swap);
    QVERIFY2(query.exec(result), qPrintable(result.fullText()));
    // Read back through a separate query, as text, to see what really reached the table.
    QCOMPARE(queryColumn(m_db->database(), QStringLiteral("select STARTING_PITCH from T_RANGE_LEVEL")),
             QStringList{QString::number(stored)});
}

KORVEL_TEST_GUILESS_MAIN(TestLevelStartNoteRange)
#include "tst_levelstartnoterange.moc"
