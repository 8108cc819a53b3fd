/*
 * Measures how long practised answers take to store, first through a practice runner on a local
 * seed copy, then over a student's connection to a test school. Each test takes its case from the
 * "timed" column: PreviousStatements runs the loop around storeByPreviousStatements(), the other
 * values run the loop that stores through the practice journal. Both loops draw question numbers
 * from one counter, and the closing row count relies on those numbers being distinct. Samples are
 * collected by hand and reduced by median(), so setup and the waits between rounds stay out of the
 * figure.
 */
#include "core/base/applicationidentity.h"
#include "data/session/appsession.h"
#include "data/session/practicejournal.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclevel.h"
#include "drill/runners/practicerunner.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/sampletopic.h"
#include "support/temporaryhome.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

// The stores of practised levels on a seed copy, with the database and the
// practice journal on the disk of the temporary folder: rounds of a level
// of twenty answers, each stored as it is marked, and the level's end,
// which writes them to the database. A row gives the median over the
// rounds of one answer's store (which the student waits for before its
// feedback shows), of the level's end (what the student waits for there:
// the level's store goes on while the score shows), or of the whole level.
// Through the loopback cloud service, as the student, the level's end is
// timed on its own and with the wait for its store. Beside each store, the
// same answers stored by the statements the store ran before it wrote each
// table's rows in one statement (a select and a merge a day's row, an
// update or insert a question), the reference it is measured against.
class BenchPracticeResults : public QObject
{
    Q_OBJECT

    TemporaryHome m_home;

private slots:
    void writeResults_data();
    void writeResults();
    void levelEndThroughTheService_data();
    void levelEndThroughTheService();
};

namespace {
SampleTopic benchTopic(201, "V_INTCOM");
constexpr int answersALevel = 20;
constexpr int rounds = 15;
constexpr int firstQuestionNum = 5001;
// The seeded interval comparison level the service's answers go to.
constexpr int syllabusNum = 15;
constexpr int firstLevel = 20101;
constexpr int answerMsecs = 3000;
// OneAnswer and WholeLevel report from sample lists of their own, while the other three share the
// list of level ends. LevelStored differs from LevelEnd only in calling finish() before the clock
// is read.
enum Timed { OneAnswer, LevelEnd, WholeLevel, LevelStored, PreviousStatements };

// A level's answers stored as the store did before, statement by statement.
bool storeByPreviousStatements(QSqlDatabase database, int userNum, int levelDefNum,
                               const QDate &day, const QList<int> &questionNums)
{
    // Copies of a QSqlDatabase share one connection, so this transaction covers the statements run
    // through the query below, and the caller must not have one open already.
    if (!database.transaction())
        return false;
    QSqlQuery query(database);
    // The flag carries the first failure forward: once it is false, the && skips the remaining
    // prepares and executions and the function ends in the rollback. The selected row is not read,
    // so the select adds only its running time.
    bool done = query.prepare(QStringLiteral(
                    "select PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                    "COMPLEX_INCORRECT, TIME_SPENT_MSECS from V_STATS where LEVEL_DEF_NUM = :L "
                    "and USER_NUM = :U and STATS_DATE = :D"));
    query.bindValue(QStringLiteral(":L"), levelDefNum);
    query.bindValue(QStringLiteral(":U"), userNum);
    query.bindValue(QStringLiteral(":D"), day);
    done = done && query.exec();
    // The single row of RDB$DATABASE carries the bound values into the merge, with casts because a
    // bare parameter in a select list has no type. The first store of a day inserts the row and
    // later ones add to it, so two rounds on a new day leave PRAC_ATTEMPTED at 40. The summed time
    // is held at 2147483647, the largest 32-bit integer.
    done = done
        && query.prepare(QStringLiteral(
            "merge into V_STATS s using (select cast(:L as integer) as LEVEL_DEF_NUM, cast(:U "
            "as integer) as USER_NUM, cast(:D as date) as STATS_DATE, cast(:A as integer) as "
            "PRAC_ATTEMPTED, cast(:T as integer) as TIME_SPENT_MSECS from RDB$DATABASE) n on "
            "s.LEVEL_DEF_NUM = n.LEVEL_DEF_NUM and s.USER_NUM = n.USER_NUM and s.STATS_DATE = "
            "n.STATS_DATE when matched then update set PRAC_ATTEMPTED = "
            "coalesce(s.PRAC_ATTEMPTED, 0) + n.PRAC_ATTEMPTED, TIME_SPENT_MSECS = "
            "minvalue(coalesce(s.TIME_SPENT_MSECS, 0) + n.TIME_SPENT_MSECS, 2147483647) when "
            "not matched then insert (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
            "TIME_SPENT_MSECS) values (n.LEVEL_DEF_NUM, n.USER_NUM, n.STATS_DATE, "
            "n.PRAC_ATTEMPTED, n.TIME_SPENT_MSECS)"));
    query.bindValue(QStringLiteral(":L"), levelDefNum);
    query.bindValue(QStringLiteral(":U"), userNum);
    query.bindValue(QStringLiteral(":D"), day);
    query.bindValue(QStringLiteral(":A"), int(questionNums.size()));
    // Twenty questions at 3000 ms each add 60000 ms to the day's time.
    query.bindValue(QStringLiteral(":T"), int(questionNums.size()) * answerMsecs);
    done = done && query.exec();
    // Prepared once, then executed for each question with newly bound values. The matching columns
    // keep one row per level, user, day and question, so a repeated question number would not add
    // a row.
    done = done
        && query.prepare(QStringLiteral(
            "update or insert into V_STATS_QUESTION (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
            "QUESTION_NUM) values (:L, :U, :D, :Q) matching (LEVEL_DEF_NUM, USER_NUM, "
            "STATS_DATE, QUESTION_NUM)"));
    for (int questionNum : questionNums) {
        query.bindValue(QStringLiteral(":L"), levelDefNum);
        query.bindValue(QStringLiteral(":U"), userNum);
        query.bindValue(QStringLiteral(":D"), day);
        query.bindValue(QStringLiteral(":Q"), questionNum);
        done = done && query.exec();
    }
    // A commit that fails falls through to the rollback as well, so false means the whole level
    // was given up.
    if (done && database.commit())
        return true;
    database.rollback();
    return false;
}

// Takes the list by value, so sorting leaves the caller's samples in order. An even count gives
// the upper of the two middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and index 2 gives 3. Fifteen
// rounds give the eighth smallest, and an empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}
} // namespace

