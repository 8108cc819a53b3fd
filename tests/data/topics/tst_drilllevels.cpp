/*
 * Runs a singing drill against a fresh copy of the seed database for each test and checks which
 * levels it loads, where it starts and what it writes back. Setup loads the topics, then the
 * syllabi that depend on them, then inserts a user and reads the default class; the drill factory
 * joins these to a new drill. Tests that need class levels, progress or altered level rows write
 * them by SQL before the drill is made, because the user and the levels are read at that point or
 * later. Results are checked on the drill itself and by reading the database again.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/sampledrill.h"
#include "support/samplelevel.h"
#include "support/databasescripts.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// A drill of the sample singing topic over the levels of the default
// syllabus on a copy of the seed, with a real class, user and syllabus read
// from it.
class TestDrillLevels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and around each data row, so no row
    // sees the database changes of another.
    void init();
    void cleanup();

    void readsSyllabusLevelsFromProgress_data();
    void readsSyllabusLevelsFromProgress();
    void singleLevelShowsRangeErrorFirst_data();
    void singleLevelShowsRangeErrorFirst();
    void showCorrectFeedbackIsWrittenForTheUser();
    void customLevelTakesTheUsersVoice();
    void savedLevelTakesTheOptionsOfAUsersCustomLevel_data();
    void savedLevelTakesTheOptionsOfAUsersCustomLevel();

private:
    std::unique_ptr<TDrill> newDrill();
    QSharedPointer<TUser> readUser(int userNum);
    QSharedPointer<TClass> readClass();
    void execOrFail(const QString &sql);

    // Copy of the process-wide settings as they were before init changed them; cleanup puts it
    // back.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeedDatabase> m_seed;
    QSharedPointer<TTopicManager> m_manager;
    TSyllabusList m_syllabi;
    // Read in init. A test that adds class levels has to read it again, or the drill works with
    // the earlier state.
    QSharedPointer<TClass> m_class;
    // Number of the user inserted by init, known only after the insert.
    int m_userNum = 0;
};

namespace {

const int singingTopicNum = 205;
const int defaultSyllabusNum = 15;
const int defaultClassNum = 1;

TTestGlobal<SampleTopic> scaleSinging(__FILE__, singingTopicNum, "V_SCASIN");

// The seeded levels of the topic in the default syllabus, in sequence.
const QList<int> singingLevels{20501, 20502, 20504, 20505, 20506, 20507, 20503, 20508};
// A level well into the sequence, and one before it.
const int modesLevel = 20503;
// Position 1 in the sequence, while modesLevel is at position 6 although its number is just one
// higher. Expected results that follow the sequence therefore differ from those that follow the
// numbers.
const int upAndDownLevel = 20502;
const int noSuchLevel = 20599;

QList<int> levelNumbers(const TLevelList &levels)
{
    QList<int> numbers;
    for (const TLevel *level : levels)
        numbers << level->levelDefNum;
    return numbers;
}

} // namespace

void TestDrillLevels::init()
{
    // The desktop application on a local file: levels come from that file.
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
    TProgramSettings::instance()->databaseCloud = false;
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QSqlDatabase database = m_seed->database();
    // One result object serves the whole setup; its text is shown when a step fails.
    TTaskResult result;
    // The manager must be loaded before the syllabi, which are read with it as an argument.
    m_manager = QSharedPointer<TTopicManager>::create();
    QVERIFY2(m_manager->load(result, database, 1, false), qPrintable(result.fullText()));
    m_syllabi.clear();
    QVERIFY2(m_syllabi.read(result, database, m_manager, false, TSyllabusList::AllSyllabi,
                            defaultSyllabusNum),
             qPrintable(result.fullText()));
    // newDrill dereferences the found syllabus without a check, so its presence is established
    // here.
    QVERIFY(m_syllabi.findSyllabus(defaultSyllabusNum));

    // The user is a real row because progress, the feedback choice and user levels are stored
    // under its number. insertNew fills in USER_NUM, which is why it is copied only afterwards.
    TUser user;
    user.LOGIN_NAME = QStringLiteral("student");
    QVERIFY2(user.insertNew(result, database), qPrintable(result.fullText()));
    m_userNum = user.USER_NUM;

    // readClass returns an object even when reading fails, so the number is compared as well.
    m_class = readClass();
    QCOMPARE(m_class->CLASS_NUM, defaultClassNum);
}

// What was read through the seed's database is released before the seed itself. The drills are
// locals of the tests and are gone by now. The settings come last, so the whole teardown still
// runs under the test's own settings.
void TestDrillLevels::cleanup()
{
    m_class.reset();
    m_syllabi.clear();
    m_manager.reset();
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// A failed check returns from this helper only: the test is marked as failed, but the calling
// function goes on with its next statement.
void TestDrillLevels::execOrFail(const QString &sql)
{
    const QString error = m_seed->exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Builds a new object from the database on each call, so it shows what is stored and not what a
// drill holds in memory. The progress is loaded only if the user row was read. A failure is logged
// as a warning and the object is returned as far as it was filled.
QSharedPointer<TUser> TestDrillLevels::readUser(int userNum)
{
    auto user = QSharedPointer<TUser>::create();
    user->USER_NUM = userNum;
    TTaskResult result;
    if (!TUserList::readOne(*user, TUserList::UserRows, result, m_seed->database())
        || !user->loadProgress(result, m_seed->database()))
        qWarning("%s", qPrintable(result.fullText()));
    return user;
}

// Reads the default class anew, so class levels inserted since the last call are included. As with
// readUser, a failure gives a warning and still returns an object.
QSharedPointer<TClass> TestDrillLevels::readClass()
{
    auto schoolClass = QSharedPointer<TClass>::create();
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    if (!schoolClass->readByNumber(result, query, defaultClassNum))
        qWarning("%s", qPrintable(result.fullText()));
    return schoolClass;
}

// The user is read at this moment, so progress rows must be in the database before the call. The
// class is the shared m_class and may have been replaced by the test. The result is null when the
// manager makes no drill for the topic, which the callers check.
std::unique_ptr<TDrill> TestDrillLevels::newDrill()
{
    std::unique_ptr<TDrill> drill(m_manager->createDrill(singingTopicNum, nullptr));
    if (drill) {
        drill->database = m_seed->database();
        drill->setUser(readUser(m_userNum));
        drill->setClass(m_class);
        drill->setSyllabus(*m_syllabi.findSyllabus(defaultSyllabusNum));
    }
    return drill;
}

void TestDrillLevels::readsSyllabusLevelsFromProgress_data()
{
    QTest::addColumn<int>("classLevel");
    QTest::addColumn<int>("progressLevel");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<int>("startIndex");

    QTest::newRow("no progress") << 0 << 0 << singingLevels << 0;
    // The expected positions are looked up in the sequence, so the rows below stay right if
    // singingLevels changes.
    const int modes = singingLevels.indexOf(modesLevel);
    const int upAndDown = singingLevels.indexOf(upAndDownLevel);
    QTest::newRow("progress") << 0 << modesLevel << singingLevels << modes;
    // The class's least level cuts off what comes before it. With 20502 at index 1, seven levels
    // remain, and progress at 20503 moves from index 6 to 6 - 1 = 5.
    QTest::newRow("class least level") << upAndDownLevel << modesLevel
                                       << singingLevels.mid(upAndDown) << modes - upAndDown;
    // The cut at index 6 leaves 20503 and 20508. The user's progress lies before the cut, so the
    // drill starts at the first level that is left.
    QTest::newRow("progress below the least level") << modesLevel << upAndDownLevel
                                                    << singingLevels.mid(modes) << 0;
}

void TestDrillLevels::readsSyllabusLevelsFromProgress()
{
    QFETCH(int, classLevel);
    QFETCH(int, progressLevel);
    QFETCH(QList<int>, levels);
    QFETCH(int, startIndex);

    // Zero means that the class sets no least level and no row is inserted. Otherwise the class is
    // read again, since the object from init was filled before this row existed.
    if (classLevel) {
        execOrFail(QStringLiteral("INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, "
                                  "LEVEL_DEF_NUM) VALUES (%1, %2, %3, %4)")
                       .arg(defaultClassNum)
                       .arg(singingTopicNum)
                       .arg(defaultSyllabusNum)
                       .arg(classLevel));
        m_class = readClass();
    }
    if (progressLevel)
        execOrFail(QStringLiteral("INSERT INTO G_PROGRESS (USER_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                                  "LEVEL_DEF_NUM) VALUES (%1, %2, %3, %4)")
                       .arg(m_userNum)
                       .arg(defaultSyllabusNum)
                       .arg(singingTopicNum)
                       .arg(progressLevel));
    // Created after both inserts so that the user's progress is found when newDrill reads the
    // user.
    const std::unique_ptr<TDrill> drill = newDrill();
    QVERIFY(qobject_cast<SampleDrill *>(drill.get()));

    // Fills the drill's list of levels and returns the index to start from. It does not move the
    // drill there.
    const int start = drill->loadSyllabusLevels(*m_syllabi.findSyllabus(defaultSyllabusNum));
    QCOMPARE(levelNumbers(drill->levels), levels);
    QCOMPARE(start, startIndex);

    TTaskResult result;
    QVERIFY2(drill->readTopicLevel(result, m_seed->database()), qPrintable(result.fullText()));
    QCOMPARE(drill->topicLevels.count(), levels.count());
    // Reading the topic levels leaves the drill on its first level, whatever the start index was.
    // The test then moves it with setCurrentLevel, which takes a level number and not an index.
    QCOMPARE(drill->currentLevel, 0);
    drill->setCurrentLevel(drill->levels.at(start)->levelDefNum);
    QCOMPARE(drill->currentLevel, start);
    QCOMPARE(drill->currentTopicLevel()->levelDefNum, levels.at(startIndex));
    // A number none of the levels has leaves the current level as it was.
    QVERIFY(drill->hasLevel(levels.at(startIndex)));
    QVERIFY(!drill->hasLevel(noSuchLevel));
    drill->setCurrentLevel(noSuchLevel);
    QCOMPARE(drill->currentLevel, start);

    // Every level came out of the same batch, as a sample level of the topic.
    const auto *first = qobject_cast<SampleLevel *>(drill->topicLevels.first());
    QVERIFY(first && first->readFrom);
    for (TTopicLevel *level : drill->topicLevels) {
        const auto *sample = qobject_cast<SampleLevel *>(level);
        QVERIFY(sample);
        QCOMPARE(sample->readFrom, first->readFrom);
        QCOMPARE(sample->topicNum, singingTopicNum);
        QVERIFY2(sample->errorText().isEmpty(), qPrintable(sample->errorText()));
    }
}

void TestDrillLevels::singleLevelShowsRangeErrorFirst_data()
{
    QTest::addColumn<QString>("rangeStart");
    QTest::addColumn<QString>("rangeFinish");
    QTest::addColumn<QString>("text");

    // The values are pasted into the SQL text, so notes carry their own quotes and NULL stands
    // bare. This row has two errors, a bad start and no top; the text for the start is the one
    // expected.
    QTest::newRow("bad start, no top") << "'Z9'" << "NULL" << "Z9 is not a note.";
    QTest::newRow("good start, no top") << "'N60'" << "NULL" << "The range has no top note.";
    QTest::newRow("bad top") << "'N60'" << "'X'" << "X is not a note.";
    QTest::newRow("valid") << "'N60'" << "'N72'" << QString();
}

// The level is set even when its range is faulty: the error text is returned, yet the drill holds
// level 20501 as its current level in each row.
void TestDrillLevels::singleLevelShowsRangeErrorFirst()
{
    QFETCH(QString, rangeStart);
    QFETCH(QString, rangeFinish);
    QFETCH(QString, text);

    // The row is altered before the level and the drill read it, so the drill meets the range as
    // stored data.
    execOrFail(QStringLiteral("UPDATE V_SCASIN SET RANGE = 'C', RANGE_START = %1, "
                              "RANGE_FINISH = %2 WHERE LEVEL_DEF_NUM = 20501")
                   .arg(rangeStart, rangeFinish));
    TLevel level;
    TTaskResult result;
    QVERIFY2(level.read(result, m_seed->database(), 20501, false), qPrintable(result.fullText()));
    const std::unique_ptr<TDrill> drill = newDrill();
    QVERIFY(drill);
    QCOMPARE(drill->setSingleLevel(m_seed->database(), &level), text);
    QCOMPARE(levelNumbers(drill->levels), QList<int>{20501});
    QCOMPARE(drill->currentLevel, 0);
}

void TestDrillLevels::showCorrectFeedbackIsWrittenForTheUser()
{
    const std::unique_ptr<TDrill> drill = newDrill();
    QVERIFY(drill);
    QVERIFY(drill->showCorrectFeedback());
    drill->setShowCorrectFeedback(false);
    QVERIFY(!drill->showCorrectFeedback());
    // The setter must change the stored user too. A newly read user shows that, since it shares
    // nothing with the drill's own user object.
    QVERIFY(!readUser(m_userNum)->SHOW_CORRECT_FEEDBACK);
    drill->setShowCorrectFeedback(true);
    QVERIFY(readUser(m_userNum)->SHOW_CORRECT_FEEDBACK);
}

// The read levels give way to the topic's custom level, fixed and not
// owned, in the voice of the user of the moment.
void TestDrillLevels::customLevelTakesTheUsersVoice()
{
    const std::unique_ptr<TDrill> drill = newDrill();
    QVERIFY(drill);
    drill->loadSyllabusLevels(*m_syllabi.findSyllabus(defaultSyllabusNum));
    TTaskResult result;
    QVERIFY2(drill->readTopicLevel(result, m_seed->database()), qPrintable(result.fullText()));
    // Moving on from the first level means that useCustomLevel has to bring the current position
    // back into a list of one.
    drill->levelUp();

    // The voice is changed on the drill's user in memory only. The second pass shows that each
    // call takes the range anew instead of keeping that of the first voice.
    for (const int voice : {int(TUser::Bass), int(TUser::Tenor)}) {
        drill->user->VOICETYPE = voice;
        drill->useCustomLevel();
        QCOMPARE(drill->topicLevels.count(), 1);
        QCOMPARE(drill->currentTopicLevel(), scaleSinging->customLevel());
        // The custom level belongs to the topic object, which outlives the drill; a list that
        // owned it would delete it.
        QVERIFY(!drill->topicLevels.owns());
        QVERIFY(drill->fixedLevel);
        QVERIFY(!drill->canLevelUp());
        const TPitchRange &range = drill->currentTopicLevel()->startNoteRange.range;
        QCOMPARE(range.rangeType, int(TPitchRange::Vocal));
        QCOMPARE(range.bottom, drill->user->voiceRange().bottom);
        QCOMPARE(range.top, drill->user->voiceRange().top);
    }
}

void TestDrillLevels::savedLevelTakesTheOptionsOfAUsersCustomLevel_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("usersLevel");
    QTest::addColumn<bool>("optionsWritten");

    QTest::newRow("syllabus level") << false << false << false;
    QTest::newRow("user's level") << false << true << false;
    QTest::newRow("custom syllabus level") << true << false << false;
    QTest::newRow("user's custom level") << true << true << true;
}

// The level's changes are saved in every case; the drill's options go with
// them only for a user's own level run as a custom level.
void TestDrillLevels::savedLevelTakesTheOptionsOfAUsersCustomLevel()
{
    QFETCH(bool, custom);
    QFETCH(bool, usersLevel);
    QFETCH(bool, optionsWritten);

    // No seeded options use this instrument, as the count of 0 confirms. A count of 1 after saving
    // can therefore come only from the options written by this drill.
    const int unusedInstrument = 117;
    const QString optionsWithInstrument =
        QStringLiteral("SELECT COUNT(*) FROM G_DRILL_OPTIONS WHERE INSTRUMENT_NUMBER = %1")
            .arg(unusedInstrument);
    QCOMPARE(queryColumn(m_seed->database(), optionsWithInstrument), QStringList{"0"});

    TLevel level;
    TTaskResult result;
    QVERIFY2(level.read(result, m_seed->database(), singingLevels.first(), false),
             qPrintable(result.fullText()));
    // User number 0 marks a level that belongs to no user.
    level.userNum = usersLevel ? m_userNum : 0;
    const std::unique_ptr<TDrill> drill = newDrill();
    QVERIFY(drill);
    QCOMPARE(drill->setSingleLevel(m_seed->database(), &level), QString());
    // As a custom level leaves the drill.
    drill->fixedLevel = custom;
    // A single question replaces the level's list, so the stored list must be exactly 11
    // afterwards in each of the four cases.
    drill->currentTopicLevel()->questionNums = {11};
    drill->options.instrument = unusedInstrument;
    // The options are changed through a plain field, so the flag that asks for their row to be
    // written is set by hand.
    drill->options.rowModified = true;

    QVERIFY2(drill->saveLevel(result, m_seed->database()), qPrintable(result.fullText()));
    QCOMPARE(queryColumn(m_seed->database(),
                         QStringLiteral("SELECT QUESTION_NUM FROM L_CONTENT_QUESTION "
                                        "WHERE LEVEL_DEF_NUM = %1")
                             .arg(singingLevels.first())),
             QStringList{"11"});
    QCOMPARE(queryColumn(m_seed->database(), optionsWithInstrument),
             QStringList{optionsWritten ? "1" : "0"});
    // The flag is cleared by writing. Options that were not written keep it, so the change still
    // counts as unsaved.
    QCOMPARE(drill->options.rowModified, !optionsWritten);
}

KORVEL_TEST_MAIN(TestDrillLevels)
#include "tst_drilllevels.moc"
