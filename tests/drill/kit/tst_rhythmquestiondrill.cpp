#include "core/base/random.h"
#include "drill/kit/rhythmquestiondrill.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/groupingpair.h"
#include "topics/rhythm/vmetrectopic.h"
#include "topics/rhythm/vpultaptopic.h"
#include "topics/rhythm/vrhydictopic.h"
#include "topics/rhythm/vrhyimitopic.h"

#include <QTest>

#include <memory>

// The rhythm question over each topic that stands on it: a drill without a
// level says in its topic's words that it has no time signature to draw,
// and a question of the topic's first seeded level holds a rhythm of the
// drawn time signature, heard on the drum or as a melody, with the
// groupings the drill options give that time signature.
class TestRhythmQuestionDrill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void topics_data();
    void withoutALevelTheTopicSaysSo_data() { topics_data(); }
    void withoutALevelTheTopicSaysSo();
    void aQuestionHoldsItsRhythm_data() { topics_data(); }
    void aQuestionHoldsItsRhythm();
};

void TestRhythmQuestionDrill::init()
{
    seedRandom(quint32(qHash(QByteArray(QTest::currentDataTag()))));
}

void TestRhythmQuestionDrill::topics_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("TVRhyDicTopic") << TVRhyDicTopic::topicNumber;
    QTest::newRow("TVRhyImiTopic") << TVRhyImiTopic::topicNumber;
    QTest::newRow("TVMetRecTopic") << TVMetRecTopic::topicNumber;
    QTest::newRow("TVPulTapTopic") << TVPulTapTopic::topicNumber;
}

void TestRhythmQuestionDrill::withoutALevelTheTopicSaysSo()
{
    QFETCH(int, topic);
    TopicFixture fixture(topic);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    const std::unique_ptr<TDrill> bare(fixture.manager.createDrill(topic, nullptr));
    QVERIFY(qobject_cast<TRhythmQuestionDrill *>(bare.get()));
    QCOMPARE(bare->generateQuestion(),
             QString::fromLatin1(QTest::currentDataTag())
                 + QStringLiteral(".generateQuestion: No time sigs to choose from."));
}

void TestRhythmQuestionDrill::aQuestionHoldsItsRhythm()
{
    QFETCH(int, topic);
    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topic, 0);
    QVERIFY(fixture);
    auto *drill = qobject_cast<TRhythmQuestionDrill *>(fixture->drill.get());
    QVERIFY(drill);
    QCOMPARE(drill->generateQuestion(), QString());

    QVERIFY(drill->timeSig != TTimeSigClass::tsNone);
    QVERIFY(drill->barCount > 0);
    QVERIFY(!drill->questionNotes.isEmpty());
    QVERIFY(drill->questionSmf.endTick() > 0);
    QCOMPARE(drill->clef == TClefTypeClass::ctPercussion, !drill->melodic);
    const TGroupingPair grouping = drill->options.timeSigGrouping(drill->timeSig);
    QCOMPARE(drill->beamGrouping, grouping.beam);
    QCOMPARE(drill->beatGrouping, grouping.beat);
}

KORVEL_TEST_MAIN(TestRhythmQuestionDrill)
#include "tst_rhythmquestiondrill.moc"
