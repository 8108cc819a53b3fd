#include "core/base/taskresult.h"
#include "drill/kit/genericdrill.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/generictopic.h"

#include <QtTest>

#include <memory>

// The drill of a school's own topic: a level of library questions only,
// whose questions the library engine poses; until the question library can
// be played, generating one fails with the engine's reason.
class TestGenericDrill : public QObject
{
    Q_OBJECT

private slots:
    void libraryQuestionsOnly();
};

void TestGenericDrill::libraryQuestionsOnly()
{
    TGenericTopic topic(1000005);
    topic.customTopic = true;
    QObject owner;
    TDrill *drill = topic.createDrill(&owner);
    QVERIFY(qobject_cast<TGenericDrill *>(drill));
    QCOMPARE(drill->parent(), &owner);

    drill->setLibraryQuestions({11, 12});
    QVERIFY(drill->fixedLevel);
    const auto *level = qobject_cast<TGenericLevel *>(drill->currentTopicLevel());
    QVERIFY(level);
    QCOMPARE(level->questionSequence, QList<int>({11, 12}));
    QCOMPARE(level->contentPercentage, 100);
    QVERIFY(!level->randomQuestionOrder);
    QVERIFY(!drill->canLevelUp());

    QVERIFY(drill->chooseLibraryQuestion());
    QVERIFY(qobject_cast<TGenericDrillInfo *>(drill->libraryEngine));
    QCOMPARE(drill->libraryEngine->parent(), drill);
    TTaskResult result;
    QVERIFY(!drill->newQuestion(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), TGenericDrillInfo::unavailableText());
    QVERIFY(!result.message().isEmpty());

    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);
    QVERIFY(!drill->resultWidget(nullptr));
}

QTEST_MAIN(TestGenericDrill)
#include "tst_genericdrill.moc"
