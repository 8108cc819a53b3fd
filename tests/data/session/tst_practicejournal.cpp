#include "core/base/taskresult.h"
#include "data/session/practicejournal.h"
#include "data/session/practicejournalstore.h"
#include "data/session/user.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

// The journal of practice answers not yet in the database: entries appended
// to a real file and read back, damaged lines refused alone, and the store
// of a journal into a seed copy in one transaction, once, or not at all.
class TestPracticeJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void appendedEntriesReadBack();
    void damagedLineIsRefusedAlone_data();
    void damagedLineIsRefusedAlone();
    void storeWritesEachEntryOnce();
    void failedStoreKeepsJournalAndUser();

private:
    QList<TPracticeJournal::Entry> sampleEntries() const;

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

TPracticeJournal::Entry entry(int levelDefNum, int attempted, int correct, qint64 elapsedMsecs,
                              int second, const QList<int> &questions)
{
    TPracticeJournal::Entry made;
    made.userNum = pupilNum;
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
} // namespace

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
    QList<TPracticeJournal::Entry> read;
    int refused = -1;
    QVERIFY(!journal.exists());
    QVERIFY(journal.read(result, read, refused));
    QVERIFY(read.isEmpty());
    QCOMPARE(refused, 0);

    const QList<TPracticeJournal::Entry> written = sampleEntries();
    for (const TPracticeJournal::Entry &each : written)
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
    QVERIFY(journal.read(result, read, refused));
    QCOMPARE(refused, 0);
    QVERIFY(read == written);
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
    QTest::newRow("a count changed") << QByteArray("P1 1000001 20101 15 201 2027-02-01 1 0")
                                     << QByteArray("P1 1000001 20101 15 201 2027-02-01 7 0");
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
    QVERIFY(at >= 0);
    lines[1].replace(at, from.size(), to);
    QByteArray bytes = lines.join();
    // A line a kill cut short at the end, and a line of another kind.
    bytes += TPracticeJournal::encode(written[0]).left(30);

    int refused = 0;
    const QList<TPracticeJournal::Entry> read = TPracticeJournal::decode(bytes, refused);
    const bool joined = from == "\n";
    QCOMPARE(refused, 2);
    QList<TPracticeJournal::Entry> expected = written;
    expected.removeAt(1);
    // Joined, the second line takes the third with it.
    if (joined)
        expected.removeAt(1);
    QVERIFY(read == expected);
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
    const QStringList storedStats{"20101|2027-02-01|2|1|4|2|2|8500"};
    const QString questions = QStringLiteral("select QUESTION_NUM from G_STATS_QUESTION order by 1");
    const QString progress = QStringLiteral(
        "select USER_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_DEF_NUM from G_PROGRESS");
    const QString firstResult =
        QStringLiteral("select FIRST_RESULT_TIME from G_USER where USER_NUM = %1").arg(pupilNum);
    const QDateTime firstAnswer = entry(firstLevel, 1, 1, 0, 4, {}).answeredAt;
    for (int store = 0; store < 2; ++store) {
        // The second store finds nothing left to write.
        QVERIFY2(TPracticeJournalStore::store(result, m_seed->database(), user, journal),
                 qPrintable(result.fullText()));
        QVERIFY(!journal.exists());
        QCOMPARE(queryRows(m_seed->database(), stats), storedStats);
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

void TestPracticeJournal::failedStoreKeepsJournalAndUser()
{
    const TPracticeJournal journal(m_seed->database(), pupilNum);
    TTaskResult result;
    for (const TPracticeJournal::Entry &each : sampleEntries())
        QVERIFY2(journal.append(result, each), qPrintable(result.fullText()));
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
    QCOMPARE(queryColumn(m_seed->database(), QStringLiteral("select count(*) from G_STATS")),
             QStringList{"0"});
    QFile file(journal.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
    QVERIFY(user.FIRST_RESULT_TIME.isNull());
    QCOMPARE(user.progressLevel(syllabusNum, topicNum), 0);
}

KORVEL_TEST_GUILESS_MAIN(TestPracticeJournal)
#include "tst_practicejournal.moc"
