/*
 * Follows practice answers from the journal file into the statistics, question and progress
 * tables. Entries are appended to a TPracticeJournal, and TPracticeJournalStore adds them up,
 * commits them and removes the file, either directly or on the thread of a TPracticeResultsWriter,
 * which first moves the journal aside to its storing() file. Tests break this path at a chosen
 * place, with a damaged line, a dropped view, a stopped service or a file that outlives its
 * commit, and then check that no answer is lost or counted twice. The threaded tests hold the
 * store with two semaphores to see the state in between.
 */
#include "cloud/cloudretryprompt.h"
#include "core/base/taskresult.h"
#include "data/session/practicejournal.h"
#include "data/session/appsession.h"
#include "data/session/practicedaystats.h"
#include "data/session/practicejournalstore.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "support/databasescripts.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include <unistd.h>

// The journal of practice answers not yet in the database: entries appended
// to a real file and read back, damaged lines refused alone, and the store
// of a journal into a seed copy in one transaction, once, or not at all,
// also when the journal outlived its commit, there and through the cloud
// service as the student; and the results writer's store on a thread of its
// own, held back by the test, waited for by the session's reads and end,
// also in the student's cloud session.
class TestPracticeJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void appendedEntriesReadBack();
    void damagedLineIsRefusedAlone_data();
    void damagedLineIsRefusedAlone();
    void answerAfterACutLineIsKept();
    void storeWritesEachEntryOnce();
    void failedStoreKeepsJournalAndUser();
    void levelOfManyRowsIsStoredWhole_data();
    void levelOfManyRowsIsStoredWhole();
    void journalKeptAfterItsCommitStoresOnce_data();
    void journalKeptAfterItsCommitStoresOnce();
    void journalKeptAfterItsCommitStoresOnceThroughTheService();
    void storeThroughTheServiceOnItsThread();
    void storeOnItsThreadIsWaitedFor_data();
    void storeOnItsThreadIsWaitedFor();
    void failedStoreOnItsThreadKeepsTheAnswers();
    void threadKeepsItsAttachmentUntilTheSessionCloses();

private:
    QList<TPracticeJournal::Entry> sampleEntries() const;

    // Belongs to the test object, so the cases share one data folder while init gives them a new
    // database. The journals lie below this folder, away from the real data of whoever runs the
    // tests.
    TemporaryHome m_home;
    SeedDatabase *m_seed = nullptr;
};

namespace {
constexpr int pupilNum = 1000001;
// Levels of interval comparison in the Standard Syllabus.
constexpr int syllabusNum = 15;
constexpr int topicNum = 201;
constexpr int firstLevel = 20101;
constexpr int secondLevel = 20102;
// The store's thread reaching the test's hook, under the sanitizers.
constexpr int storeStartTimeoutMs = 60000;

// Reads the view and not the table, so the same text serves the embedded database and the
// student's connection to the service. It sorts by level alone, which fixes the order only while a
// level has rows of a single day; the test with many days brings its own query sorted by level and
// date.
const QString statsQuery = QStringLiteral(
    "select LEVEL_DEF_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, "
    "COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS from V_STATS order by 1");
const QString questionsQuery =
    QStringLiteral("select QUESTION_NUM from V_STATS_QUESTION order by 1");

// Derives the complex counts from the two plain ones, two for each answer: 2 attempted with 1
// correct gives 4 expected, 2 correct and 2 incorrect. The date is fixed, so entries of one level
// fall into one statistics row unless a test moves them. The second goes into a QTime and has to
// stay within 0 to 59, or answeredAt would be invalid.
TPracticeJournal::Entry entry(int levelDefNum, int attempted, int correct, qint64 elapsedMsecs,
                              int second, const QList<int> &questions, int userNum = pupilNum)
{
    TPracticeJournal::Entry made;
    made.userNum = userNum;
    made.levelDefNum = levelDefNum;
    made.syllabusNum = syllabusNum;
    made.topicNum = topicNum;
    made.statsDate = QDate(2027, 2, 1);
    made.score.attempted = attempted;
    made.score.correct = correct;
    made.score.complexExpected = attempted * 2;
    made.score.complexCorrect = correct * 2;
    made.score.complexIncorrect = (attempted - correct) * 2;
    made.elapsedMsecs = elapsedMsecs;
    made.answeredAt = QDateTime(made.statsDate, QTime(9, 0, second), Qt::LocalTime);
    made.questionNums = questions;
    return made;
}

// Stores the journal while a second name holds its file, as though the
// program ended between the commit and the file's removal, then gives the
// file its name back: false when the store failed or left the file.
bool storeKeepingJournal(TTaskResult &result, const QSqlDatabase &database, TUser &user,
                         const TPracticeJournal &journal)
{
    // Encoded to the bytes the file system uses, because link and rename are called directly and
    // take plain C strings, not a QString.
    const QByteArray path = QFile::encodeName(journal.path());
    const QByteArray kept = path + ".kept";
    // A hard link is a second name for the same file, not a copy. Lines appended to the journal
    // during the store are therefore there under the kept name too, and removing the journal's own
    // name leaves the contents alive. link refuses a name that exists, so a leftover kept file
    // makes the helper return false before anything is stored.
    if (::link(path.constData(), kept.constData()) != 0)
        return false;
    const bool stored = TPracticeJournalStore::store(result, database, user, journal);
    // Has to be asked before the rename below, which brings the journal's name back and would make
    // the file seem not removed.
    const bool removed = !journal.exists();
    // rename stands first in the condition so that it runs whatever the store returned; behind
    // stored or removed it would be skipped after a failure.
    return ::rename(kept.constData(), path.constData()) == 0 && stored && removed;
}
} // namespace

