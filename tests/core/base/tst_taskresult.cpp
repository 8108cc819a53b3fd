#include "core/base/taskresult.h"

#include <QtTest>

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
};

void TestTaskResult::defaultIsSuccess()
{
    const TTaskResult result;
    QVERIFY(result.isOk());
    QVERIFY(result.isOkOrCancelled());
    QVERIFY(!result.isNetworkError());
    QVERIFY(result.fullText().isEmpty());
    QCOMPARE(result.code(), 0);
}

void TestTaskResult::setErrorWithCodeZeroIsOk()
{
    TTaskResult result;
    QVERIFY(result.setError(QStringLiteral("note"), 0, QString()));
    QVERIFY(result.isOk());
    QCOMPARE(result.message(), QStringLiteral("note"));

    QVERIFY(!result.setError(QStringLiteral("bad"), 16, QStringLiteral("why")));
    QCOMPARE(result.code(), 16);
    result.clear();
    QVERIFY(result.isOk());
    QVERIFY(result.message().isEmpty() && result.detail().isEmpty());
}

void TestTaskResult::cancelled()
{
    TTaskResult result(QStringLiteral("m"), 16, QStringLiteral("d"));
    QVERIFY(!result.setCancelled());
    QVERIFY(!result.isOk());
    QVERIFY(result.isOkOrCancelled());
    QCOMPARE(result.code(), 1);
    QVERIFY(result.message().isEmpty() && result.detail().isEmpty());
}

void TestTaskResult::wrapBuildsAStackOfMessages()
{
    TTaskResult result(QStringLiteral("A"), 16, QString());
    QVERIFY(!result.wrap(QStringLiteral("B")));
    QCOMPARE(result.message(), QStringLiteral("B"));
    QCOMPARE(result.code(), 16);
    QCOMPARE(result.detail(), QStringLiteral("A"));

    QVERIFY(!result.wrap(QStringLiteral("C")));
    QCOMPARE(result.message(), QStringLiteral("C"));
    QCOMPARE(result.detail(), QStringLiteral("B\nA"));
}

void TestTaskResult::wrapKeepsDetailWhenMessageIsEmpty()
{
    TTaskResult result(QString(), 19, QStringLiteral("D"));
    QVERIFY(!result.wrap(QStringLiteral("outer")));
    QCOMPARE(result.detail(), QStringLiteral("D"));
    QCOMPARE(result.message(), QStringLiteral("outer"));
}

void TestTaskResult::wrapOnSuccessStaysOk()
{
    TTaskResult result;
    QVERIFY(result.wrap(QStringLiteral("context")));
    QCOMPARE(result.code(), 0);
}

void TestTaskResult::wrapWithNewCode()
{
    TTaskResult result(QStringLiteral("low"), 19, QStringLiteral("sql text"));
    QVERIFY(!result.wrap(QStringLiteral("Cannot load the level"), 16));
    QCOMPARE(result.code(), 16);
    QCOMPARE(result.detail(), QStringLiteral("low\nsql text"));
    QVERIFY(result.wrap(QStringLiteral("fine now"), 0));
}

void TestTaskResult::fullText()
{
    QCOMPARE(TTaskResult(QStringLiteral("A"), 16, QStringLiteral("D")).fullText(),
             QStringLiteral("A\nD"));
    QCOMPARE(TTaskResult(QStringLiteral("A"), 16, QString()).fullText(), QStringLiteral("A"));
    QCOMPARE(TTaskResult(QString(), 16, QStringLiteral("D")).fullText(), QStringLiteral("\nD"));
}

void TestTaskResult::networkErrorCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("network");
    const QList<int> codes{0, 1, 2, 3, 4, 7, 15, 16, 17, 18, 22, 30, 31};
    for (int code : codes)
        QTest::addRow("%d", code) << code << (code == 4 || code == 17);
}

void TestTaskResult::networkErrorCodes()
{
    QFETCH(int, code);
    QFETCH(bool, network);
    QCOMPARE(TTaskResult(QStringLiteral("x"), code, QString()).isNetworkError(), network);
}

void TestTaskResult::timerSetters()
{
    TTaskResult result(QStringLiteral("m"), 16, QStringLiteral("d"));
    QVERIFY(!result.setTimerExpired());
    QCOMPARE(result.code(), 30);
    QCOMPARE(result.message(), QStringLiteral("Timer has expired."));
    QVERIFY(result.detail().isEmpty());

    QVERIFY(!result.setEntryTimerExpired());
    QCOMPARE(result.code(), 31);
    QCOMPARE(result.message(), QStringLiteral("Entry timer has expired."));
}

void TestTaskResult::assignAndDatabaseError()
{
    TTaskResult source;
    QVERIFY(!source.setDatabaseError(QStringLiteral("Cannot save"), QStringLiteral("lock conflict")));
    QCOMPARE(source.code(), 15);

    TTaskResult target;
    QVERIFY(!target.assign(source));
    QCOMPARE(target.message(), source.message());
    QCOMPARE(target.detail(), source.detail());
    QVERIFY(target.assign(TTaskResult()));
    QVERIFY(target.isOk());
}

QTEST_GUILESS_MAIN(TestTaskResult)
#include "tst_taskresult.moc"
