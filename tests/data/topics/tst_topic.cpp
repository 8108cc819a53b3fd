/*
 * Exercises TTopic and the functions over lists of topics, partly against a copy of the seed and
 * partly on topics built in memory. The database tests read a row with readTopic or build a topic
 * with topicOf, set its fields and state flags, save it through saveInTransaction and then query
 * the tables directly, so the check does not depend on the topic's own reading code. The list
 * tests need no stored rows, but some depend on the application number in the shared settings.
 * init and cleanup renew the database and restore those settings around every data row.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "data/topics/topic.h"
#include "data/topics/topiccolumns.h"
#include "data/topics/topiclist.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSqlRecord>
#include <QTest>

#include <memory>

// The topic record on a copy of the seed: reading and binding its row, the
// default range, saving with its detail tables, and what choosers and
// editors ask of a list of topics.
class TestTopic : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshTopic();
    void defaultRange_data();
    void defaultRange();
    void labelText();
    void builtInTopicSavesItsStoredNames();
    void customTopicSavesItsEditedNames();
    void newTopicWritesItsDetailTables();
    void existingTopicWritesNoDetailTables();
    void nextTopicNumberIsTheSchoolsOwn();
    void intTextListsFollowTheApplication_data();
    void intTextListsFollowTheApplication();
    void intTextListWithTablePrefix();
    void nameListShowsLabelForms();
    void duplicateNames();
    void sortedByNameIgnoringCase();

private:
    // Returns null when the statement fails or finds no row, so callers verify the pointer before
    // using it.
    QSharedPointer<TTopic> readTopic(int topicNum);
    bool saveInTransaction(TTopic &topic, TTaskResult &result);

    // Made anew in init, so tests may change or delete seed topics such as 201 or 214 without
    // affecting each other.
    std::unique_ptr<SeedDatabase> m_seed;
    TProgramSettings m_savedSettings;
};

namespace {

// Builds a topic in memory only; nothing is stored until a test saves it. By default it is a
// built-in topic that belongs to no particular application, and its formatted name equals the
// plain one.
QSharedPointer<TTopic> topicOf(int topicNum, const QString &name, bool custom = false,
                               int appNum = 0)
{
    QSharedPointer<TTopic> topic(new TTopic);
    topic->topicNum = topicNum;
    topic->topicName = name;
    topic->topicNameFormatted = name;
    topic->customTopic = custom;
    topic->appNum = appNum;
    return topic;
}

} // namespace

void TestTopic::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Copied by value, since some tests call setApplication on the shared instance and cleanup has
    // to undo that.
    m_savedSettings = *TProgramSettings::instance();
}

void TestTopic::cleanup()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_seed.reset();
}

QSharedPointer<TTopic> TestTopic::readTopic(int topicNum)
{
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    if (!query.exec(result, QStringLiteral("select * from G_TOPICS where TOPIC_NUM = %1").arg(topicNum))
        || !query.next())
        return nullptr;
    TTopicColumns columns;
    // The columns are resolved from the record of this query before readRow, which uses them to
    // read the current row.
    columns.resolve(query.record());
    QSharedPointer<TTopic> topic(new TTopic);
    topic->readRow(query, columns);
    return topic;
}

bool TestTopic::saveInTransaction(TTopic &topic, TTaskResult &result)
{
    // The transaction is opened before save runs, so a topic and its detail rows are written
    // together.
    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    // The && commits only after a successful save. When save fails, the function returns false
    // without committing, and the reason is in result.
    return topic.save(result, query) && transaction.commit(result);
}

// Pins the values of a topic that was neither read nor filled in: a range without notes, and
// neither registered nor dirty.
void TestTopic::freshTopic()
{
    const TTopic topic;
    QCOMPARE(topic.defaultMarks, 5);
    QCOMPARE(topic.defaultRange.rangeType, int(TPitchRange::Unused));
    QVERIFY(topic.defaultRange.bottom.isNone());
    QVERIFY(topic.defaultRange.top.isNone());
    QVERIFY(!topic.isRegistered());
    QVERIFY(!topic.isDirty());
    // check returns the reason for a refusal as text, and a topic without a name is refused.
    QCOMPARE(topic.check(), QStringLiteral("Each topic must have a name!"));
}

// The number columns hold what is read from the row, with -1 for no note; stored holds what a save
// writes back. The two can differ from the input: type C with N60 and N72 reads as Unused and is
// written as U with empty notes.
void TestTopic::defaultRange_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("rangeType");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("default") << "D" << "N60" << "N72" << int(TPitchRange::Default) << 60 << 72
                             << QStringList{"D", "N60", "N72"};
    // MIDI notes 61 and 70 are black keys. They must come back as the same numbers, not moved to a
    // neighbouring white key.
    QTest::newRow("default of black keys") << "D" << "N61" << "N70" << int(TPitchRange::Default)
                                           << 61 << 70 << QStringList{"D", "N61", "N70"};
    // A vocal range keeps its type but drops the notes of the row, both in memory and when it is
    // saved.
    QTest::newRow("vocal") << "V" << "N60" << "N72" << int(TPitchRange::Vocal) << -1 << -1
                           << QStringList{"V", "", ""};
    QTest::newRow("custom is not a topic's") << "C" << "N60" << "N72" << int(TPitchRange::Unused)
                                             << -1 << -1 << QStringList{"U", "", ""};
    // The type letter is matched by case, so "d" counts as unknown and not as "D".
    QTest::newRow("lower case") << "d" << "N60" << "N72" << int(TPitchRange::Unused) << -1 << -1
                                << QStringList{"U", "", ""};
    // An empty type is treated like an unknown one: the notes are ignored and U is stored.
    QTest::newRow("empty") << "" << "N60" << "N72" << int(TPitchRange::Unused) << -1 << -1
                           << QStringList{"U", "", ""};
}

// The range a row gives, and what the topic writes back.
void TestTopic::defaultRange()
{
    QFETCH(QString, type);
    QFETCH(QString, start);
    QFETCH(QString, finish);
    QFETCH(int, rangeType);
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QStringList, stored);
    QCOMPARE(m_seed->exec(QStringLiteral("update G_TOPICS set DEFAULT_RANGE_TYPE = '%1', "
                                         "DEFAULT_RANGE_START = '%2', DEFAULT_RANGE_FINISH = '%3' "
                                         "where TOPIC_NUM = 201")
                              .arg(type, start, finish)),
             QString());
    const QSharedPointer<TTopic> topic = readTopic(201);
    QVERIFY(topic);
    QCOMPARE(topic->defaultRange.rangeType, rangeType);
    // A missing note is mapped to -1, which is no MIDI number and so cannot be confused with a
    // real note.
    QCOMPARE(topic->defaultRange.bottom.isNone() ? -1 : topic->defaultRange.bottom.midiNumber(), bottom);
    QCOMPARE(topic->defaultRange.top.isNone() ? -1 : topic->defaultRange.top.midiNumber(), top);

    // The flags tell save what to do: modified updates the stored row, isNew inserts one and
    // deleted removes it.
    topic->modified = true;
    TTaskResult result;
    QVERIFY2(saveInTransaction(*topic, result), qPrintable(result.fullText()));
    // queryRows gives one string per row with the values joined by "|", so the default range reads
    // "D|N60|N72" and the vocal one "V||".
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select DEFAULT_RANGE_TYPE, DEFAULT_RANGE_START, "
                                      "DEFAULT_RANGE_FINISH from G_TOPICS where TOPIC_NUM = 201")),
             QStringList{stored.join(QLatin1Char('|'))});
}

void TestTopic::labelText()
{
    TTopic topic;
    // In the formatted name "^" marks a break and "&&" an escaped ampersand. The label turns them
    // into a space and a single "&", so "Pitch^&& Tuning" becomes "Pitch & Tuning".
    topic.topicNameFormatted = QStringLiteral("Pitch^&& Tuning");
    QCOMPARE(topic.labelText(), QStringLiteral("Pitch & Tuning"));
}

void TestTopic::builtInTopicSavesItsStoredNames()
{
    const QSharedPointer<TTopic> topic = readTopic(202);
    QVERIFY(topic);
    QCOMPARE(topic->topicName, QStringLiteral("Interval Recognition"));
    // Names of a built-in topic may be replaced in memory, for example by translated ones. Saving
    // must not carry them into the table, while a real setting such as the marks is stored.
    topic->topicName = QStringLiteral("Intervalle erkennen");
    topic->topicNameFormatted = QStringLiteral("Intervalle^erkennen");
    topic->defaultMarks = 7;
    topic->modified = true;
    TTaskResult result;
    QVERIFY2(saveInTransaction(*topic, result), qPrintable(result.fullText()));
    // The mark changed to 7 proves that the row was written, so the old names beside it were kept
    // on purpose and not because the save did nothing.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select TOPIC_NAME, TOPIC_NAME_FORMATTED, DEFAULT_MARKS "
                                      "from G_TOPICS where TOPIC_NUM = 202")),
             QStringList{"Interval Recognition|Interval^Recognition|7"});
}

void TestTopic::customTopicSavesItsEditedNames()
{
    // The third argument makes this a custom topic, and that decides whether edited names are
    // stored.
    QSharedPointer<TTopic> topic = topicOf(1000100, QStringLiteral("Song Endings"), true);
    topic->isNew = true;
    TTaskResult result;
    QVERIFY2(saveInTransaction(*topic, result), qPrintable(result.fullText()));
    // The same object is saved twice, first as new and then as modified. The first save has to
    // clear the new state, or the second would insert the number again.
    topic->topicName = QStringLiteral("Endings of Songs");
    topic->modified = true;
    QVERIFY2(saveInTransaction(*topic, result), qPrintable(result.fullText()));
    // A single row with the later name shows that the second save updated the first row and added
    // none.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select TOPIC_NAME, CUSTOM_TOPIC from G_TOPICS "
                                      "where TOPIC_NUM = 1000100")),
             QStringList{"Endings of Songs|1"});
}

void TestTopic::newTopicWritesItsDetailTables()
{
    QSharedPointer<TTopic> topic = topicOf(1000101, QStringLiteral("Mixed Questions"), true);
    // Each entry pairs a table name with a number; the test checks only that the names reach
    // G_TOPIC_LINK.
    topic->linkTables = {{QStringLiteral("L_CONTROLLER"), 100}, {QStringLiteral("L_INTERVAL"), 60}};
    topic->isNew = true;
    TTaskResult result;
    QVERIFY2(saveInTransaction(*topic, result), qPrintable(result.fullText()));
    // A successful save leaves the topic clean, so it has nothing more to write.
    QVERIFY(!topic->isDirty());
    // Ordering by the first column makes the comparison independent of the order in which the rows
    // were inserted.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select LINK_TABLE_NAME from G_TOPIC_LINK "
                                      "where TOPIC_NUM = 1000101 order by 1")),
             QStringList({"L_CONTROLLER", "L_INTERVAL"}));
}

void TestTopic::existingTopicWritesNoDetailTables()
{
    const QSharedPointer<TTopic> topic = readTopic(214);
    QVERIFY(topic);
    // The same kind of entry as for a new topic, but on one read from the table. Link rows are
    // written only when a topic is inserted, so the count for 214 stays 0 after this save.
    topic->linkTables = {{QStringLiteral("L_CONTROLLER"), 100}};
    topic->modified = true;
    TTaskResult result;
    QVERIFY2(saveInTransaction(*topic, result), qPrintable(result.fullText()));
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select count(*) from G_TOPIC_LINK where TOPIC_NUM = 214")),
             QStringList{"0"});

    // Deleting it takes its rows away.
    topic->deleted = true;
    // The object saved before as modified is now saved as deleted. The count is queried because it
    // returns a row even when no topic is left.
    QVERIFY2(saveInTransaction(*topic, result), qPrintable(result.fullText()));
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM = 214")),
             QStringList{"0"});
}

// Numbers from 1000000 up belong to the school's own topics, well away from built-in ones such as
// 201. No topic is saved between the two calls, so the step from first to first + 1 shows that
// asking for a number already uses it up.
void TestTopic::nextTopicNumberIsTheSchoolsOwn()
{
    TTaskResult result;
    const int first = TTopic::nextTopicNumber(result, m_seed->database());
    QVERIFY2(first >= 1000000, qPrintable(result.fullText()));
    QCOMPARE(TTopic::nextTopicNumber(result, m_seed->database()), first + 1);
    // The longest topic name that this database accepts, in characters.
    QCOMPARE(TTopic::nameMaxLength(m_seed->database()), 60);
}

// Applications 1 and 2 each hide the custom topic of the other, while 0, 3 and 4 show both. Topic
// 201 is built in and appears in every row.
void TestTopic::intTextListsFollowTheApplication_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("this product") << 1 << QList<int>{201, 1000001};
    QTest::newRow("sibling product") << 2 << QList<int>{201, 1000002};
    QTest::newRow("administration") << 0 << QList<int>{201, 1000001, 1000002};
    QTest::newRow("all topics") << 3 << QList<int>{201, 1000001, 1000002};
    QTest::newRow("web") << 4 << QList<int>{201, 1000001, 1000002};
}

// A school's own topic shows only in the application of its group.
void TestTopic::intTextListsFollowTheApplication()
{
    QFETCH(int, appNum);
    QFETCH(QList<int>, numbers);
    // Set before the lists are built, because the application number decides which custom topics
    // they hold.
    TProgramSettings::instance()->setApplication(appNum);
    const TTopicList topics{topicOf(201, QStringLiteral("Intervals")),
                            topicOf(1000001, QStringLiteral("Ours"), true, 1),
                            topicOf(1000002, QStringLiteral("Theirs"), true, 2)};
    QList<int> shown;
    for (const TIntText &item : topicIntTextList(topics, false))
        shown << item.value;
    QCOMPARE(shown, numbers);

    // The chosen numbers keep the order of the topics.
    shown.clear();
    // The numbers are asked for in reverse, yet the result follows the order of topics. The
    // application still filters them: for application 1, topic 1000002 is left out although it was
    // asked for, which leaves 201 and 1000001.
    for (const TIntText &item : topicIntTextListFor(topics, {1000002, 1000001, 201}, false))
        shown << item.value;
    QCOMPARE(shown, numbers);
}

void TestTopic::intTextListWithTablePrefix()
{
    // Application 1 is chosen so that the custom topic, which belongs to it, is listed at all.
    TProgramSettings::instance()->setApplication(1);
    QSharedPointer<TTopic> intervals = topicOf(201, QStringLiteral("Intervals"));
    intervals->databaseName = QStringLiteral("V_INTCOM");
    const TTopicList topics{intervals, topicOf(1000003, QStringLiteral("Ours"), true, 1)};
    // Only the start of the table name is put in front: V_INTCOM gives "V_Intervals". The custom
    // topic has no table name here and keeps its plain name.
    QCOMPARE(topicIntTextList(topics, true),
             QList<TIntText>({TIntText(201, QStringLiteral("V_Intervals")),
                              TIntText(1000003, QStringLiteral("Ours"))}));
}

void TestTopic::nameListShowsLabelForms()
{
    QSharedPointer<TTopic> other = topicOf(1000002, QStringLiteral("Theirs"), true, 2);
    other->topicNameFormatted = QStringLiteral("Their^Topic");
    // The list carries the formatted name as it is, with "^" still in it, unlike labelText, which
    // turns that into a space.
    QCOMPARE(topicNameList({topicOf(201, QStringLiteral("Intervals")), other}),
             QList<TIntText>({TIntText(201, QStringLiteral("Intervals")),
                              TIntText(1000002, QStringLiteral("Their^Topic"))}));
}

void TestTopic::duplicateNames()
{
    // The deleted topic stands before the live one of the same name, so a search that did not skip
    // it would return index 1 instead of 2.
    QSharedPointer<TTopic> deleted = topicOf(1000004, QStringLiteral("Intervals"), true);
    deleted->deleted = true;
    const TTopicList topics{topicOf(205, QStringLiteral("Scales")), deleted,
                            topicOf(201, QStringLiteral("Intervals"))};
    // Names are compared without regard to case. The number 0 excludes no topic, as for a name
    // that is not yet in use.
    QCOMPARE(indexOfTopicName(topics, 0, QStringLiteral("intervals")), 2);
    // The number given is left out of the search, so a topic does not count as a duplicate of
    // itself when it keeps its name.
    QCOMPARE(indexOfTopicName(topics, 201, QStringLiteral("Intervals")), -1);
    QCOMPARE(indexOfTopicName(topics, 0, QStringLiteral("Chords")), -1);
    QCOMPARE(indexOfTopic(topics, 201), 2);
    // Compares the shared pointers, so the very same object must be returned and not an equal
    // copy; an unknown number gives null.
    QCOMPARE(findTopic(topics, 205), topics.first());
    QVERIFY(!findTopic(topics, 999));
}

void TestTopic::sortedByNameIgnoringCase()
{
    TTopicList topics{topicOf(1, QStringLiteral("scales")), topicOf(2, QStringLiteral("Chords")),
                      topicOf(3, QStringLiteral("rhythm")), topicOf(4, QStringLiteral("Intervals"))};
    // Sorts the list in place; the topics themselves are not changed.
    sortTopicsByName(topics);
    QStringList names;
    // qAsConst keeps the range loop from detaching the implicitly shared list.
    for (const QSharedPointer<TTopic> &topic : qAsConst(topics))
        names << topic->topicName;
    QCOMPARE(names, QStringList({"Chords", "Intervals", "rhythm", "scales"}));
}

// As the Q_OBJECT class is defined in this source file, its moc output is included after it.
KORVEL_TEST_GUILESS_MAIN(TestTopic)
#include "tst_topic.moc"