// Qt Test calls init before each test function and, where a function has data, before each of its
// rows. A view dropped or a row stored by one case is therefore gone for the next.
void TestPracticeJournal::init()
{
    m_seed = new SeedDatabase;
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values "
                                         "(%1, 'pupil')")
                              .arg(pupilNum)),
             QString());
}

void TestPracticeJournal::cleanup()
{
    delete m_seed;
    m_seed = nullptr;
}

// Together the entries make one statistics row: 2 attempted, 1 correct, 4 expected, 2 and 2, and
// 4000 + 3000 + 1500 = 8500 ms. The last entry has no counts and no time, so it adds no row, but
// it comes last and moves the pupil's progress to the second level. Tests rely on these sums and
// on the order, so a change here changes their expected strings.
QList<TPracticeJournal::Entry> TestPracticeJournal::sampleEntries() const
{
    // Two answers of the first level, the second asking a question again,
    // the level's end with its time alone, then the second level entered and
    // left without an answer.
    return {entry(firstLevel, 1, 1, 4000, 4, {501}), entry(firstLevel, 1, 0, 3000, 7, {502, 501}),
            entry(firstLevel, 0, 0, 1500, 9, {}), entry(secondLevel, 0, 0, 0, 12, {})};
}

void TestPracticeJournal::appendedEntriesReadBack()
{
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    // In the user's data folder, by database and user.
    QVERIFY2(journal.path().startsWith(m_home.dataHome() + QLatin1Char('/')),
             qPrintable(journal.path()));
    QVERIFY(journal.path() != TPracticeJournal(m_seed->database(), pupilNum + 1).path());

    TTaskResult result;
    TPracticeJournal::Contents read;
    // A value no read can count to, so the zero checked below shows that read sets the field even
    // where there is no file. A missing journal is read as an empty one, with success.
    read.refused = -1;
    QVERIFY(!journal.exists());
    QVERIFY(journal.read(result, read));
    QVERIFY(read.entries.isEmpty() && read.commits.isEmpty());
    QCOMPARE(read.refused, 0);

    const QList<TPracticeJournal::Entry> written = sampleEntries();
    for (const TPracticeJournal::Entry &each : written.mid(0, 2))
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    // The commit is appended between the second and third entries, and entriesBefore has to match
    // that place. Reading must give it back in its own list and leave the four entries in order,
    // as if it were not between them. Its first row holds the time of the two entries before it,
    // 4000 + 3000 = 7000 ms.
    TPracticeJournal::Commit commit;
    commit.userNum = pupilNum;
    commit.entriesBefore = 2;
    commit.rows << TPracticeJournal::RowTotals{firstLevel, QDate(2027, 2, 1), {}, 7000};
    commit.rows.last().score.attempted = 2;
    commit.rows << TPracticeJournal::RowTotals{secondLevel, QDate(2027, 2, 2), {}, 0};
    QVERIFY2(journal.append(result, commit), qPrintable(result.fullText()));
    for (const TPracticeJournal::Entry &each : written.mid(2))
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    QVERIFY(journal.read(result, read));
    QCOMPARE(read.refused, 0);
    QVERIFY(read.entries == written);
    QCOMPARE(read.commits.size(), 1);
    QVERIFY(read.commits.first() == commit);
    // The answers are the user's alone.
    QCOMPARE(QFileInfo(journal.path()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());

    QVERIFY2(journal.remove(result), qPrintable(result.fullText()));
    QVERIFY(!journal.exists());
}

void TestPracticeJournal::damagedLineIsRefusedAlone_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");

    // Each changes the second line only.
    QTest::newRow("cut short") << QByteArray(" 502,501 ") << QByteArray(" 502,");
    // The line keeps its length and its fields, and 7 is as good a number as 1, so splitting the
    // line and reading its numbers is not enough to notice this damage.
    QTest::newRow("a count changed") << QByteArray("P1 1000001 20101 15 201 2027-02-01 1 0")
                                     << QByteArray("P1 1000001 20101 15 201 2027-02-01 7 0");
    // An encoded entry ends with its line break. With a space in its place, the second and third
    // entries become one long line, which is refused as one and costs both answers.
    QTest::newRow("joined to the next line") << QByteArray("\n") << QByteArray(" ");
}

