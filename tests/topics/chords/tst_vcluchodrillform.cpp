#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationsystem.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/chords/vcluchodrill.h"
#include "topics/chords/vcluchodrillform.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vcluchotopic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int cluster = TVCluChoTopic::topicNumber;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The cluster-chord form: one bar for the starting note and one for each
// chord, the starting note fixed except where the fourth chord may move
// it, a palette of whole notes and accidentals, and an answer that may
// leave chords out.
class TestVCluChoDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void barsFollowTheChordCount_data();
    void barsFollowTheChordCount();
    void paletteOffersWholeNotesAndAccidentals();
    void untouchedStaffIsMarkedWrong();
    void noteEnteredOnTheStaffJoinsTheChord();
    void pictureOnScreen();

private:
    // A fixture of the topic over a level of that many chords, with a
    // question shown.
    void open(int chords);

    std::unique_ptr<TopicFixture> m_fixture;
    TVCluChoDrill *m_drill = nullptr;
    TVCluChoDrillForm *m_form = nullptr;
};

void TestVCluChoDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_form = nullptr;
    m_drill = nullptr;
}

void TestVCluChoDrillForm::open(int chords)
{
    m_fixture = std::make_unique<TopicFixture>(cluster);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    auto *level = qobject_cast<TVCluChoLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVCluChoDrill *>(m_fixture->drill.get());
    QVERIFY(level && m_drill);
    level->chordCount = chords;
    m_form = qobject_cast<TVCluChoDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVCluChoDrillForm"));
    seedRandom(quint32(chords));
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
}

void TestVCluChoDrillForm::barsFollowTheChordCount_data()
{
    QTest::addColumn<int>("chords");
    QTest::newRow("one chord") << 1;
    QTest::newRow("three chords") << 3;
    QTest::newRow("four chords") << 4;
}

// chords + 1 bars, each starting with the starting note as a whole note;
// the student may change it only in the fourth chord's bar.
void TestVCluChoDrillForm::barsFollowTheChordCount()
{
    QFETCH(int, chords);
    open(chords);
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("Enter the chords."));
    const TNotationPart *part = m_form->notation()->part(0);
    QVERIFY(part && part->editable);
    QCOMPARE(part->measureCount(), chords + 1);
    const TPitch start = m_drill->chordPitches.first();
    for (int bar = 0; bar <= chords; ++bar) {
        const TNotationVoice *voice = part->measureAt(bar)->voiceAt(0);
        QCOMPARE(voice->eventCount(), 1);
        const TNotationEvent *event = voice->event(0);
        QCOMPARE(event->noteCount(), 1);
        QCOMPARE(event->note(0)->pitch().midiNumber(), start.midiNumber());
        QCOMPARE(event->note(0)->editable, bar == 4);
    }
    QCOMPARE(m_form->notation()->mouseMode, TNotationMouseMode::EditingChords);
    QVERIFY(!m_form->notation()->timeSigDraw);
}

void TestVCluChoDrillForm::paletteOffersWholeNotesAndAccidentals()
{
    open(2);
    const TNotePaletteOptions options = m_form->notePalette()->enabledOptions();
    QCOMPARE(options.mask,
             TNotePaletteOptions::Voice1 | TNotePaletteOptions::Natural
                 | TNotePaletteOptions::Sharp | TNotePaletteOptions::Flat
                 | TNotePaletteOptions::DoubleSharp | TNotePaletteOptions::DoubleFlat
                 | TNotePaletteOptions::Whole);
    QCOMPARE(m_form->notePalette()->pressedOptions().mask & TNotePaletteOptions::Whole,
             int(TNotePaletteOptions::Whole));
}

// Submitted as shown, the answer is taken and every expected note counts
// wrong.
void TestVCluChoDrillForm::untouchedStaffIsMarkedWrong()
{
    open(3);
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->answerPart.measureCount(), 4);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    // The starting note written in each bar is one right note of its chord.
    QCOMPARE(m_drill->questionComplexScore.expected, 1 + 2 + 3 + 4);
    QCOMPARE(m_drill->questionComplexScore.correct, 3);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 1 + 2 + 3);
}

// A note placed with the mouse over the first chord's starting note joins
// that chord as a whole note, and the stored answer marks it.
void TestVCluChoDrillForm::noteEnteredOnTheStaffJoinsTheChord()
{
    open(1);
    TNotation *score = m_form->notation();
    const TPitch added = m_drill->chordPitches.at(1);
    const TNotationBar *bar = score->barAt(1);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *measure = bar->measure(0);
    const TNotationDivision *column = bar->eventColumn(0);
    QVERIFY(column);
    const int x = line->position.x + bar->position.x + column->position.x;
    const int y = line->position.y + bar->position.y + measure->position.y
        + staffPosition(added.noteName, added.octave, false, TClefTypeClass::ctTreble, 0);
    score->mouseMoved(x, y);
    score->mouseRelease(x, y);
    const TNotationEvent *chord = score->part(0)->measureAt(1)->voiceAt(0)->event(0);
    QCOMPARE(chord->noteCount(), 2);
    QCOMPARE(chord->duration, int(Music::WholeNote));

    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    m_drill->assessAnswer();
    // The letter is right; a sign the chord needs is entered from the palette.
    QCOMPARE(m_drill->questionComplexScore.expected, 1 + 2);
    QCOMPARE(m_drill->answerCorrect, added.noteName == naturalNoteName(added.noteName));
}

// Under Xvfb: the form with four chords written, its staff and buttons
// whole.
void TestVCluChoDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    TMessageBoxRecorder boxes;
    open(4);
    QVERIFY(m_fixture->answerRightly());
    TNotationPart *part = m_form->notation()->part(0);
    part->assign(m_drill->answerPart, true, true, true);
    m_form->notation()->relayout();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    const WidgetPicture picture(m_form, QStringLiteral("vcluchodrillform"));
    QVERIFY(!picture.image().isNull());
    for (QWidget *widget : {static_cast<QWidget *>(m_form->notation()),
                            static_cast<QWidget *>(m_form->notePalette()),
                            static_cast<QWidget *>(m_form->submitButton())}) {
        QVERIFY(widget->isVisible());
        QVERIFY(m_form->rect().contains(
            QRect(widget->mapTo(m_form, QPoint()), widget->size())));
    }
}

KORVEL_TEST_MAIN(TestVCluChoDrillForm)
#include "tst_vcluchodrillform.moc"
