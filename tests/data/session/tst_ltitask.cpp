#include "data/session/ltitask.h"

#include <QtTest>

class TestLtiTask : public QObject
{
    Q_OBJECT

private slots:
    void targets_data();
    void targets();
};

void TestLtiTask::targets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("resultKind");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("course") << 1 << 12 << 1 << QList<int>{12, -1, -1, -1, -1};
    QTest::newRow("test") << 2 << 13 << 2 << QList<int>{-1, 13, -1, -1, -1};
    QTest::newRow("lesson") << 5 << 4 << 5 << QList<int>{-1, -1, -1, -1, 4};
    QTest::newRow("none clears") << 0 << 9 << 0 << QList<int>{-1, -1, -1, -1, -1};
    QTest::newRow("unknown kind changes nothing") << 6 << 9 << 3 << QList<int>{-1, -1, 7, -1, -1};
}

void TestLtiTask::targets()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, resultKind);
    QFETCH(QList<int>, numbers);

    TLtiTask task;
    QCOMPARE(task.kind(), 0);
    task.setTarget(TLtiTask::LevelKind, 7);
    task.setTarget(kind, number);
    QCOMPARE(task.kind(), resultKind);
    QCOMPARE((QList<int>{task.COURSE_NUM, task.TEST_NUM, task.LEVEL_DEF_NUM, task.TOPIC_NUM,
                         task.LESSON_NUM}),
             numbers);
    QCOMPARE(task.tableName(), QString("G_LTI_TASK"));
}

QTEST_MAIN(TestLtiTask)
#include "tst_ltitask.moc"