void TestPracticeJournal::damagedLineIsRefusedAlone()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const QList<TPracticeJournal::Entry> written = sampleEntries();
    QByteArrayList lines;
    for (const TPracticeJournal::Entry &each : written)
        lines << TPracticeJournal::encode(each);
    const int at = lines[1].indexOf(from);
    // Without this check, a change of the line format could leave the text to be damaged unfound,
    // and the case would no longer test the damage it is named after.
    QVERIFY(at >= 0);
    lines[1].replace(at, from.size(), to);
    QByteArray bytes = lines.join();
    // A line a kill cut short at the end, and a line of another kind.
    bytes += TPracticeJournal::encode(written[0]).left(30);

    const TPracticeJournal::Contents contents = TPracticeJournal::decode(bytes);
    const QList<TPracticeJournal::Entry> &read = contents.entries;
    const bool joined = from == "\n";
    // The altered line is one and the cut tail is the other. The joined case gives 2 as well,
    // since its two entries are now a single line.
    QCOMPARE(contents.refused, 2);
    QList<TPracticeJournal::Entry> expected = written;
    expected.removeAt(1);
    // Joined, the second line takes the third with it.
    if (joined)
        expected.removeAt(1);
    QVERIFY(read == expected);
}

// The cut line has no line break at its end, so the next append has to begin a line of its own. If
// it simply went on writing, the new answer would be glued to the damaged bytes and refused with
// them. One refused line and two whole entries show that the new answer was kept apart.
void TestPracticeJournal::answerAfterACutLineIsKept()
{
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    const QList<TPracticeJournal::Entry> written = sampleEntries();
    TTaskResult result;
    QVERIFY2(journal.append(result, written[0]), qPrintable(result.fullText()));
    {
        // A write the power loss cut short.
        QFile file(journal.path());
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(TPracticeJournal::encode(written[1]).left(30)) == 30);
    }
    // The block above has closed the file by now, so its 30 bytes are written out before the
    // journal appends behind them.
    QVERIFY2(journal.append(result, written[2]), qPrintable(result.fullText()));
    TPracticeJournal::Contents read;
    QVERIFY(journal.read(result, read));
    QCOMPARE(read.refused, 1);
    QVERIFY(read.entries == (QList<TPracticeJournal::Entry>{written[0], written[2]}));
}

void TestPracticeJournal::storeWritesEachEntryOnce()
{
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    TTaskResult result;
    for (const TPracticeJournal::Entry &each : sampleEntries())
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    TUser user;
    user.USER_NUM = pupilNum;
    // A journal of another user's answers is not this one's.
    TPracticeJournal::Entry foreign = entry(secondLevel, 5, 5, 100, 20, {});
    foreign.userNum = pupilNum + 1;
    QVERIFY(journal.append(result, foreign));

    const QString stats = QStringLiteral(
        "select LEVEL_DEF_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, "
        "COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS from G_STATS order by 1");
    // The sums of the sample entries of the first level. The second level was entered without an
    // answer and has no row here, though it shows in the progress.
    const QStringList storedStats{"20101|2027-02-01|2|1|4|2|2|8500"};
    const QString questions = QStringLiteral("select QUESTION_NUM from G_STATS_QUESTION order by 1");
    const QString progress = QStringLiteral(
        "select USER_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_DEF_NUM from G_PROGRESS");
    const QString firstResult =
        QStringLiteral("select FIRST_RESULT_TIME from G_USER where USER_NUM = %1").arg(pupilNum);
    // The earliest of the sample answers, at second 4. Both the G_USER row and the user in memory
    // must hold this time, and it must still stand after the second turn of the loop.
    const QDateTime firstAnswer = entry(firstLevel, 1, 1, 0, 4, {}).answeredAt;
    for (int store = 0; store < 2; ++store) {
        // The second store finds nothing left to write.
        QVERIFY2(TPracticeJournalStore::store(result, m_seed->database(), user, journal),
                 qPrintable(result.fullText()));
        QVERIFY(!journal.exists());
        QCOMPARE(queryRows(m_seed->database(), stats), storedStats);
        // Question 501 occurs in two entries of the same level and day and is still stored as one
        // row.
        QCOMPARE(queryColumn(m_seed->database(), questions), QStringList({"501", "502"}));
        QCOMPARE(queryRows(m_seed->database(), progress),
                 QStringList{QStringLiteral("%1|15|201|%2").arg(pupilNum).arg(secondLevel)});
        QSqlQuery stored(m_seed->database());
        QVERIFY(stored.exec(firstResult) && stored.next());
        QCOMPARE(stored.value(0).toDateTime(), firstAnswer);
        QCOMPARE(user.FIRST_RESULT_TIME, firstAnswer);
        QCOMPARE(user.progressLevel(syllabusNum, topicNum), secondLevel);
    }
}

void TestPracticeJournal::levelOfManyRowsIsStoredWhole_data()
{
    QTest::addColumn<bool>("throughTheService");
    QTest::newRow("embedded") << false;
    QTest::newRow("through the service as the student") << true;
}

