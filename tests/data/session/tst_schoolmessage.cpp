/*
 * Runs school messages through an in-memory check and through a seeded database, comparing what
 * save() wrote with what the two readers give back. Helpers in the unnamed namespace build
 * records, save and commit them, and turn a message into a short text that can be compared.
 * MessageFixture stores one shared set of users and messages, with windows placed around a single
 * captured current time. Each database test opens its own SeedDatabase, so no rows pass from one
 * test to the next. Rows are saved within a transaction and stay only once that is committed,
 * which several tests depend on.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/schoolmessage.h"
#include "data/session/schoolmessagelist.h"
#include "support/databasescripts.h"
#include "support/localtimezone.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <memory>

// School messages: the record's check, dirty state and save with its
// application and user-message rows, and the two readers.
class TestSchoolMessage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function.
    void initTestCase();
    void newMessageIsDirtyForBothApplications();
    // Qt Test calls a slot ending in _data ahead of the test it is named after, then runs that
    // test once for each row added there.
    void check_data();
    void check();
    void localTimeTexts_data();
    void localTimeTexts();
    void indexOfName_data();
    void indexOfName();
    void savedMessagesReadBack();
    void readPassesOverRowsOfUnknownMessages();
    void deletedMessageWritesNoApplicationRows();
    void applicationsKeptUntilCommit();
    void applicationRewriteRetriedAfterFailure();
    void readForUser_data();
    void readForUser();
};

namespace {

// User and message numbers both start at 1000001, so FirstUser equals AlwaysBoth. They belong to
// different columns, and find() takes the message number first, then the user.
enum User { FirstUser = 1000001, SecondUser = 1000002, UserWithoutMessages = 1000003 };
// The numbers do not follow creation time: WindowEnded is created last and WindowAhead first. That
// lets a test tell sorting by time from sorting by number. 1000000 and 1000009 must stay free, as
// one test uses them for rows without a message.
enum Fixture {
    AlwaysBoth = 1000001,
    WindowEnded = 1000002,
    WindowOpen = 1000003,
    OtherUserOnly = 1000004,
    SiblingOnly = 1000005,
    WindowAhead = 1000006
};

// Sorted, since the results are compared as whole lists and SQL promises no order without the
// clause.
const QString messageRowsSql =
    QStringLiteral("select MESSAGE_NUM from G_SCHOOL_MESSAGE order by MESSAGE_NUM");
// Both numbers are joined into one column because queryColumn() yields a single list: message
// 1000001 for application 2 comes out as 1000001:2.
const QString applicationRowsSql =
    QStringLiteral("select MESSAGE_NUM || ':' || APP_NUM from G_SCHOOL_MESSAGE_APP "
                   "order by MESSAGE_NUM, APP_NUM");

// Builds an unsaved message with one unviewed copy for each user. Every copy must carry the number
// of its message, as find() looks it up by message and user. The delivery type and times keep
// their defaults, so a window needs deliverBetween() afterwards. The caller takes over the
// returned object, either in a list or in a unique_ptr.
TSchoolMessage *newMessage(int number, const QString &name, const QList<int> &applications,
                           const QList<int> &users)
{
    auto *message = new TSchoolMessage;
    // Set by hand, since a default-constructed record does not count as new.
    message->isNew = true;
    message->MESSAGE_NUM = number;
    message->MESSAGE_NAME = name;
    message->MESSAGE_TITLE = name + QStringLiteral(" title");
    message->MESSAGE_TEXT = name + QStringLiteral(" text");
    message->applications = applications;
    for (int user : users) {
        auto *copy = new TUserMessage;
        copy->isNew = true;
        copy->USER_NUM = user;
        copy->MESSAGE_NUM = number;
        message->userMessages.append(copy);
    }
    return message;
}

// Sets the type together with both ends, because the times take effect only with DeliveredBetween,
// which is stored as 1.
void deliverBetween(TSchoolMessage *message, const QDateTime &start, const QDateTime &finish)
{
    message->DELIVER_TYPE = TSchoolMessage::DeliveredBetween;
    message->DELIVER_START_UTC = start;
    message->DELIVER_FINISH_UTC = finish;
}

// Saves and commits in a transaction of its own. When save() fails, commit() is skipped and the
// transaction ends uncommitted, so nothing of the attempt stays in the database. The reason is
// then found in result.
bool saveCommitted(TTaskResult &result, const QSqlDatabase &database, TSchoolMessage &message)
{
    // Declared before the query, so the query is destroyed first and does not outlive the
    // transaction it worked in.
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    return message.save(result, query) && transaction.commit(result);
}

// Gives the number and the sorted applications: message 1000001 with applications 2 and 1 becomes
// 1000001[1,2]. Sorting works on a copy, as the message is const.
QString describe(const TSchoolMessage *message)
{
    // The rows of one message come in no particular order of application.
    QList<int> numbers = message->applications;
    std::sort(numbers.begin(), numbers.end());
    QStringList applications;
    for (int application : numbers)
        applications << QString::number(application);
    return QStringLiteral("%1[%2]").arg(message->MESSAGE_NUM).arg(applications.join(','));
}

// Two users and six messages around the current time: always delivered to
// both applications; a window that ended; a window open now for this
// application; another user's; the sibling application's alone, created
// with the first; a window that opens tomorrow.
class MessageFixture
{
public:
    // Taken once and kept, so that the stored windows and the times expected later come from the
    // same instant. It must stay declared above created, since members are initialised in order of
    // declaration.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime created = now.addDays(-10);
    const QDateTime viewed = QDateTime(QDate(2026, 5, 4), QTime(7, 30, 15), Qt::UTC);

    // Writes the users and messages, and returns an empty string on success or the error text,
    // which callers compare with QString() to have it shown on failure.
    QString store(SeedDatabase &seed)
    {
        // Users come before the messages because the copies refer to them by number. arg() fills
        // both places of %1, giving user 1000001 the login name user1000001.
        for (int user : {FirstUser, SecondUser, UserWithoutMessages}) {
            const QString error = seed.exec(
                QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) "
                               "VALUES (%1, 'user%1', 1)")
                    .arg(user));
            if (!error.isEmpty())
                return error;
        }
        TSchoolMessageList messages;
        TSchoolMessage *always = newMessage(AlwaysBoth, "Always", {1, 2}, {FirstUser});
        // The offsets from created set the order for the readers, newest first: Ended at 3 hours,
        // then Always, Other and Sibling together at 2, Open at 1 and Ahead at 0. The three equal
        // times are there to bring out the ordering by number.
        always->MESSAGE_CREATED_UTC = created.addSecs(2 * 3600);
        always->userMessages.first()->MESSAGE_VIEWED_UTC = viewed;
        messages.append(always);
        TSchoolMessage *ended = newMessage(WindowEnded, "Ended", {1, 2}, {FirstUser});
        ended->MESSAGE_CREATED_UTC = created.addSecs(3 * 3600);
        deliverBetween(ended, now.addDays(-2), now.addDays(-1));
        messages.append(ended);
        TSchoolMessage *open = newMessage(WindowOpen, "Open", {1}, {FirstUser});
        open->MESSAGE_CREATED_UTC = created.addSecs(3600);
        // Open for an hour either way, which leaves ample time for a test to run and keeps it shut
        // at 36 hours before or after now.
        deliverBetween(open, now.addSecs(-3600), now.addSecs(3600));
        messages.append(open);
        TSchoolMessage *other = newMessage(OtherUserOnly, "Other", {1, 2}, {SecondUser});
        other->MESSAGE_CREATED_UTC = created.addSecs(2 * 3600);
        messages.append(other);
        TSchoolMessage *sibling = newMessage(SiblingOnly, "Sibling", {2}, {FirstUser, SecondUser});
        sibling->MESSAGE_CREATED_UTC = created.addSecs(2 * 3600);
        sibling->SHOW_POPUP = true;
        messages.append(sibling);
        TSchoolMessage *ahead = newMessage(WindowAhead, "Ahead", {1, 2}, {FirstUser});
        ahead->MESSAGE_CREATED_UTC = created;
        deliverBetween(ahead, now.addDays(1), now.addDays(2));
        messages.append(ahead);

        TTaskResult result;
        // One transaction covers the whole list, so a failure in any message leaves none of them
        // stored.
        TDbTransaction transaction(seed.database());
        TSqlQuery query(seed.database());
        if (!messages.save(result, query) || !transaction.commit(result))
            return result.fullText();
        return QString();
    }
};

} // namespace

void TestSchoolMessage::initTestCase()
{
    // Fixes the default locale, so that anything formatted without an explicit one does not vary
    // with the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestSchoolMessage::newMessageIsDirtyForBothApplications()
{
    TSchoolMessage message;
    QCOMPARE(message.applications, (QList<int>{1, 2}));
    QVERIFY(message.isDirty());
    // A fresh message is dirty solely through this flag: clearing it is enough to make isDirty()
    // false.
    message.applicationsModified = false;
    QVERIFY(!message.isDirty());
    auto *copy = new TUserMessage;
    message.userMessages.append(copy);
    // Adding an untouched copy does not make the message dirty. A modified copy does, so isDirty()
    // has to look into userMessages as well.
    QVERIFY(!message.isDirty());
    copy->modified = true;
    QVERIFY(message.isDirty());
}

void TestSchoolMessage::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("deliverType");
    // The finish is given relative to a fixed start of 08:00:00, so -1 means 07:59:59.
    QTest::addColumn<int>("finishAfterStartSecs");
    QTest::addColumn<QList<int>>("applications");
    QTest::addColumn<QString>("expected");

    const QString missingText = QStringLiteral("Each message must have a name and some text!");
    QTest::newRow("valid") << "Term" << "Welcome" << 1 << 60 << QList<int>{1} << "";
    QTest::newRow("name of spaces") << "   " << "Welcome" << 0 << 0 << QList<int>{1, 2}
                                    << missingText;
    QTest::newRow("empty text") << "Term" << "" << 0 << 0 << QList<int>{1, 2} << missingText;
    QTest::newRow("text of white space") << "Term" << "\n\t " << 0 << 0 << QList<int>{1}
                                         << missingText;
    QTest::newRow("always delivered, finish before start")
        << "Term" << "Welcome" << 0 << -60 << QList<int>{1} << "";
    QTest::newRow("window of an instant") << "Term" << "Welcome" << 1 << 0 << QList<int>{1} << "";
    // One second is the smallest step backwards in this column, which pins the edge of the rule.
    QTest::newRow("window backwards")
        << "Term" << "Welcome" << 1 << -1 << QList<int>{1}
        << "The display finish time must be after the start time.";
    QTest::newRow("no application") << "Term" << "Welcome" << 0 << 0 << QList<int>()
                                    << "The message must be enabled for at least one application.";
    // Breaks three rules at once: the name, the window and the applications. The expected text is
    // that of the name, so check() must test name and text before the other two.
    QTest::newRow("empty name first") << "" << "Welcome" << 1 << -1 << QList<int>() << missingText;
}

void TestSchoolMessage::check()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, deliverType);
    QFETCH(int, finishAfterStartSecs);
    QFETCH(QList<int>, applications);
    QFETCH(QString, expected);

    TSchoolMessage message;
    message.MESSAGE_NAME = name;
    message.MESSAGE_TEXT = text;
    message.DELIVER_TYPE = deliverType;
    message.DELIVER_START_UTC = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    message.DELIVER_FINISH_UTC = message.DELIVER_START_UTC.addSecs(finishAfterStartSecs);
    message.applications = applications;
    QCOMPARE(message.check(), expected);
}

void TestSchoolMessage::localTimeTexts_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // The zone is wrapped in QByteArray because Qt Test stores a bare literal as QString, which
    // would not match the column's type. In June Sydney is 10 hours ahead of UTC and New York 4
    // behind, so 10:00 UTC reads 8:00 PM and 6:00 AM.
    QTest::newRow("Sydney") << QByteArray("Australia/Sydney") << "en_US" << "Tue 6/2/26 8:00 PM";
    QTest::newRow("New York") << QByteArray("America/New_York") << "en_US"
                              << "Tue 6/2/26 6:00 AM";
    // The weekday's name too comes from the locale, not from the system's.
    QTest::newRow("Sydney in German") << QByteArray("Australia/Sydney") << "de_DE"
                                      << "Di. 02.06.26 20:00";
}

void TestSchoolMessage::localTimeTexts()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QVERIFY2(LocalTimeZone::isInstalled(zone), "the tz database (tzdata) is missing");
    // createdText() and viewedText() are given a locale but no zone, so the zone has to be in
    // place before they are called.
    const LocalTimeZone localZone(zone);

    // The 40 seconds show that the texts cut off to the minute and do not round up to 10:01.
    const QDateTime utc(QDate(2026, 6, 2), QTime(10, 0, 40), Qt::UTC);
    TSchoolMessage message;
    message.MESSAGE_CREATED_UTC = utc;
    const QLocale locale(language);
    QCOMPARE(message.createdText(locale), expected);
    TUserMessage copy;
    copy.MESSAGE_VIEWED_UTC = utc;
    QCOMPARE(copy.viewedText(locale), expected);
    // A copy that was never viewed has no time to show and gives an empty text.
    QCOMPARE(TUserMessage().viewedText(locale), QString());
}

void TestSchoolMessage::indexOfName_data()
{
    QTest::addColumn<int>("exceptNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // No message has the number 0, so 0 as exceptNumber leaves none out.
    QTest::newRow("other case") << 0 << "TERM START" << 0;
    // With 1000001 left out, index 0 is passed over, "Exam week" at index 1 does not match, and
    // "term START" at index 2 does when case is ignored.
    QTest::newRow("passes over the edited message") << 1000001 << "term start" << 2;
    QTest::newRow("passes over a deleted message") << 0 << "exam week" << -1;
    QTest::newRow("unknown name") << 0 << "Holiday" << -1;
}

void TestSchoolMessage::indexOfName()
{
    QFETCH(int, exceptNumber);
    QFETCH(QString, name);
    QFETCH(int, expected);

    TSchoolMessageList messages;
    messages.append(newMessage(1000001, "Term start", {1}, {}));
    messages.append(newMessage(1000002, "Exam week", {1}, {}));
    // The flag only marks the message; it stays in the list, so the third keeps index 2.
    // indexOfName() passes over it, while nameList() still includes its name.
    messages.last()->deleted = true;
    messages.append(newMessage(1000003, "term START", {1}, {}));
    QCOMPARE(messages.indexOfName(exceptNumber, name), expected);
    QCOMPARE(messages.nameList().names(),
             (QStringList{"Term start", "Exam week", "term START"}));
}

void TestSchoolMessage::savedMessagesReadBack()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    MessageFixture fixture;
    QCOMPARE(fixture.store(seed), QString());

    TTaskResult result;
    // Asked for after the fixture is stored, so the number must differ from the six in use. The
    // last line of this test checks that no message read has it.
    const int next = TSchoolMessage::nextMessageNum(result, seed.database());
    QVERIFY2(next >= 1000000, qPrintable(result.fullText()));
    QVERIFY(TSchoolMessage::maxNameLength(seed.database()) > 0);
    QVERIFY(TSchoolMessage::maxTitleLength(seed.database()) > 0);

    TSchoolMessageList messages;
    QVERIFY2(messages.read(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(messages.count(), 6);
    // Newest first: Ended was created 3 hours after the fixture's base time, Ahead exactly at it.
    // The casts are needed because QCOMPARE wants the same type on both sides.
    QCOMPARE(messages.first()->MESSAGE_NUM, int(WindowEnded));
    QCOMPARE(messages.last()->MESSAGE_NUM, int(WindowAhead));

    const TSchoolMessage *ended = messages.findMessage(WindowEnded);
    QVERIFY(ended);
    QCOMPARE(ended->MESSAGE_NAME, QStringLiteral("Ended"));
    QCOMPARE(ended->MESSAGE_TITLE, QStringLiteral("Ended title"));
    QCOMPARE(ended->MESSAGE_TEXT, QStringLiteral("Ended text"));
    QCOMPARE(ended->DELIVER_TYPE, 1);
    QCOMPARE(ended->MESSAGE_CREATED_UTC, fixture.created.addSecs(3 * 3600));
    // Needed besides the comparison above, since QDateTime's equality compares instants and would
    // accept the same moment held as local time.
    QCOMPARE(ended->MESSAGE_CREATED_UTC.timeSpec(), Qt::UTC);
    // Compared exactly, and the fixture's now carries milliseconds, so these must survive saving
    // and reading.
    QCOMPARE(ended->DELIVER_START_UTC, fixture.now.addDays(-2));
    QCOMPARE(ended->DELIVER_FINISH_UTC, fixture.now.addDays(-1));
    QVERIFY(!ended->SHOW_POPUP);
    // Reading must leave the record unmarked; otherwise the next save would write messages nobody
    // had changed.
    QVERIFY(!ended->isDirty());

    const TSchoolMessage *always = messages.findMessage(AlwaysBoth);
    QVERIFY(always);
    QVERIFY(always->DELIVER_START_UTC.isNull());
    QCOMPARE(always->applications, (QList<int>{1, 2}));
    const TUserMessage *copy = always->userMessages.find(AlwaysBoth, FirstUser);
    QVERIFY(copy);
    QCOMPARE(copy->MESSAGE_VIEWED_UTC, fixture.viewed);
    QVERIFY(!always->userMessages.find(AlwaysBoth, SecondUser));

    const TSchoolMessage *sibling = messages.findMessage(SiblingOnly);
    QVERIFY(sibling);
    QVERIFY(sibling->SHOW_POPUP);
    QCOMPARE(sibling->applications, QList<int>{2});
    QCOMPARE(sibling->userMessages.count(), 2);
    QVERIFY(sibling->userMessages.find(SiblingOnly, SecondUser)->MESSAGE_VIEWED_UTC.isNull());
    QVERIFY(!messages.findMessage(next));
}

void TestSchoolMessage::readPassesOverRowsOfUnknownMessages()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    MessageFixture fixture;
    QCOMPARE(fixture.store(seed), QString());
    // The two constraints have to go first, as they would refuse rows that name a missing message.
    // 1000000 lies below the six stored numbers and 1000009 above them, so stray rows come both
    // before the first match and after the last in number order.
    for (const char *sql :
         {"ALTER TABLE G_SCHOOL_MESSAGE_APP DROP CONSTRAINT FK_G_SCHOOL_MESSAGE_APP_MESSAGE",
          "ALTER TABLE G_USER_MESSAGE DROP CONSTRAINT FK_G_USER_MESSAGE_MESSAGE",
          "INSERT INTO G_SCHOOL_MESSAGE_APP VALUES (1000000, 1)",
          "INSERT INTO G_SCHOOL_MESSAGE_APP VALUES (1000009, 1)",
          "INSERT INTO G_USER_MESSAGE VALUES (1000001, 1000000, NULL)",
          "INSERT INTO G_USER_MESSAGE VALUES (1000001, 1000009, NULL)"})
        QCOMPARE(seed.exec(QLatin1String(sql)), QString());

    TTaskResult result;
    TSchoolMessageList messages;
    QVERIFY2(messages.read(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(messages.count(), 6);
    int applications = 0;
    int copies = 0;
    for (const TSchoolMessage *message : messages) {
        applications += message->applications.count();
        copies += message->userMessages.count();
        for (const TUserMessage *copy : message->userMessages)
            QCOMPARE(copy->MESSAGE_NUM, message->MESSAGE_NUM);
    }
    // The fixture's messages have 2, 2, 1, 2, 1 and 2 applications, making 10, and 1, 1, 1, 1, 2
    // and 1 copies, making 7. Taking in the stray rows would give 12 and 9.
    QCOMPARE(applications, 10);
    QCOMPARE(copies, 7);
}

void TestSchoolMessage::deletedMessageWritesNoApplicationRows()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    MessageFixture fixture;
    QCOMPARE(fixture.store(seed), QString());

    TTaskResult result;
    TSchoolMessageList messages;
    QVERIFY(messages.read(result, seed.database()));
    TSchoolMessage *message = messages.findMessage(AlwaysBoth);
    message->deleted = true;
    // Both flags are set together so that save() has a reason to rewrite the application rows; the
    // deletion must win, leaving no rows for a message that is gone.
    message->applicationsModified = true;
    QVERIFY2(saveCommitted(result, seed.database(), *message), qPrintable(result.fullText()));
    QVERIFY(!queryColumn(seed.database(), messageRowsSql).contains("1000001"));
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("select count(*) from G_SCHOOL_MESSAGE_APP "
                                        "where MESSAGE_NUM = 1000001")),
             QStringList{"0"});
}

void TestSchoolMessage::applicationsKeptUntilCommit()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    std::unique_ptr<TSchoolMessage> message(newMessage(1000001, "Term", {1, 2}, {}));
    QVERIFY2(saveCommitted(result, seed.database(), *message), qPrintable(result.fullText()));
    QVERIFY(!message->isDirty());
    QCOMPARE(queryColumn(seed.database(), applicationRowsSql),
             (QStringList{"1000001:1", "1000001:2"}));

    // The list and its flag are changed together: the flag is what tells save() to rewrite the
    // rows.
    message->applications = {2};
    message->applicationsModified = true;
    {
        // Saved but deliberately not committed: the transaction goes out of scope at the end of
        // the block and the change is undone.
        TDbTransaction transaction(seed.database());
        TSqlQuery query(seed.database());
        QVERIFY2(message->save(result, query), qPrintable(result.fullText()));
        // save() must leave the flag set. Had it been cleared here, the later save would skip the
        // rewrite, and the database would keep applications 1 and 2 although the record says 2.
        QVERIFY(message->applicationsModified);
    }
    QVERIFY(message->applicationsModified);
    QCOMPARE(queryColumn(seed.database(), applicationRowsSql),
             (QStringList{"1000001:1", "1000001:2"}));

    // The same record is saved again without being touched in between; once the commit succeeds,
    // the flag is cleared and the row for application 1 is gone.
    QVERIFY2(saveCommitted(result, seed.database(), *message), qPrintable(result.fullText()));
    QVERIFY(!message->applicationsModified);
    QCOMPARE(queryColumn(seed.database(), applicationRowsSql), QStringList{"1000001:2"});
}

void TestSchoolMessage::applicationRewriteRetriedAfterFailure()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // The same application twice breaks the link table's key.
    std::unique_ptr<TSchoolMessage> message(newMessage(1000001, "Term", {1, 1}, {}));
    // The second link row fails, so save() returns false and no commit follows. The message's own
    // row is undone with it.
    QVERIFY(!saveCommitted(result, seed.database(), *message));
    QVERIFY(message->applicationsModified);
    // Must still be set, because the retry has to insert the message row again; treated as an
    // existing record, it would have no row to update.
    QVERIFY(message->isNew);

    message->applications = {1};
    // Uses the same result object that already holds the first error, so success is told by the
    // return value and not by whether result is empty.
    QVERIFY2(saveCommitted(result, seed.database(), *message), qPrintable(result.fullText()));
    QVERIFY(!message->isDirty());
    QCOMPARE(queryColumn(seed.database(), messageRowsSql), QStringList{"1000001"});
    QCOMPARE(queryColumn(seed.database(), applicationRowsSql), QStringList{"1000001:1"});
}

void TestSchoolMessage::readForUser_data()
{
    QTest::addColumn<int>("user");
    // -1 asks for any application. With 1 or 2, a message for both lists just the one asked for,
    // as in 1000001[1].
    QTest::addColumn<int>("application");
    // When the messages are delivered, from the fixture's now.
    QTest::addColumn<int>("hoursFromNow");
    QTest::addColumn<QStringList>("expected");

    // Message 1000001 has two application rows but must come back once, with both numbers
    // gathered. It and 1000005 share a creation time and are ordered by number, ahead of the older
    // 1000003.
    QTest::newRow("any application, both applications once")
        << int(FirstUser) << -1 << 0
        << QStringList{"1000001[1,2]", "1000005[2]", "1000003[1]"};
    QTest::newRow("this application") << int(FirstUser) << 1 << 0
                                      << QStringList{"1000001[1]", "1000003[1]"};
    QTest::newRow("sibling application") << int(FirstUser) << 2 << 0
                                         << QStringList{"1000001[2]", "1000005[2]"};
    QTest::newRow("other user, same creation time in number order")
        << int(SecondUser) << -1 << 0 << QStringList{"1000004[1,2]", "1000005[2]"};
    QTest::newRow("user without messages")
        << int(UserWithoutMessages) << -1 << 0 << QStringList();
    // The ended window ran from 48 to 24 hours before now, so -36 falls inside it, while the open
    // one starts an hour before now. The window ahead mirrors this, from 24 to 48 hours after.
    QTest::newRow("a day and a half ago: the ended window, not the open one")
        << int(FirstUser) << 1 << -36 << QStringList{"1000002[1]", "1000001[1]"};
    QTest::newRow("in a day and a half: the window ahead, not the open one")
        << int(FirstUser) << 1 << 36 << QStringList{"1000001[1]", "1000006[1]"};
}

void TestSchoolMessage::readForUser()
{
    QFETCH(int, user);
    QFETCH(int, application);
    QFETCH(int, hoursFromNow);
    QFETCH(QStringList, expected);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    MessageFixture fixture;
    QCOMPARE(fixture.store(seed), QString());

    TTaskResult result;
    TSchoolMessageList messages;
    // Put in beforehand to show that readForUser() replaces the list's contents; if it merely
    // appended, 1000099 would turn up in found.
    messages.append(newMessage(1000099, "Left from before", {1}, {}));
    QVERIFY2(messages.readForUser(result, seed.database(), user, application,
                                  fixture.now.addSecs(hoursFromNow * 3600)),
             qPrintable(result.fullText()));
    QStringList found;
    for (const TSchoolMessage *message : messages) {
        found << describe(message);
        // The fixture's titles and texts differ only in their last word, so "Always text" must
        // pair with "Always title". The text is copied first because replace() changes the string
        // it is called on.
        QCOMPARE(message->MESSAGE_TITLE, QString(message->MESSAGE_TEXT).replace("text", "title"));
        // Sibling is stored with copies for two users, so this also checks that the other user's
        // copy is left out.
        QCOMPARE(message->userMessages.count(), 1);
        const TUserMessage *copy = message->userMessages.first();
        QCOMPARE(copy->USER_NUM, user);
        QCOMPARE(copy->MESSAGE_NUM, message->MESSAGE_NUM);
        // The fixture sets a viewed time on a single copy, the first user's of AlwaysBoth; the
        // others must come back with a null time.
        const bool viewed = message->MESSAGE_NUM == AlwaysBoth && user == FirstUser;
        QCOMPARE(copy->MESSAGE_VIEWED_UTC, viewed ? fixture.viewed : QDateTime());
        QCOMPARE(message->SHOW_POPUP, message->MESSAGE_NUM == SiblingOnly);
        QVERIFY(!message->isDirty());
    }
    // Compared as a whole list after the loop, which checks order as well as content and catches
    // an empty result, for which the loop checks nothing.
    QCOMPARE(found, expected);
}

// The test class is declared in a .cpp file, so moc's output for Q_OBJECT is included below, where
// the full class is already known.
KORVEL_TEST_GUILESS_MAIN(TestSchoolMessage)
#include "tst_schoolmessage.moc"