void BenchPracticeResults::writeResults_data()
{
    QTest::addColumn<int>("timed");
    QTest::newRow("one answer") << int(OneAnswer);
    QTest::newRow("the level's end") << int(LevelEnd);
    QTest::newRow("twenty answers and the level's end") << int(WholeLevel);
    QTest::newRow("the level's end and its store") << int(LevelStored);
    QTest::newRow("the previous statements of a level's store") << int(PreviousStatements);
}

// Opens a level through the runner and its level chooser, then adds answers straight to the level
// and the drill instead of playing questions.
void BenchPracticeResults::writeResults()
{
    QFETCH(int, timed);
    // A fixed start keeps the answers on one statistics day: 300 answers, 3 seconds apart, move
    // the clock only from 09:00 to 09:15.
    TRunnerClock::setTime(QDateTime(QDate(2027, 2, 1), QTime(9, 0), Qt::LocalTime));
    CourseRunnerFixture fixture(benchTopic);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    TAppSession &session = fixture.drillFixture.session;
    TTaskResult result;
    QVERIFY2(fixture.syllabi->reload(result, session.database(), session.topicManager(), false),
             qPrintable(result.fullText()));
    TPractiseRunner runner(&fixture.drillFixture.session, nullptr, &fixture.drillFixture.anchor,
                           nullptr, &fixture.toolBar);
    TMessageBoxRecorder boxes;
    QVERIFY(runner.start(0, benchTopic.topicNum));
    QTest::mouseClick(runner.levelChooser()->startButton(), Qt::LeftButton);
    // The drill and its current level are fetched below only once the form is up.
    QVERIFY(QTest::qWaitFor([&fixture] { return fixture.form() && fixture.form()->isVisible(); }));

    TDrill *drill = runner.drill();
    TTopicLevel *level = drill->currentTopicLevel();
    QVERIFY(level);
    int nextQuestionNum = firstQuestionNum;
    QList<double> answers;
    QList<double> ends;
    QList<double> levels;
    QElapsedTimer clock;
    // The answers are added in memory, next to nothing beside the stores.
    for (int round = 0; timed == PreviousStatements && round < rounds; ++round) {
        QList<int> questionNums;
        for (int i = 0; i < answersALevel; ++i)
            questionNums << nextQuestionNum++;
        // Started after the list is built, so only the database work is timed.
        clock.start();
        QVERIFY(storeByPreviousStatements(session.database(), session.currentUser()->USER_NUM,
                                          level->levelDefNum,
                                          TRunnerClock::now().date(), questionNums));
        ends << clock.nsecsElapsed();
    }
    // The conditions of the two loops exclude each other on the timed value, so a data row runs
    // just one of them.
    for (int round = 0; timed != PreviousStatements && round < rounds; ++round) {
        double levelNsecs = 0;
        for (int i = 0; i < answersALevel; ++i) {
            // A new number for each answer, running on across rounds from 5001 to 5300, so that
            // each answer accounts for a question row of its own.
            level->usedQuestionNums << nextQuestionNum++;
            drill->score.attempted += 1;
            // Odd passes count as correct, which gives 10 of the 20 answers of a round.
            drill->score.correct += i % 2;
            TRunnerClock::advance(3000);
            // The changes in memory and the step of the runner clock come before this, so the
            // sample holds recordResults() alone.
            clock.start();
            QVERIFY2(runner.recordResults(), qPrintable(runner.taskResult.fullText()));
            answers << clock.nsecsElapsed();
            levelNsecs += answers.last();
        }
        clock.start();
        QVERIFY2(runner.writeResults(), qPrintable(runner.taskResult.fullText()));
        // Only here does the wait for the store fall inside the timed span; the finish() after the
        // samples are taken keeps one round's store from running into the next.
        if (timed == LevelStored)
            session.practiceResults()->finish();
        ends << clock.nsecsElapsed();
        // The whole level is the sum of its twenty answer samples and its end, without the work
        // done between them.
        levels << levelNsecs + ends.last();
        // The student reads the level's score while its store ends.
        session.practiceResults()->finish();
    }
    // The figure is handed over directly because QBENCHMARK would time the untimed steps of each
    // round too. LevelEnd, LevelStored and PreviousStatements all report from the same list.
    QTest::setBenchmarkResult(median(timed == OneAnswer ? answers
                                     : timed == WholeLevel ? levels
                                                           : ends),
                              QTest::WalltimeNanoseconds);
    // Fifteen rounds of twenty answers must leave 300 rows. Fewer would mean that a timed store
    // had not written all its answers.
    QCOMPARE(fixture.rows(QStringLiteral("select count(*) from G_STATS_QUESTION")),
             QStringList{QString::number(nextQuestionNum - firstQuestionNum)});
    TRunnerClock::useSystemClock();
}