// More questions than one statement holds, on two days and levels, added to
// a row stored before: every row written, each count added once.
void TestPracticeJournal::levelOfManyRowsIsStoredWhole()
{
    QFETCH(bool, throughTheService);
    RoleSchool school;
    const QString connection = QStringLiteral("practiceJournalManyRows");
    QSqlDatabase cloud;
    if (throughTheService) {
        QVERIFY2(school.start(), qPrintable(school.errorText()));
        QVERIFY2(openStudentConnection(cloud, school, connection),
                 qPrintable(cloud.lastError().text()));
    }
    {
        const QSqlDatabase database = throughTheService ? cloud : m_seed->database();
        const int userNum = throughTheService ? school.student.userNum : pupilNum;
        const TPracticeJournal journal(database, userNum);
        TTaskResult result;
        TUser user;
        user.USER_NUM = userNum;
        QVERIFY(journal.append(result, entry(firstLevel, 1, 1, 4000, 1, {1000}, userNum)));
        QVERIFY2(TPracticeJournalStore::store(result, database, user, journal),
                 qPrintable(result.fullText()));

        // The first level's questions fill more than a statement; the
        // second level's answers, a day each, more keys than a statement.
        const int firstDayAnswers = TPracticeDayStats::questionsAStatement + 50;
        // The entries added in the loop below lie on a day each, so this many keys go beyond what
        // one statement takes and the store has to split them. The 14 more make the last statement
        // a partly filled one.
        const int laterDays = TPracticeDayStats::rowsAStatement + 14;
        for (int i = 0; i < firstDayAnswers; ++i)
            QVERIFY(journal.append(result,
                                   entry(firstLevel, 1, i % 2, 1000, i % 60, {1000 + i}, userNum)));
        // These literals hold for 150 answers on the first day, so they depend on
        // questionsAStatement being 100 and have to be worked out again if it changes. Odd values
        // of i are correct: 75, with the earlier answer 76. That gives 302 expected, 152 correct
        // and 150 incorrect, and 4000 + 150 * 1000 = 154000 ms. Question 1000 was stored before
        // and is asked again, so 150 different questions remain, 1000 to 1149.
        QStringList stats{"20101|2027-02-01|151|76|302|152|150|154000"};
        QStringList questions{"20101|2027-02-01|150|1000|1149"};
        for (int i = 0; i < laterDays; ++i) {
            TPracticeJournal::Entry next =
                entry(secondLevel, 1, i % 2, 500, i % 60, {2000 + i}, userNum);
            // Both dates move together, to keep the answer's time on the day it is counted for.
            // The first of these entries falls on 2 February, so none of them joins the first
            // level's day.
            next.statsDate = next.statsDate.addDays(1 + i);
            next.answeredAt = next.answeredAt.addDays(1 + i);
            QVERIFY(journal.append(result, next));
            const QString day = next.statsDate.toString(Qt::ISODate);
            // Worked out from the same i as the entry: an even i is a wrong answer and ends in
            // 1|0|2|0|2|500, an odd one is right and ends in 1|1|2|2|0|500. The rows are added by
            // rising date, the order in which the query returns them.
            stats << QStringLiteral("20102|%1|1|%2|2|%3|%4|500")
                         .arg(day)
                         .arg(i % 2)
                         .arg(2 * (i % 2))
                         .arg(2 * (1 - i % 2));
            questions << QStringLiteral("20102|%1|1|%2|%2").arg(day).arg(2000 + i);
        }
        QVERIFY2(TPracticeJournalStore::store(result, database, user, journal),
                 qPrintable(result.fullText()));
        QVERIFY(!journal.exists());
        // 1 + 150 answers, 76 correct, 4 s and 150 s on the first day.
        QCOMPARE(queryRows(database,
                           QStringLiteral("select LEVEL_DEF_NUM, STATS_DATE, PRAC_ATTEMPTED, "
                                          "PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                                          "COMPLEX_INCORRECT, TIME_SPENT_MSECS from V_STATS "
                                          "order by 1, 2")),
                 stats);
        QCOMPARE(queryRows(database,
                           QStringLiteral("select LEVEL_DEF_NUM, STATS_DATE, count(*), "
                                          "min(QUESTION_NUM), max(QUESTION_NUM) from "
                                          "V_STATS_QUESTION group by 1, 2 order by 1, 2")),
                 questions);
        QCOMPARE(queryRows(database,
                           QStringLiteral("select SYLLABUS_NUM, TOPIC_NUM, LEVEL_DEF_NUM from "
                                          "V_PROGRESS where USER_NUM = %1")
                               .arg(userNum)),
                 QStringList{QStringLiteral("15|201|%1").arg(secondLevel)});
        QCOMPARE(user.progressLevel(syllabusNum, topicNum), secondLevel);
    }
    if (throughTheService) {
        cloud.close();
        // removeDatabase expects that no handle of the connection is left. The copy inside the
        // block above has gone with its scope, and assigning an empty QSqlDatabase here lets go of
        // the last one in this function.
        cloud = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        QVERIFY2(school.stop(), qPrintable(school.errorText()));
    }
}

