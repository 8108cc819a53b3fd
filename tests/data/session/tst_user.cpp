#include "data/session/user.h"

#include <QtTest>

class TestUser : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setClasses_data();
    void setClasses();
};

void TestUser::defaults()
{
    const TUser user;
    QCOMPARE(user.CLASS_NUM, 1);
    QVERIFY(user.classes.isEmpty());
    QVERIFY(!user.classesChanged);
    QCOMPARE(user.tableName(), QStringLiteral("G_USER"));
}

void TestUser::setClasses_data()
{
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<int>("mainClass");
    QTest::addColumn<bool>("classesChanged");
    QTest::addColumn<bool>("modified");

    QTest::newRow("same classes in another order") << QList<int>{7, 3} << 3 << false << false;
    QTest::newRow("another class") << QList<int>{3, 5, 7} << 3 << true << false;
    QTest::newRow("another main class") << QList<int>{3, 7} << 7 << false << true;
    QTest::newRow("both") << QList<int>{1} << 1 << true << true;
}

void TestUser::setClasses()
{
    QFETCH(QList<int>, classes);
    QFETCH(int, mainClass);
    QFETCH(bool, classesChanged);
    QFETCH(bool, modified);

    TUser user;
    user.USER_NUM = 1000004;
    user.classes = {3, 7};
    user.CLASS_NUM = 3;
    user.setClasses(classes, mainClass);
    QCOMPARE(user.classesChanged, classesChanged);
    QCOMPARE(user.modified, modified);
    std::sort(classes.begin(), classes.end());
    QCOMPARE(user.classes, classes);
    QCOMPARE(user.CLASS_NUM, mainClass);
    QCOMPARE(user.keyText(), QStringLiteral("1000004"));
}

QTEST_MAIN(TestUser)
#include "tst_user.moc"
