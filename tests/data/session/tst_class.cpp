#include "data/session/class.h"

#include <QtTest>

class TestClass : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setSyllabi_data();
    void setSyllabi();
};

void TestClass::defaults()
{
    const TClass schoolClass;
    QCOMPARE(schoolClass.SYLLABUS_NUM, 15);
    QVERIFY(schoolClass.syllabi.isEmpty());
    QVERIFY(!schoolClass.isDirty());
    QCOMPARE(schoolClass.tableName(), QStringLiteral("G_CLASS"));
}

void TestClass::setSyllabi_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("defaultSyllabus");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("same numbers in another order") << QList<int>{9, 2} << 2 << false << QList<int>{2, 9};
    QTest::newRow("another default") << QList<int>{2, 9} << 9 << true << QList<int>{2, 9};
    QTest::newRow("another syllabus") << QList<int>{9, 4, 2} << 2 << true << QList<int>{2, 4, 9};
    QTest::newRow("none") << QList<int>() << 15 << true << QList<int>();
}

void TestClass::setSyllabi()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, defaultSyllabus);
    QFETCH(bool, modified);
    QFETCH(QList<int>, expected);

    TClass schoolClass;
    schoolClass.CLASS_NUM = 12;
    schoolClass.syllabi = {2, 9};
    schoolClass.SYLLABUS_NUM = 2;
    schoolClass.setSyllabi(numbers, defaultSyllabus);
    QCOMPARE(schoolClass.modified, modified);
    QCOMPARE(schoolClass.syllabi, expected);
    QCOMPARE(schoolClass.SYLLABUS_NUM, defaultSyllabus);
    QCOMPARE(schoolClass.keyText(), QStringLiteral("12"));
}

QTEST_MAIN(TestClass)
#include "tst_class.moc"