void TestPracticeJournal::failedStoreKeepsJournalAndUser()
{
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    TTaskResult result;
    for (const TPracticeJournal::Entry &each : sampleEntries())
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    // Takes the bytes of the file and not its decoded entries, so the later comparison also
    // notices a line that the failed store added and left behind. A file that cannot be opened
    // gives an empty array.
    const QByteArray kept = [&journal] {
        QFile file(journal.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The questions' view gone, the store fails after the counts were added.
    QCOMPARE(m_seed->exec(QStringLiteral("drop view V_STATS_QUESTION")), QString());
    TUser user;
    user.USER_NUM = pupilNum;
    QVERIFY(!TPracticeJournalStore::store(result, m_seed->database(), user, journal));
    QVERIFY(!result.isOk());
    // The counts had been added when the questions failed, so zero rows here mean that the whole
    // transaction was undone. Together with the kept file, the answers can be stored again later
    // without counting twice.
    QCOMPARE(queryColumn(m_seed->database(), QStringLiteral("select count(*) from G_STATS")),
             QStringList{"0"});
    QFile file(journal.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
    QVERIFY(user.FIRST_RESULT_TIME.isNull());
    QCOMPARE(user.progressLevel(syllabusNum, topicNum), 0);
}

void TestPracticeJournal::journalKeptAfterItsCommitStoresOnce_data()
{
    // Where each store before the login's commits, while its journal is
    // kept: "here", in a copy of the database that never had the answers
    // ("elsewhere": its commit is not done here), or no second store ("").
    // The second store comes after one more answer.
    QTest::addColumn<QString>("firstStore");
    QTest::addColumn<QString>("secondStore");
    QTest::addColumn<QStringList>("storedStats");
    QTest::addColumn<QStringList>("storedQuestions");
    QTest::addColumn<int>("progressLevel");

    const QStringList sampleStats{"20101|2027-02-01|2|1|4|2|2|8500"};
    const QStringList sampleQuestions{"501", "502"};
    // The sample sums with one more right answer of 2000 ms on the first level: 2 + 1 = 3
    // attempted, 1 + 1 = 2 correct, 4 + 2 = 6 expected, 8500 + 2000 = 10500 ms. As that answer is
    // the latest one, progress goes back to the first level in the rows that use these sums.
    const QStringList moreStats{"20101|2027-02-01|3|2|6|4|2|10500"};
    const QStringList moreQuestions{"501", "502", "503"};
    QTest::newRow("kept after its commit")
        << "here" << "" << sampleStats << sampleQuestions << secondLevel;
    QTest::newRow("its commit never done")
        << "elsewhere" << "" << sampleStats << sampleQuestions << secondLevel;
    // The next level's end finds the first commit done and stores the new
    // answer alone.
    QTest::newRow("kept, answered on, kept again")
        << "here" << "here" << moreStats << moreQuestions << firstLevel;
    // The last commit not done, the first one is.
    QTest::newRow("kept, answered on, then a commit never done")
        << "here" << "elsewhere" << moreStats << moreQuestions << firstLevel;
}

void TestPracticeJournal::journalKeptAfterItsCommitStoresOnce()
{
    QFETCH(QString, firstStore);
    QFETCH(QString, secondStore);
    QFETCH(QStringList, storedStats);
    QFETCH(QStringList, storedQuestions);
    QFETCH(int, progressLevel);

    const TPracticeJournal journal(m_seed->database(), pupilNum);
    TTaskResult result;
    for (const TPracticeJournal::Entry &each : sampleEntries())
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    SeedDatabase elsewhere;
    QVERIFY2(elsewhere.isValid(), qPrintable(elsewhere.errorText()));
    QCOMPARE(elsewhere.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values "
                                           "(%1, 'pupil')")
                                .arg(pupilNum)),
             QString());
    // The user in memory is each database's own.
    TUser here;
    here.USER_NUM = pupilNum;
    TUser there = here;
    // Both branches use the same journal object, whose path was made from the seed database.
    // Storing elsewhere thus leaves its traces in the very file that the login's store reads
    // later, while the rows go to the other database.
    const auto storeIn = [&](const QString &where) {
        return where == QLatin1String("here")
            ? storeKeepingJournal(result, m_seed->database(), here, journal)
            : storeKeepingJournal(result, elsewhere.database(), there, journal);
    };
    QVERIFY2(storeIn(firstStore), qPrintable(result.fullText()));
    if (!secondStore.isEmpty()) {
        QVERIFY(journal.append(result, entry(firstLevel, 1, 1, 2000, 15, {503})));
        QVERIFY2(storeIn(secondStore), qPrintable(result.fullText()));
    }

    // The login's store, twice.
    for (int store = 0; store < 2; ++store) {
        // A new user for each turn, as after a login, so nothing the earlier stores left in memory
        // can help to decide what is done. The first turn has to sort out the kept journal; the
        // second finds no file and must leave the rows alone.
        TUser user;
        user.USER_NUM = pupilNum;
        QVERIFY2(TPracticeJournalStore::store(result, m_seed->database(), user, journal),
                 qPrintable(result.fullText()));
        QVERIFY(!journal.exists());
        QCOMPARE(queryRows(m_seed->database(), statsQuery), storedStats);
        QCOMPARE(queryColumn(m_seed->database(), questionsQuery), storedQuestions);
        QCOMPARE(queryRows(m_seed->database(),
                           QStringLiteral("select LEVEL_DEF_NUM from G_PROGRESS")),
                 QStringList{QString::number(progressLevel)});
    }
}

void TestPracticeJournal::journalKeptAfterItsCommitStoresOnceThroughTheService()
{
    RoleSchool school;
    QVERIFY2(school.start(), qPrintable(school.errorText()));
    const int studentNum = school.student.userNum;
    const QString connection = QStringLiteral("practiceJournalCloud");
    {
        QSqlDatabase database;
        QVERIFY2(openStudentConnection(database, school, connection), qPrintable(database.lastError().text()));
        const QStringList before = queryRows(database, statsQuery);
        // The expected rows below are totals and not differences, so the student must begin
        // without statistics on the service.
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char(' '))));

        // Committed through the service, the journal outlives the commit
        // (the program ended, or the service's answer was lost).
        const TPracticeJournal journal(database, studentNum);
        const QList<TPracticeJournal::Entry> answers{
            entry(firstLevel, 1, 1, 4000, 4, {501}, studentNum),
            entry(firstLevel, 1, 0, 3000, 7, {502}, studentNum)};
        TTaskResult result;
        for (const TPracticeJournal::Entry &each : answers)
            QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
        TUser user;
        user.USER_NUM = studentNum;
        QVERIFY2(storeKeepingJournal(result, database, user, journal),
                 qPrintable(result.fullText()));
        const QStringList stored{"20101|2027-02-01|2|1|4|2|2|7000"};
        QCOMPARE(queryRows(database, statsQuery), stored);

        // The next login's store finds the rows and removes the journal.
        TUser again;
        again.USER_NUM = studentNum;
        QVERIFY2(TPracticeJournalStore::store(result, database, again, journal),
                 qPrintable(result.fullText()));
        QVERIFY(!journal.exists());
        QCOMPARE(queryRows(database, statsQuery), stored);

        // A journal whose commit the service never had is stored once.
        const TPracticeJournal other(journal.path() + QLatin1String(".other"));
        for (const TPracticeJournal::Entry &each : answers) {
            TPracticeJournal::Entry secondLevelAnswer = each;
            secondLevelAnswer.levelDefNum = secondLevel;
            QVERIFY(other.append(result, secondLevelAnswer));
        }
        // init has already inserted pupilNum. If the service's student had the same number, a
        // second insert would be refused.
        if (studentNum != pupilNum)
            QCOMPARE(m_seed->exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) "
                                                 "values (%1, 'anna')")
                                      .arg(studentNum)),
                     QString());
        TUser local;
        local.USER_NUM = studentNum;
        // The store goes to the local seed database while the file is kept, so the journal comes
        // back marked by a commit the service knows nothing of. The service must then write the
        // answers, once over the two stores below.
        QVERIFY2(storeKeepingJournal(result, m_seed->database(), local, other),
                 qPrintable(result.fullText()));
        for (int store = 0; store < 2; ++store) {
            TUser user;
            user.USER_NUM = studentNum;
            QVERIFY2(TPracticeJournalStore::store(result, database, user, other),
                     qPrintable(result.fullText()));
            QVERIFY(!other.exists());
            QCOMPARE(queryRows(database, statsQuery),
                     QStringList({stored.first(), "20102|2027-02-01|2|1|4|2|2|7000"}));
            // The same two questions were asked on both levels. Question rows belong to a level,
            // so each number appears twice, and a third one would mean that answers were stored
            // again.
            QCOMPARE(queryColumn(database, questionsQuery), QStringList({"501", "501", "502", "502"}));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QVERIFY2(school.stop(), qPrintable(school.errorText()));
}

