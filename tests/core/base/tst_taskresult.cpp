#include "core/base/taskresult.h"
#include "support/testregistry.h"

#include <QTest>

using T = TTaskResult;

class TestTaskResult : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsSuccess();
    void setErrorWithCodeZeroIsOk();
    void cancelled();
    void wrapBuildsAStackOfMessages();
    void wrapKeepsDetailWhenMessageIsEmpty();
    void wrapOnSuccessStaysOk();
    void wrapWithNewCode();
    void fullText();
    void networkErrorCodes_data();
    void networkErrorCodes();
    void timerSetters();
    void assignAndDatabaseError();
    void codeNumbersAreFixed_data();
    void codeNumbersAreFixed();
};

void TestTaskResult::defaultIsSuccess()
{
    const TTaskResult result;
    QVERIFY(result.isOk());
    QVERIFY(result.isOkOrCancelled());
    QVERIFY(!result.isNetworkError());
    QVERIFY(result.fullText().isEmpty());
    QCOMPARE(result.code(), int(T::NoError));
}

void TestTaskResult::setErrorWithCodeZeroIsOk()
{
    TTaskResult result;
    QVERIFY(result.setError(QStringLiteral("note"), T::NoError, QString()));
    QVERIFY(result.isOk());
    QCOMPARE(result.message(), QStringLiteral("note"));

    QVERIFY(!result.setError(QStringLiteral("bad"), T::GeneralError, QStringLiteral("why")));
    QCOMPARE(result.code(), int(T::GeneralError));
    result.clear();
    QVERIFY(result.isOk());
    QVERIFY(result.message().isEmpty() && result.detail().isEmpty());
}

void TestTaskResult::cancelled()
{
    TTaskResult result(QStringLiteral("m"), T::GeneralError, QStringLiteral("d"));
    QVERIFY(!result.setCancelled());
    QVERIFY(!result.isOk());
    QVERIFY(result.isOkOrCancelled());
    QCOMPARE(result.code(), int(T::Cancelled));
    QVERIFY(result.message().isEmpty() && result.detail().isEmpty());
}

void TestTaskResult::wrapBuildsAStackOfMessages()
{
    TTaskResult result(QStringLiteral("A"), T::GeneralError, QString());
    QVERIFY(!result.wrap(QStringLiteral("B")));
    QCOMPARE(result.message(), QStringLiteral("B"));
    QCOMPARE(result.code(), int(T::GeneralError));
    QCOMPARE(result.detail(), QStringLiteral("A"));

    QVERIFY(!result.wrap(QStringLiteral("C")));
    QCOMPARE(result.message(), QStringLiteral("C"));
    QCOMPARE(result.detail(), QStringLiteral("B\nA"));
}

void TestTaskResult::wrapKeepsDetailWhenMessageIsEmpty()
{
    TTaskResult result(QString(), T::SqlStatementError, QStringLiteral("D"));
    QVERIFY(!result.wrap(QStringLiteral("outer")));
    QCOMPARE(result.detail(), QStringLiteral("D"));
    QCOMPARE(result.message(), QStringLiteral("outer"));
}

void TestTaskResult::wrapOnSuccessStaysOk()
{
    TTaskResult result;
    QVERIFY(result.wrap(QStringLiteral("context")));
    QCOMPARE(result.code(), int(T::NoError));
}

void TestTaskResult::wrapWithNewCode()
{
    TTaskResult result(QStringLiteral("low"), T::SqlStatementError, QStringLiteral("sql text"));
    QVERIFY(!result.wrap(QStringLiteral("Cannot load the level"), T::GeneralError));
    QCOMPARE(result.code(), int(T::GeneralError));
    QCOMPARE(result.detail(), QStringLiteral("low\nsql text"));
    QVERIFY(result.wrap(QStringLiteral("fine now"), T::NoError));
}

void TestTaskResult::fullText()
{
    QCOMPARE(TTaskResult(QStringLiteral("A"), T::GeneralError, QStringLiteral("D")).fullText(),
             QStringLiteral("A\nD"));
    QCOMPARE(TTaskResult(QStringLiteral("A"), T::GeneralError, QString()).fullText(),
             QStringLiteral("A"));
    QCOMPARE(TTaskResult(QString(), T::GeneralError, QStringLiteral("D")).fullText(),
             QStringLiteral("\nD"));
}