// There is no row for a single answer, since appending to the journal is not timed in this test.
void BenchPracticeResults::levelEndThroughTheService_data()
{
    QTest::addColumn<int>("timed");
    QTest::newRow("the level's end") << int(LevelEnd);
    QTest::newRow("the level's end and its store") << int(LevelStored);
    QTest::newRow("the previous statements of a level's store") << int(PreviousStatements);
}

void BenchPracticeResults::levelEndThroughTheService()
{
    QFETCH(int, timed);
    RoleSchool school;
    QVERIFY2(school.start(), qPrintable(school.errorText()));
    const QString connection = QStringLiteral("benchPracticeCloud");
    QList<double> ends;
    {
        // The session and the copies of its database live in this inner block, so they are gone
        // before the connection is removed by name.
        TAppSession session(false);
        QSqlDatabase &database = session.database();
        QVERIFY2(openStudentConnection(database, school, connection), qPrintable(database.lastError().text()));
        // A copy on the same connection, which the journal, the writer and the earlier statements
        // all use.
        const QSqlDatabase main = database;
        const auto student = QSharedPointer<TUser>::create();
        student->USER_NUM = school.student.userNum;
        const TPracticeJournal journal(main, student->USER_NUM);
        TPracticeResultsWriter *writer = session.practiceResults();
        TTaskResult result;
        int nextQuestionNum = firstQuestionNum;
        QDateTime answeredAt(QDate(2027, 2, 1), QTime(9, 0), Qt::LocalTime);
        QElapsedTimer clock;
        for (int round = 0; timed == PreviousStatements && round < rounds; ++round) {
            QList<int> questionNums;
            for (int i = 0; i < answersALevel; ++i)
                questionNums << nextQuestionNum++;
            clock.start();
            QVERIFY(storeByPreviousStatements(main, student->USER_NUM, firstLevel,
                                              answeredAt.date(), questionNums));
            ends << clock.nsecsElapsed();
        }
        for (int round = 0; timed != PreviousStatements && round < rounds; ++round) {
            for (int i = 0; i < answersALevel; ++i) {
                TPracticeJournal::Entry answer;
                answer.userNum = student->USER_NUM;
                answer.levelDefNum = firstLevel;
                answer.syllabusNum = syllabusNum;
                answer.topicNum = benchTopic.topicNum;
                // The day is read before the time moves on. As in the local test, 300 answers of 3
                // seconds end at 09:15 of the same day.
                answer.statsDate = answeredAt.date();
                answer.score.attempted = 1;
                answer.score.correct = i % 2;
                answer.elapsedMsecs = answerMsecs;
                answeredAt = answeredAt.addMSecs(answerMsecs);
                answer.answeredAt = answeredAt;
                answer.questionNums << nextQuestionNum++;
                QVERIFY2(journal.append(result, answer), qPrintable(result.fullText()));
            }
            // The twenty journal entries are already written, so the sample covers handing them to
            // the writer and, for LevelStored, the wait for it.
            clock.start();
            QVERIFY2(writer->store(result, main, student, journal), qPrintable(result.fullText()));
            if (timed == LevelStored)
                writer->finish();
            ends << clock.nsecsElapsed();
            // Ends the round's store before the next round appends to the same journal.
            writer->finish();
        }
        QSqlQuery count(session.database());
        QVERIFY(count.exec(QStringLiteral("select count(*) from V_STATS_QUESTION")));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), nextQuestionNum - firstQuestionNum);
        database.close();
    }
    // Qt expects no QSqlDatabase or QSqlQuery on a connection to remain when it is removed;
    // otherwise it warns and the leftover objects stop working.
    QSqlDatabase::removeDatabase(connection);
    // The school stops only after the student's connection is closed and removed.
    QVERIFY2(school.stop(), qPrintable(school.errorText()));
    QTest::setBenchmarkResult(median(ends), QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchPracticeResults)
#include "bench_practiceresults.moc"