void TestPracticeJournal::storeThroughTheServiceOnItsThread()
{
    RoleSchool school;
    QVERIFY2(school.start(), qPrintable(school.errorText()));
    const int studentNum = school.student.userNum;
    const QString connection = QStringLiteral("practiceJournalCloudThread");
    // The thread's connection never asks the user.
    static int retriesAsked = 0;
    retriesAsked = 0;
    const THttpIBase::RetryPrompt replaced =
        THttpIBase::installRetryPrompt([](const QString &, const TTaskResult &) {
            ++retriesAsked;
            return false;
        });
    {
        auto session = std::make_unique<TAppSession>(false);
        QSqlDatabase &database = session->database();
        QVERIFY2(openStudentConnection(database, school, connection), qPrintable(database.lastError().text()));
        // A second handle to the same connection, taken while no store is running. Queries through
        // it do not pass through session->database(), which waits for the store, so the test can
        // look at the rows while the thread is held. Asking the session at that moment would wait
        // for a thread that waits for this one.
        const QSqlDatabase main = database;
        TPracticeResultsWriter *writer = session->practiceResults();
        QList<TTaskResult> failures;
        connect(writer, &TPracticeResultsWriter::storeFailed,
                [&failures](const TTaskResult &failure) { failures << failure; });
        const auto student = QSharedPointer<TUser>::create();
        student->USER_NUM = studentNum;
        TTaskResult result;

        // The login's store of a journal an ended program left: the
        // session's first transaction, on the session's connection.
        const TPracticeJournal journal(main, studentNum);
        QVERIFY(journal.append(result, entry(firstLevel, 1, 1, 4000, 4, {501}, studentNum)));
        QVERIFY2(TPracticeJournalStore::store(result, main, *student, journal),
                 qPrintable(result.fullText()));
        const QString firstRow = QStringLiteral("20101|2027-02-01|1|1|2|2|0|4000");
        QCOMPARE(queryRows(main, statsQuery), QStringList{firstRow});

        // A level's end: its store is held on its thread in the session,
        // and a read through the session waits for it.
        QSemaphore entered;
        QSemaphore held;
        writer->setThreadHook([&entered, &held] {
            entered.release();
            held.acquire();
        });
        QVERIFY(journal.append(result, entry(secondLevel, 1, 0, 3000, 7, {502}, studentNum)));
        QVERIFY2(writer->store(result, main, student, journal), qPrintable(result.fullText()));
        // Waits with a limit, so a store that does not reach its thread fails the test and does
        // not hang it.
        QVERIFY(entered.tryAcquire(1, storeStartTimeoutMs));
        QVERIFY(writer->isStoring());
        QVERIFY(!journal.exists());
        QVERIFY(journal.storing().exists());
        QCOMPARE(queryRows(main, statsQuery), QStringList{firstRow});
        held.release();
        const QString secondRow = QStringLiteral("20102|2027-02-01|1|0|2|0|2|3000");
        QCOMPARE(queryRows(session->database(), statsQuery), QStringList({firstRow, secondRow}));
        QVERIFY(!journal.storing().exists());
        QCOMPARE(student->progressLevel(syllabusNum, topicNum), secondLevel);
        // The test released held once and the hook took that. Left in place, the hook would block
        // the stores that follow for good.
        writer->setThreadHook({});

        // With the service gone the thread's store fails, asks nothing and
        // keeps the answers, which the next level's end stores first, once.
        const int port = school.port();
        QVERIFY(school.service().stop());
        QVERIFY(journal.append(result, entry(firstLevel, 1, 1, 2000, 9, {503}, studentNum)));
        // Returns true although the service is gone, because the call just starts the thread. The
        // failure arrives later through storeFailed, and QTRY_COMPARE runs the event loop until it
        // does.
        QVERIFY2(writer->store(result, main, student, journal), qPrintable(result.fullText()));
        QTRY_COMPARE(failures.count(), 1);
        QVERIFY(!failures.first().isOk());
        QCOMPARE(retriesAsked, 0);
        QVERIFY(journal.storing().exists());
        QVERIFY2(school.service().start(port), qPrintable(school.service().errorText()));
        QVERIFY(journal.append(result, entry(secondLevel, 1, 1, 1000, 11, {504}, studentNum)));
        QVERIFY2(writer->store(result, main, student, journal), qPrintable(result.fullText()));
        // Asked right after the call, with no wait in between: answers left from a failed store
        // are written before store returns, and the new ones with them. Both files are gone by
        // then.
        QVERIFY(!writer->isStoring());
        QVERIFY(!journal.exists());
        QVERIFY(!journal.storing().exists());
        // The first level has 4000 + 2000 = 6000 ms from two right answers, the second 3000 + 1000
        // = 4000 ms from one wrong and one right. The answer that failed while the service was
        // down is counted once.
        QCOMPARE(queryRows(session->database(), statsQuery),
                 QStringList({"20101|2027-02-01|2|2|4|4|0|6000",
                              "20102|2027-02-01|2|1|4|2|2|4000"}));
        database.close();
        // The session and its writer have to go before removeDatabase, since they hold the
        // connection. The handle in main follows at the end of the block.
        session.reset();
    }
    // The prompt is shared by the whole process, so the earlier one is put back for the tests that
    // run after this.
    THttpIBase::installRetryPrompt(replaced);
    QSqlDatabase::removeDatabase(connection);
    QVERIFY2(school.stop(), qPrintable(school.errorText()));
}

