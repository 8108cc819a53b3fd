#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/model/notationsystem.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "sound/audiosystem.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/musicconstants.h"
#include "topics/rhythm/vrhydicdrill.h"
#include "topics/rhythm/vrhydicdrillform.h"
#include "topics/rhythm/vrhydiclevel.h"
#include "topics/rhythm/vrhydictopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using T = TTimeSigClass;

constexpr int dictation = TVRhyDicTopic::topicNumber;
constexpr int drumNote = 38;
constexpr int countInNote = 76;
constexpr int clickNote = 77;
// Fast enough that a question of two bars plays in a few seconds.
constexpr int fastTempo = 240;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

int countOf(const QList<int> &keys, const QList<int> &wanted)
{
    int count = 0;
    for (const int key : keys)
        count += wanted.contains(key) ? 1 : 0;
    return count;
}

} // namespace

// The rhythmic-dictation form as the student uses it: note values chosen on
// the palette with the mouse and placed on the one-line staff with the
// mouse, then Submit.
class TestVRhyDicDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void staffAndPaletteFollowTheQuestion_data();
    void staffAndPaletteFollowTheQuestion();
    void rhythmEnteredWithTheMouseIsRight();
    void untouchedStaffIsSubmittedAsBarRests();
    void replayClicksOnlyWithTheMetronome_data();
    void replayClicksOnlyWithTheMetronome();
    void pictureOnScreen();

private:
    // A fixture of the topic over a level of two bars of 4/4 with the
    // values, on the drum unless melodic, and a question shown.
    void open(const QList<TDuration> &values, bool melodic);
    // Chooses the duration on the palette and clicks it onto the staff over
    // event column (the rest that fills the bar after the notes entered).
    void enterNote(int duration, int bar, int column);
    // Lets the question's first playing start, then stops it and forgets
    // what was sent.
    void silence();

    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TopicFixture> m_fixture;
    TVRhyDicDrill *m_drill = nullptr;
    TVRhyDicDrillForm *m_form = nullptr;
};

void TestVRhyDicDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_devices.reset();
    m_output = nullptr;
    m_form = nullptr;
    m_drill = nullptr;
}

void TestVRhyDicDrillForm::open(const QList<TDuration> &values, bool melodic)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_fixture = std::make_unique<TopicFixture>(dictation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_output->forget();
    TProgramSettings::instance()->delay_before_play_msecs = 0;
    auto *level = qobject_cast<TVRhyDicLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVRhyDicDrill *>(m_fixture->drill.get());
    QVERIFY(level && m_drill);
    m_drill->options.drum = drumNote;
    m_drill->options.metronomeStart = countInNote;
    m_drill->options.metronomeBeat = clickNote;
    TLevelRhythmTimeSig item;
    item.timeSig = T::ts44;
    item.noteValues = values;
    item.playMelodic = melodic;
    item.playPercussive = !melodic;
    item.tempoMin = fastTempo;
    item.tempoMax = fastTempo;
    level->rhythm.items = {item};
    m_form = qobject_cast<TVRhyDicDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVRhyDicDrillForm"));
    seedRandom(7);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
}

void TestVRhyDicDrillForm::silence()
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QTRY_VERIFY(player.isPlaying());
    TAudioSystem::instance()->stopAll();
    QTRY_VERIFY(!player.isPlaying());
    m_output->forget();
}

void TestVRhyDicDrillForm::enterNote(int duration, int bar, int column)
{
    QTest::mouseClick(m_form->notePalette()->findChild<QToolButton *>(
                          QStringLiteral("btnDur%1").arg(duration)),
                      Qt::LeftButton);
    TNotation *score = m_form->notation();
    const TNotationBar *notationBar = score->barAt(bar);
    const TNotationSystem *line = notationBar->system();
    const TNotationMeasure *measure = notationBar->measure(0);
    // Just after the header of an empty bar.
    const TNotationDivision *division = notationBar->eventColumn(column);
    const int x = line->position.x + notationBar->position.x
        + (division ? division->position.x : notationBar->eventsStartX + 4);
    const int y = line->position.y + notationBar->position.y + measure->position.y
        + staffPosition(TNoteNameClass::nnB, 4, false, TClefTypeClass::ctTreble, 0);
    const QPoint at(score->scaled(x), score->scaled(y));
    QTest::mouseMove(score->contentWidget(), at);
    QTest::mouseRelease(score->contentWidget(), Qt::LeftButton, {}, at);
}

void TestVRhyDicDrillForm::staffAndPaletteFollowTheQuestion_data()
{
    QTest::addColumn<bool>("melodic");
    QTest::newRow("drum") << false;
    QTest::newRow("melody") << true;
}