void TestTaskResult::networkErrorCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("network");
    const QList<T::Code> codes{T::NoError,
                               T::Cancelled,
                               T::SqlTransactionError,
                               T::InternalRequestError,
                               T::NetworkError,
                               T::MalformedCloudAnswer,
                               T::DatabaseError,
                               T::GeneralError,
                               T::CloudRequestTimedOut,
                               T::SqlConnectionError,
                               T::CannotRun,
                               T::TimerExpired,
                               T::EntryTimerExpired};
    for (const T::Code code : codes) {
        QTest::addRow("%d", int(code))
            << int(code) << (code == T::NetworkError || code == T::CloudRequestTimedOut);
    }
}

void TestTaskResult::networkErrorCodes()
{
    QFETCH(int, code);
    QFETCH(bool, network);
    QCOMPARE(TTaskResult(QStringLiteral("x"), code, QString()).isNetworkError(), network);
}

void TestTaskResult::timerSetters()
{
    TTaskResult result(QStringLiteral("m"), T::GeneralError, QStringLiteral("d"));
    QVERIFY(!result.setTimerExpired());
    QCOMPARE(result.code(), int(T::TimerExpired));
    QCOMPARE(result.message(), QStringLiteral("Timer has expired."));
    QVERIFY(result.detail().isEmpty());

    QVERIFY(!result.setEntryTimerExpired());
    QCOMPARE(result.code(), int(T::EntryTimerExpired));
    QCOMPARE(result.message(), QStringLiteral("Entry timer has expired."));
}

void TestTaskResult::assignAndDatabaseError()
{
    TTaskResult source;
    QVERIFY(!source.setDatabaseError(QStringLiteral("Cannot save"), QStringLiteral("lock conflict")));
    QCOMPARE(source.code(), int(T::DatabaseError));

    TTaskResult target;
    QVERIFY(!target.assign(source));
    QCOMPARE(target.message(), source.message());
    QCOMPARE(target.detail(), source.detail());
    QVERIFY(target.assign(TTaskResult()));
    QVERIFY(target.isOk());
}

// The numbers travel between raisers and testers, and the cloud service sends
// its own error types as codes, so they must never be renumbered.
void TestTaskResult::codeNumbersAreFixed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");
    QTest::newRow("no error") << int(T::NoError) << 0;
    QTest::newRow("cancelled") << int(T::Cancelled) << 1;
    QTest::newRow("sql transaction") << int(T::SqlTransactionError) << 2;
    QTest::newRow("internal request") << int(T::InternalRequestError) << 3;
    QTest::newRow("network") << int(T::NetworkError) << 4;
    QTest::newRow("invalid answer data") << int(T::InvalidAnswerData) << 6;
    QTest::newRow("malformed cloud answer") << int(T::MalformedCloudAnswer) << 7;
    QTest::newRow("wrong password") << int(T::WrongPassword) << 12;
    QTest::newRow("database") << int(T::DatabaseError) << 15;
    QTest::newRow("general") << int(T::GeneralError) << 16;
    QTest::newRow("cloud request timed out") << int(T::CloudRequestTimedOut) << 17;
    QTest::newRow("sql connection") << int(T::SqlConnectionError) << 18;
    QTest::newRow("sql statement") << int(T::SqlStatementError) << 19;
    QTest::newRow("other sql") << int(T::SqlOtherError) << 20;
    QTest::newRow("cannot run") << int(T::CannotRun) << 22;
    QTest::newRow("end of sound data") << int(T::EndOfSoundData) << 26;
    QTest::newRow("timer expired") << int(T::TimerExpired) << 30;
    QTest::newRow("entry timer expired") << int(T::EntryTimerExpired) << 31;
}

void TestTaskResult::codeNumbersAreFixed()
{
    QFETCH(int, code);
    QFETCH(int, number);
    QCOMPARE(code, number);
    QCOMPARE(TTaskResult(QStringLiteral("x"), code, QString()).code(), number);
}

KORVEL_TEST_GUILESS_MAIN(TestTaskResult)
#include "tst_taskresult.moc"
