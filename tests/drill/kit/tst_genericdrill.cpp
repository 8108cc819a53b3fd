#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "drill/kit/genericdrill.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/generictopic.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

// A session with syllabus 15 alone, whose options enable one chord symbol,
// and whose current class, when given, is the test's.
class GenericDrillSession : public TAppSession
{
public:
    GenericDrillSession() : TAppSession(true)
    {
        auto *syllabus = new TSyllabus;
        syllabus->syllabusNum = TDrill::defaultSyllabusNum;
        syllabus->drillOptions.chordSymbolsEnabled.insert(1, true);
        syllabi()->append(syllabus);
    }

    QSharedPointer<TClass> currentClass() const override { return studentClass; }

    QSharedPointer<TClass> studentClass;
};

} // namespace

// The drill of a school's own topic: a level of library questions only,
// whose questions the library engine poses; and the stand-alone drill of one
// question that the question editor tries and checks.
class TestGenericDrill : public QObject
{
    Q_OBJECT

private slots:
    void libraryQuestionsOnly();
    void standAloneDrill_data();
    void standAloneDrill();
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
    // A syllabus without chord-symbol rows fails every library question;
    // with them the question must be in the library.
    TTaskResult result;
    QVERIFY(!drill->newQuestion(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("Internal error: chord symbols not set"));
    drill->options.chordSymbolsEnabled.insert(1, true);
    QVERIFY(!drill->newQuestion(result));
    QCOMPARE(result.message(), QStringLiteral("Question with internal id 11, not found!"));

    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);
    QVERIFY(!drill->resultWidget(nullptr));
}

void TestGenericDrill::standAloneDrill_data()
{
    QTest::addColumn<int>("classSyllabus");
    QTest::addColumn<bool>("metronome");
    QTest::newRow("no class") << 0 << false;
    QTest::newRow("class without a syllabus row") << 9999 << true;
    QTest::newRow("class of syllabus 15, no metronome") << 15 << false;
}

void TestGenericDrill::standAloneDrill()
{
    QFETCH(int, classSyllabus);
    QFETCH(bool, metronome);
    GenericDrillSession session;
    if (classSyllabus > 0) {
        session.studentClass = QSharedPointer<TClass>::create();
        session.studentClass->SYLLABUS_NUM = classSyllabus;
        session.studentClass->USE_METRO = metronome;
    }

    TGenericDrill drill(&session, 44);
    QCOMPARE(drill.syllabusNum, int(TDrill::defaultSyllabusNum));
    QVERIFY(!drill.topic);
    QVERIFY(drill.fixedLevel);
    QVERIFY(drill.tempoAdjustable);
    QVERIFY(!drill.metronomeChangeable);
    QCOMPARE(drill.metronomeOn, metronome);
    QVERIFY(qobject_cast<TGenericDrillInfo *>(drill.libraryEngine));
    const TTopicLevel *level = drill.currentTopicLevel();
    QVERIFY(level);
    QCOMPARE(level->questionSequence, QList<int>{44});

    // The editor's entry points report the selection's error.
    const QString expected = QStringLiteral("Question with internal id 44, not found!");
    QCOMPARE(TGenericDrill::checkQuestion(&session, 44), expected);
    QCOMPARE(TGenericDrill::checkAssessment(&session, 44), expected);
    TTaskResult result;
    QVERIFY(!TGenericDrill::testQuestion(result, &session, 44));
    QCOMPARE(result.message(), expected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

KORVEL_TEST_MAIN(TestGenericDrill)
#include "tst_genericdrill.moc"