void TestPracticeJournal::storeOnItsThreadIsWaitedFor_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("by a read through the session") << false;
    QTest::newRow("by the session's end at quitting") << true;
}

void TestPracticeJournal::storeOnItsThreadIsWaitedFor()
{
    QFETCH(bool, quit);
    auto session = std::make_unique<TAppSession>(false);
    session->database() = m_seed->database();
    TPracticeResultsWriter *writer = session->practiceResults();
    QSemaphore entered;
    QSemaphore held;
    writer->setThreadHook([&entered, &held] {
        entered.release();
        held.acquire();
    });
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    TTaskResult result;
    for (const TPracticeJournal::Entry &each : sampleEntries())
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    const auto user = QSharedPointer<TUser>::create();
    user->USER_NUM = pupilNum;

    QVERIFY2(writer->store(result, m_seed->database(), user, journal),
             qPrintable(result.fullText()));
    // Held back on its thread: nothing stored, the answers moved aside for
    // the store, the next ones free to start a journal of their own.
    QVERIFY(entered.tryAcquire(1, storeStartTimeoutMs));
    QVERIFY(writer->isStoring());
    QVERIFY(!journal.exists());
    QVERIFY(journal.storing().exists());
    // Read through the seed's own handle, which does not wait for the writer. The session's would
    // block here, as the thread cannot go on before held is released.
    QCOMPARE(queryRows(m_seed->database(), statsQuery), QStringList());
    QVERIFY(user->FIRST_RESULT_TIME.isNull());

    held.release();
    const QStringList stored{"20101|2027-02-01|2|1|4|2|2|8500"};
    // The two ways to wait. Destroying the session must let the running store finish, not drop it;
    // a read through the session must do the same before it returns the connection. The checks
    // after this are the same for both and use the seed's handle, which outlives the session.
    if (quit)
        session.reset();
    else
        QCOMPARE(queryRows(session->database(), statsQuery), stored);
    QCOMPARE(queryRows(m_seed->database(), statsQuery), stored);
    QVERIFY(!journal.storing().exists());
    QVERIFY(!journal.exists());
    // The user in memory has what the thread's store wrote.
    QCOMPARE(user->FIRST_RESULT_TIME, entry(firstLevel, 1, 1, 0, 4, {}).answeredAt);
    QCOMPARE(user->progressLevel(syllabusNum, topicNum), secondLevel);
}

