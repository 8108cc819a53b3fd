#include "data/db/resourcesearchpaths.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/comparisondrill.h"
#include "drill/kit/comparisondrillform.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "support/seededformrun.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "topics/melody/vmelcomlevel.h"
#include "topics/melody/vmelcomtopic.h"
#include "topics/rhythm/vrhycomlevel.h"
#include "topics/rhythm/vrhycomtopic.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

// The two-part comparison form over each topic that stands on it, on the
// topic's first seeded level asking one kind of question, with real
// clicks: each kind of answer shows
// its own widgets, takes the focus where the student answers, and reaches
// the drill, which marks it against what was played.
class TestComparisonDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachKindShowsItsAnswerAndStoresIt_data();
    void eachKindShowsItsAnswerAndStoresIt();

private:
    TemporaryHome m_home;
};

namespace {

enum Topic { Melody, Rhythm };

// The level's question types: the kind given alone.
void askOnly(TTopicLevel *level, Topic topic, int kind)
{
    bool *types = topic == Melody ? qobject_cast<TVMelComLevel *>(level)->questionTypes
                                  : qobject_cast<TVRhyComLevel *>(level)->questionTypes;
    std::fill(types, types + TComparisonDrill::AnswerKindCount, false);
    types[kind] = true;
}

int eventCount(const TNotationPart &part)
{
    int count = 0;
    for (int bar = 0; bar < part.measureCount(); ++bar)
        count += part.measureAt(bar)->voiceAt(0)->eventCount();
    return count;
}

} // namespace

void TestComparisonDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
}

void TestComparisonDrillForm::eachKindShowsItsAnswerAndStoresIt_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("kind");
    // The widget that has the focus once the question is shown.
    QTest::addColumn<QString>("focus");
    for (const auto &[topic, name] : {std::pair{Melody, "melody"}, std::pair{Rhythm, "rhythm"}}) {
        QTest::addRow("%s same or different", name)
            << int(topic) << int(TComparisonDrill::SameOrDifferent) << "sameDiffAnswerGroup";
        QTest::addRow("%s highlight", name)
            << int(topic) << int(TComparisonDrill::Highlight) << "btnDrillSubmit";
        QTest::addRow("%s notate", name)
            << int(topic) << int(TComparisonDrill::Notate) << "notation";
    }
}

// A same-or-different question shows the strip and the answer group; a
// highlight question one staff of the first part; a notate question the
// first part and its copy to correct, with the palette. Submitting stores
// what the student gave, and the drill marks it.
void TestComparisonDrillForm::eachKindShowsItsAnswerAndStoresIt()
{
    QFETCH(int, topic);
    QFETCH(int, kind);
    QFETCH(QString, focus);
    SeededFormRun run(topic == Melody ? TVMelComTopic::topicNumber : TVRhyComTopic::topicNumber);
    QVERIFY(run.isValid());
    auto *comparison = qobject_cast<TComparisonDrill *>(run.drill());
    QVERIFY(comparison);
    TComparisonDrill &drill = *comparison;
    askOnly(drill.currentTopicLevel(), Topic(topic), kind);
    auto *form = qobject_cast<TComparisonDrillForm *>(run.start(false));
    QVERIFY(form);
    QSignalSpy ended(form, &TDrillForm::questionEnded);

    const bool sameOrDifferent = kind == TComparisonDrill::SameOrDifferent;
    QCOMPARE(form->sameDiffWidget()->isVisible(), sameOrDifferent);
    QCOMPARE(form->multiInstructions()->isVisible(), sameOrDifferent);
    QCOMPARE(form->notation()->isVisible(), !sameOrDifferent);
    QCOMPARE(form->notePalette()->isVisible(), kind == TComparisonDrill::Notate);
    QCOMPARE(form->notation()->partCount(),
             sameOrDifferent ? 0 : kind == TComparisonDrill::Notate ? 2 : 1);
    QVERIFY(form->focusWidget());
    QCOMPARE(form->focusWidget()->objectName(), focus);
    QCOMPARE(form->minimumHeight(), sameOrDifferent ? TComparisonDrillForm::compactHeight
                                                    : TComparisonDrillForm::formMinimumHeight);

    if (sameOrDifferent) {
        // The wrong choice, so that the mark shows the choice arrived.
        QRadioButton *wrong = drill.partsDiffer() ? form->answerSame() : form->answerDiff();
        QTest::mouseClick(wrong, Qt::LeftButton, Qt::NoModifier, QPoint(8, wrong->height() / 2));
        QVERIFY(wrong->isChecked());
    }
    // The first event of the shown part (for notate, of the copy).
    const TNotationPart *answered =
        sameOrDifferent ? nullptr
                        : form->notation()->part(kind == TComparisonDrill::Notate ? 1 : 0);
    if (answered)
        answered->measureAt(0)->voiceAt(0)->event(0)->highlighted = true;
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);
    drill.assessAnswer();
    if (sameOrDifferent) {
        QVERIFY(!drill.answerCorrect);
        QVERIFY(!drill.feedbackText.isEmpty());
    } else {
        QCOMPARE(eventCount(drill.answerPart), eventCount(*answered));
        QVERIFY(drill.answerPart.measureAt(0)->voiceAt(0)->event(0)->highlighted);
    }
}

KORVEL_TEST_MAIN(TestComparisonDrillForm)
#include "tst_comparisondrillform.moc"