// The staff starts with the question's bars on one line in its time
// signature; the palette offers rests for a melody only, never ties or
// accidentals, and starts with no duration chosen.
void TestVRhyDicDrillForm::staffAndPaletteFollowTheQuestion()
{
    QFETCH(bool, melodic);
    open({TDuration(4), TDuration(2)}, melodic);
    QCOMPARE(m_drill->melodic, melodic);
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("Notate the rhythm."));
    TNotation *score = m_form->notation();
    QCOMPARE(score->barCount(), m_drill->barCount);
    QCOMPARE(score->partCount(), 1);
    const TNotationPart *part = score->part(0);
    QVERIFY(part->editable);
    QCOMPARE(part->staffLines, 1);
    QCOMPARE(part->clefType, TClefTypeClass::ctPercussion);
    QCOMPARE(score->defaultTimeSignature, int(T::ts44));
    QCOMPARE(score->mouseMode, TNotationMouseMode::EditingNotes);
    TfrmNotePalette *palette = m_form->notePalette();
    QCOMPARE(palette->findChild<QToolButton *>(QStringLiteral("btnRest"))->isEnabled(), melodic);
    const TNotePaletteOptions enabled = palette->enabledOptions();
    QVERIFY(!enabled.isEnabled(TNotePaletteOptions::Tie));
    QVERIFY(!enabled.isEnabled(TNotePaletteOptions::Sharp));
    QVERIFY(!enabled.isEnabled(TNotePaletteOptions::Voice2));
    QVERIFY(enabled.isEnabled(TNotePaletteOptions::Tuplet | TNotePaletteOptions::Dot1
                              | TNotePaletteOptions::Sixteenth | TNotePaletteOptions::Whole));
    QCOMPARE(palette->pressedOptions().mask & (TNotePaletteOptions::Rest | TNotePaletteOptions::Dot1
                                               | TNotePaletteOptions::Tuplet),
             0);
}

// The question's rhythm clicked onto the staff with the palette's values is
// stored as the answer and marked right, whatever line the notes sit on.
void TestVRhyDicDrillForm::rhythmEnteredWithTheMouseIsRight()
{
    open({TDuration(4), TDuration(2)}, false);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    int bar = 0;
    int column = 0;
    int filled = 0;
    for (const TMidiPlayNote &note : qAsConst(m_drill->questionNotes)) {
        enterNote(note.duration, bar, column++);
        filled += note.ticks();
        if (filled >= 1024) {
            ++bar;
            column = 0;
            filled = 0;
        }
    }
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    m_drill->assessAnswer();
    QVERIFY2(m_drill->answerCorrect, qPrintable(m_drill->answerPart.voiceMusicString(0)));
    QCOMPARE(m_drill->questionComplexScore.incorrect, 0);
}

// Submit with nothing written: the answer is complete, every bar holds only
// rests, and it is wrong.
void TestVRhyDicDrillForm::untouchedStaffIsSubmittedAsBarRests()
{
    open({TDuration(4)}, true);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->answerPart.measureCount(), m_drill->barCount);
    // The rests an empty bar is written with fill it.
    for (int i = 0; i < m_drill->barCount; ++i) {
        const TNotationVoice *voice = m_drill->answerPart.measureAt(i)->voiceAt(0);
        QVERIFY(voice->eventCount() > 0);
        int length = 0;
        for (int e = 0; e < voice->eventCount(); ++e) {
            QVERIFY(voice->event(e)->rest);
            length += voice->event(e)->ticks(true);
        }
        QCOMPARE(length, Music::NotationTicksPerWhole);
    }
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    // Nothing right, and no more wrong than compared.
    QCOMPARE(m_drill->questionComplexScore.correct, 0);
    QCOMPARE(m_drill->questionComplexScore.incorrect, m_drill->questionComplexScore.expected);
    QVERIFY(m_drill->questionComplexScore.expected >= 8);
}

void TestVRhyDicDrillForm::replayClicksOnlyWithTheMetronome_data()
{
    QTest::addColumn<bool>("metronome");
    QTest::newRow("metronome off") << false;
    QTest::newRow("metronome on") << true;
}

// Two bars of crotchets on the drum: the count-in bar is always heard, the
// clicks through the bars only while the metronome is on.
void TestVRhyDicDrillForm::replayClicksOnlyWithTheMetronome()
{
    QFETCH(bool, metronome);
    open({TDuration(4)}, false);
    silence();
    m_drill->metronomeOn = metronome;
    QPushButton *replay = m_form->drillButtonBox()->button(TDrillButtonBox::Replay);
    QVERIFY(replay && replay->isEnabled());
    QTest::mouseClick(replay, Qt::LeftButton);
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QTRY_VERIFY_WITH_TIMEOUT(countOf(m_output->noteOnKeys(), {drumNote}) == 8, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
    const QList<int> keys = m_output->noteOnKeys();
    QCOMPARE(countOf(keys, {countInNote, clickNote}), metronome ? 4 + 8 : 4);
}

// Under Xvfb: the form with a question of two bars, the palette and the
// buttons whole.
void TestVRhyDicDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open({TDuration(4), TDuration(2), TDuration(8)}, true);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    enterNote(4, 0, 0);
    enterNote(4, 0, 1);
    enterNote(2, 0, 2);
    const WidgetPicture picture(m_form, QStringLiteral("vrhydicdrillform"));
    QVERIFY(!picture.image().isNull());
    for (QWidget *widget : {static_cast<QWidget *>(m_form->notation()),
                            static_cast<QWidget *>(m_form->notePalette()),
                            static_cast<QWidget *>(m_form->submitButton())}) {
        QVERIFY(widget->isVisible());
        QVERIFY(m_form->rect().contains(
            QRect(widget->mapTo(m_form, QPoint()), widget->size())));
    }
}

KORVEL_TEST_MAIN(TestVRhyDicDrillForm)
#include "tst_vrhydicdrillform.moc"