// Two levels' stores share the thread's attachment, which the session's
// close of its connections ends.
void TestPracticeJournal::threadKeepsItsAttachmentUntilTheSessionCloses()
{
    TAppSession session(false);
    session.database() = m_seed->database();
    TPracticeResultsWriter *writer = session.practiceResults();
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    const auto user = QSharedPointer<TUser>::create();
    user->USER_NUM = pupilNum;
    TTaskResult result;
    // connectionNames covers the whole process, so the thread's connection is picked out by a part
    // of its name. The test depends on that part staying in the name the writer gives.
    const auto threadConnections = [] {
        return QSqlDatabase::connectionNames().filter(QStringLiteral("-practice-"));
    };
    QStringList kept;
    for (int level = 0; level < 2; ++level) {
        // firstLevel + level gives 20101 and then 20102, so the two stores write separate rows.
        // That both rows are there at the end shows that the second store really used the
        // connection kept from the first.
        QVERIFY(journal.append(result, entry(firstLevel + level, 1, 1, 1000, level, {501})));
        QVERIFY2(writer->store(result, m_seed->database(), user, journal),
                 qPrintable(result.fullText()));
        // Waits for the store to end, so the connections are counted when the thread is idle: one
        // that lasted just for the store would be gone by now, and the size would be 0.
        writer->finish();
        QCOMPARE(threadConnections().size(), 1);
        if (kept.isEmpty())
            kept = threadConnections();
        QCOMPARE(threadConnections(), kept);
    }
    QCOMPARE(queryRows(m_seed->database(), statsQuery),
             QStringList({"20101|2027-02-01|1|1|2|2|0|1000", "20102|2027-02-01|1|1|2|2|0|1000"}));
    session.closeDatabases();
    QVERIFY(threadConnections().isEmpty());
}

void TestPracticeJournal::failedStoreOnItsThreadKeepsTheAnswers()
{
    // A writer without a session, so nothing but finish() waits for its thread here.
    TPracticeResultsWriter writer;
    QList<TTaskResult> failures;
    connect(&writer, &TPracticeResultsWriter::storeFailed,
            [&failures](const TTaskResult &failure) { failures << failure; });
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    TTaskResult result;
    const QList<TPracticeJournal::Entry> answers = sampleEntries();
    for (const TPracticeJournal::Entry &each : answers.mid(0, 2))
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    const auto user = QSharedPointer<TUser>::create();
    user->USER_NUM = pupilNum;
    QCOMPARE(m_seed->exec(QStringLiteral("drop view V_STATS_QUESTION")), QString());

    QVERIFY2(writer.store(result, m_seed->database(), user, journal),
             qPrintable(result.fullText()));
    writer.finish();
    // Told from the event loop, with the answers kept and the user as before.
    QCOMPARE(failures.count(), 0);
    QTRY_COMPARE(failures.count(), 1);
    QVERIFY(!failures.first().isOk());
    TPracticeJournal::Contents kept;
    QVERIFY(journal.storing().read(result, kept));
    QCOMPARE(kept.entries, answers.mid(0, 2));
    QVERIFY(user->FIRST_RESULT_TIME.isNull());
    QCOMPARE(user->progressLevel(syllabusNum, topicNum), 0);

    // The next level's end stores the answers left first, at once, and
    // fails as they do: the student is told there, and nothing is lost.
    for (const TPracticeJournal::Entry &each : answers.mid(2))
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    // The same call returned true before, when it just started the thread. With answers left over
    // it stores in the caller's thread and can return false itself; the view is still missing, so
    // the retry fails too.
    QVERIFY(!writer.store(result, m_seed->database(), user, journal));
    QVERIFY(!result.isOk());
    QVERIFY(!writer.isStoring());
    // The old answers stay in the storing file and the new ones in the journal. If the new file
    // had been moved over the old one, the first two answers would be lost. The same Contents is
    // read into twice, and read replaces what it held before.
    QVERIFY(journal.storing().read(result, kept));
    QCOMPARE(kept.entries, answers.mid(0, 2));
    QVERIFY(journal.read(result, kept));
    QCOMPARE(kept.entries, answers.mid(2));
    QCOMPARE(queryColumn(m_seed->database(), QStringLiteral("select count(*) from G_STATS")),
             QStringList{"0"});
}

KORVEL_TEST_GUILESS_MAIN(TestPracticeJournal)
#include "tst_practicejournal.moc"
