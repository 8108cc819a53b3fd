#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chordframe.h"
#include "drill/instruments/choprobuttons.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/chordgridnotation.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/model/notationsystem.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "student/resultpagemobile.h"
#include "support/choprolevels.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/notes/notelist.h"
#include "theory/tonality.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprodrillform.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choprotopic.h"
#include "topics/harmony/frmchoproclear.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

constexpr int chordProgressions = TChoProTopic::chordProgressionNumber;
constexpr int partDictation = TChoProTopic::partDictationNumber;
// Fast enough that four bars of 4/4 play in a few seconds.
constexpr int fastTempo = 240;
constexpr int playedWithinMs = 20000;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void click(QAbstractButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

QList<int> sortedSounding(const QList<TMidiPlayPart> &parts)
{
    QList<int> keys;
    for (const TMidiPlayPart &part : parts) {
        for (const TMidiPlayNote &note : part.notes) {
            if (note.isPitched())
                keys << note.noteNum;
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Clicks the modal box's boxes of the elements off, then the button.
void answerClearBoxWhenShown(QList<int> uncheck, QDialogButtonBox::StandardButton button,
                             bool *shown)
{
    QTimer::singleShot(0, [uncheck, button, shown] {
        auto *dialog = qobject_cast<TfrmChoProClear *>(QApplication::activeModalWidget());
        *shown = dialog != nullptr;
        if (!dialog)
            return;
        for (int element : uncheck)
            QTest::mouseClick(dialog->elementBox(element), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(button),
                          Qt::LeftButton);
    });
}

} // namespace

// The chord-progression form as the student uses it: chords clicked from
// the palette into the frames, notes clicked onto the staves with the note
// palette, Submit, Play My Answer and Clear My Answer, playing through the
// shared MIDI player into a recording output.
class TestChoProDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void chordsClickedIntoTheFramesAreMarked();
    void lastFrameFilledLeavesNoSelection();
    void framesWithShownChordsKeepThePalette();
    void emptyFramesAskForConfirmation();
    void bassWrittenOnTheStaffIsMarkedAndPlayed();
    void incompleteVoiceIsNamed();
    void storedVoicesStandByElement_data();
    void storedVoicesStandByElement();
    void clearBoxClearsOnlyTheChosenElements();
    void clearingOneElementAsksNothing();
    void questionPlaysTheContextThenTheProgression();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // A question of the topic over a level with those elements and the
    // first chord or notes given, shown in the form.
    void open(int topicNum, const QString &modes, bool firstGiven = false);
    // Lets the question's first playing start, then stops it and forgets
    // what was sent.
    void silence();
    // The palette's button of the chord.
    TChordButton *paletteButton(int chordNum) const;
    // Clicks the chord of the progression's position (or another) on the
    // palette.
    void clickChord(int chordNum);
    // Clicks the note onto the voice's staff over the chord's place.
    void enterNote(int voice, int position, const TPitch &pitch);
    int chordNumAt(int position) const;

    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    // Where the runner places the form: most of the screen.
    QWidget m_anchor;
    std::unique_ptr<TopicFixture> m_fixture;
    TChoProDrill *m_drill = nullptr;
    TChoProDrillForm *m_form = nullptr;
};

void TestChoProDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_devices.reset();
    m_anchor.hide();
    m_output = nullptr;
    m_form = nullptr;
    m_drill = nullptr;
}

void TestChoProDrillForm::open(int topicNum, const QString &modes, bool firstGiven)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_output->forget();
    TProgramSettings::instance()->delay_before_play_msecs = 0;
    auto *level = qobject_cast<TChoProLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TChoProDrill *>(m_fixture->drill.get());
    QVERIFY(level && m_drill);
    ChoProLevels::setElementModes(*level, modes);
    ChoProLevels::setPlainHarmony(*level, TTonalityClass::tonMajor);
    level->harmony.tempo = fastTempo;
    level->displayFirstChord = firstGiven;
    level->displayFirstNote = firstGiven;
    level->answerPlayback = true;
    m_form = qobject_cast<TChoProDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    m_anchor.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 10, -10,
                                                                                        -10));
    m_anchor.show();
    m_form->setAnchorWidget(&m_anchor);
    seedRandom(3);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestChoProDrillForm::silence()
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QTRY_VERIFY(player.isPlaying());
    TAudioSystem::instance()->stopAll();
    QTRY_VERIFY(!player.isPlaying());
    m_output->forget();
}

TChordButton *TestChoProDrillForm::paletteButton(int chordNum) const
{
    for (TChordButton *button : m_form->chordButtons()->findChildren<TChordButton *>()) {
        if (button->objectName() == QStringLiteral("chord_%1").arg(chordNum) && button->isVisible())
            return button;
    }
    return nullptr;
}

void TestChoProDrillForm::clickChord(int chordNum)
{
    TChordButton *button = paletteButton(chordNum);
    QVERIFY2(button, qPrintable(QString::number(chordNum)));
    if (auto *scroll = m_form->chordButtons()->findChild<QScrollArea *>(QStringLiteral("scrollArea")))
        scroll->ensureWidgetVisible(button);
    click(button);
}

int TestChoProDrillForm::chordNumAt(int position) const
{
    return m_drill->chords.at(position)->chord->chordNum;
}

void TestChoProDrillForm::enterNote(int voice, int position, const TPitch &pitch)
{
    TChordGridNotation *score = m_form->progression();
    const THar_ChordSlot *slot = m_drill->chords.at(position);
    int column = 0;
    for (int i = 0; i < position; ++i)
        column += m_drill->chords.at(i)->barIndex == slot->barIndex ? 1 : 0;
    const TChordGridNotation::VoicePlace place = TChordGridNotation::voicePlace(voice);
    const int partIndex = score->partCount() == 2 ? place.part : 0;
    const TNotationBar *bar = score->barAt(slot->barIndex);
    QVERIFY(bar);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *measure = bar->measure(partIndex);
    const TNotationDivision *division = bar->eventColumn(column);
    QVERIFY(division);
    const TClefTypeClass::Type clef = score->part(partIndex)->clefType;
    const int x = line->position.x + bar->position.x + division->position.x;
    const int y = line->position.y + bar->position.y + measure->position.y
        + staffPosition(pitch.noteName, pitch.octave, false, clef, 0);
    const QPoint at(score->scaled(x), score->scaled(y));
    // The voice on the note palette, where the student has a choice.
    auto *voiceButton = m_form->notePalette()->findChild<QToolButton *>(
        place.voice == 0 ? QStringLiteral("btnVoice1") : QStringLiteral("btnVoice2"));
    if (voiceButton && voiceButton->isEnabled() && !voiceButton->isChecked())
        click(voiceButton);
    QTest::mouseMove(score->contentWidget(), at);
    QTest::mouseRelease(score->contentWidget(), Qt::LeftButton, {}, at);
}

// Chords clicked into the frames: all right gives the one-score result;
// one wrong chord, clicked over its frame, is counted and marked in the
// frames of the result.
void TestChoProDrillForm::chordsClickedIntoTheFramesAreMarked()
{
    open(chordProgressions, QStringLiteral("HHHHE"));
    QVERIFY(m_form->chordButtons()->isVisible());
    QVERIFY(!m_form->notePalette()->isVisible());
    QVERIFY(m_form->instructionsLabel()->text().contains(QStringLiteral("Tonality: Major")));
    QCOMPARE(m_form->progression()->selectedPosition(), 0);
    const int n = m_drill->chordCount();
    for (int position = 0; position < n; ++position) {
        QCOMPARE(m_form->progression()->selectedPosition(), position);
        clickChord(chordNumAt(position));
    }
    QCOMPARE(m_form->progression()->selectedPosition(), -1);

    // The third frame clicked and given a wrong chord.
    TChordFrame *third = m_form->progression()->answerFrames().at(2);
    QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().center());
    QCOMPARE(m_form->progression()->selectedPosition(), 2);
    const int wrongChord = chordNumAt(2) == 13 ? 10 : 13;
    clickChord(wrongChord);
    QCOMPARE(m_form->progression()->chordAt(2), wrongChord);

    TMessageBoxRecorder boxes;
    click(m_form->submitButton());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_drill->chordAnswers.size(), n);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->questionComplexScore.expected, n);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 1);
    QCOMPARE(m_drill->questionComplexScore.correct, n - 1);
    auto *page = qobject_cast<TResultPageMobile *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page && page->isOneScorePageCurrent());
    const QList<QList<QWidget *>> &rows = page->scoreOne()->cellGrid().cells;
    QCOMPARE(rows.size(), 2);
    for (int position = 0; position < n; ++position) {
        auto *frame = qobject_cast<TChordFrame *>(rows.at(1).at(position));
        QVERIFY(frame);
        QCOMPARE(frame->property("highlighted").toBool(), position == 2);
    }

    // Answered rightly the page has one row of frames.
    m_drill->chordAnswers[2] = chordNumAt(2);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
    page = qobject_cast<TResultPageMobile *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page->isOneScorePageCurrent());
    QCOMPARE(page->scoreOne()->cellGrid().cells.size(), 1);
}

// A chord into the last frame moves the selection past the end: the next
// chord clicked only clears the palette's check, until a frame is clicked.
void TestChoProDrillForm::lastFrameFilledLeavesNoSelection()
{
    open(chordProgressions, QStringLiteral("HHHHE"), true);
    // The first chord is given: answering starts at the second frame.
    QCOMPARE(m_form->progression()->selectedPosition(), 1);
    const int last = m_drill->chordCount() - 1;
    TChordFrame *frame = m_form->progression()->answerFrames().at(last);
    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->rect().center());
    QCOMPARE(m_form->progression()->selectedPosition(), last);
    clickChord(chordNumAt(last));
    QCOMPARE(m_form->progression()->selectedPosition(), -1);
    clickChord(1);
    QCOMPARE(m_form->progression()->chordAt(last), chordNumAt(last));
    QVERIFY(!paletteButton(1)->isChecked());
    // The given first frame takes no click.
    TChordFrame *given = m_form->progression()->answerFrames().first();
    QTest::mouseClick(given, Qt::LeftButton, {}, given->rect().center());
    QCOMPARE(m_form->progression()->selectedPosition(), -1);
}

// When the chord names are shown, not entered, clicks on the progression
// select nothing.
void TestChoProDrillForm::framesWithShownChordsKeepThePalette()
{
    open(partDictation, QStringLiteral("ESSSS"));
    QVERIFY(!m_form->chordButtons()->isVisible());
    QVERIFY(m_form->notePalette()->isVisible());
    QCOMPARE(m_form->progression()->selectedPosition(), -1);
    TChordFrame *frame = m_form->progression()->answerFrames().at(1);
    const QPoint at = frame->mapTo(m_form->progression()->contentWidget(), frame->rect().center());
    QTest::mouseClick(m_form->progression()->contentWidget(), Qt::LeftButton, {}, at);
    QCOMPARE(m_form->progression()->selectedPosition(), -1);
}

// Submit with empty frames shows "Confirm" and answering goes on, the
// question not played again.
void TestChoProDrillForm::emptyFramesAskForConfirmation()
{
    open(chordProgressions, QStringLiteral("HHHHE"));
    silence();
    clickChord(chordNumAt(0));
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    click(m_form->submitButton());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("You haven't clicked in enough chords!"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_form->questionActive);
    QCoreApplication::processEvents();
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    QVERIFY(m_output->noteOnKeys().isEmpty());
    // Answering starts again at the first frame; its chord stays.
    QCOMPARE(m_form->progression()->selectedPosition(), 0);
    QCOMPARE(m_form->progression()->chordAt(0), chordNumAt(0));
}

// The bass clicked onto its staff over the rests: one note respelled
// (the same key as the right one) is wrong, and Play My Answer plays the
// student's bass with the voices shown.
void TestChoProDrillForm::bassWrittenOnTheStaffIsMarkedAndPlayed()
{
    open(partDictation, QStringLiteral("ESSSS"));
    silence();
    QList<TMidiPlayNote> bass;
    m_drill->generator.voiceNotes(bass, TChoProLevel::Bass);
    const int n = m_drill->chordCount();
    QCOMPARE(bass.size(), n);
    for (int position = 0; position < n; ++position)
        enterNote(TChoProLevel::Bass, position, bass.at(position).pitch());
    TMessageBoxRecorder boxes;
    click(m_form->submitButton());
    QCOMPARE(boxes.count(), 0);
    m_drill->assessAnswer();
    QVERIFY2(m_drill->answerCorrect, qPrintable(QString::number(m_drill->wrongCounts.at(0))));
    QCOMPARE(m_drill->questionComplexScore.expected, n);

    // A new question of the same bass, its second note written a key higher.
    seedRandom(3);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    silence();
    for (int position = 0; position < n; ++position) {
        TPitch pitch = bass.at(position).pitch();
        if (position == 1)
            pitch = TPitch(TNoteName(((pitch.noteName / 5 + 1) % 7) * 5 + 2),
                           pitch.noteName / 5 == 6 ? pitch.octave + 1 : pitch.octave);
        enterNote(TChoProLevel::Bass, position, pitch);
    }
    QPushButton *play = m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer);
    QVERIFY(play && play->isVisible());
    click(play);
    const QList<int> expected = sortedSounding(m_drill->answerScore.parts);
    QTRY_COMPARE_WITH_TIMEOUT(m_output->noteOnKeys().size(), expected.size(), playedWithinMs);
    QList<int> played = m_output->noteOnKeys();
    std::sort(played.begin(), played.end());
    QCOMPARE(played, expected);
    click(m_form->submitButton());
    QCOMPARE(boxes.count(), 0);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->wrongCounts.at(TChoProLevel::Bass), 1);
}

// The soprano complete and the bass a note short: the completeness text
// names the bass alone.
void TestChoProDrillForm::incompleteVoiceIsNamed()
{
    open(partDictation, QStringLiteral("ESSES"));
    silence();
    QList<TMidiPlayNote> bass;
    QList<TMidiPlayNote> soprano;
    m_drill->generator.voiceNotes(bass, TChoProLevel::Bass);
    m_drill->generator.voiceNotes(soprano, TChoProLevel::Soprano);
    const int n = m_drill->chordCount();
    for (int position = 0; position < n; ++position) {
        enterNote(TChoProLevel::Soprano, position, soprano.at(position).pitch());
        if (position < n - 1)
            enterNote(TChoProLevel::Bass, position, bass.at(position).pitch());
    }
    TMessageBoxRecorder boxes;
    click(m_form->submitButton());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have only clicked in %1 out of %2 notes for "
                                               "voice Bass.")
                                    .arg(n - 1)
                                    .arg(n));
}

void TestChoProDrillForm::storedVoicesStandByElement_data()
{
    QTest::addColumn<QString>("modes");
    QTest::newRow("outer parts entered, inner shown") << "ESSES";
    QTest::newRow("the bass alone, the others hidden") << "EHHHS";
    QTest::newRow("the soprano alone, the others hidden") << "HHHES";
    QTest::newRow("inner parts entered, outer hidden") << "HEEHS";
    QTest::newRow("tenor hidden under a written bass") << "EHSSS";
    QTest::newRow("alto hidden over a shown tenor") << "HSHES";
    QTest::newRow("all four entered") << "EEEES";
}

// Whatever stands on the staves, the stored answer holds the four voices
// by element, the hidden ones from the progression: the right notes
// written give a right answer and an answer file of all four voices.
void TestChoProDrillForm::storedVoicesStandByElement()
{
    QFETCH(QString, modes);
    open(partDictation, modes);
    silence();
    for (int voice = 0; voice < TChoProLevel::voiceCount; ++voice) {
        if (!m_drill->isEntered(voice))
            continue;
        QList<TMidiPlayNote> notes;
        m_drill->generator.voiceNotes(notes, voice);
        for (int position = 0; position < notes.size(); ++position)
            enterNote(voice, position, notes.at(position).pitch());
    }
    TMessageBoxRecorder boxes;
    click(m_form->submitButton());
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.count() ? boxes.last().text : QString()));
    QCOMPARE(m_drill->answerScore.parts.size(), TChoProLevel::voiceCount);
    for (int voice = 0; voice < TChoProLevel::voiceCount; ++voice) {
        QList<TMidiPlayNote> expected;
        m_drill->generator.voiceNotes(expected, voice);
        QList<TMidiPlayNote> stored;
        for (const TMidiPlayNote &note : m_drill->answerScore.parts.at(voice).notes) {
            if (!note.callBack)
                stored << note;
        }
        QCOMPARE(stored.size(), expected.size());
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(stored.at(i).pitch(), expected.at(i).pitch());
    }
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
    QCOMPARE(m_drill->answerSmf.tempo(), fastTempo);
    QCOMPARE(m_drill->answerSmf.timeSig(), int(TTimeSigClass::ts44));
}

// With the bass and the chords entered, the box offers those two: the bass
// unticked clears the chords alone; cancelled, nothing is cleared.
void TestChoProDrillForm::clearBoxClearsOnlyTheChosenElements()
{
    open(partDictation, QStringLiteral("ESSSE"));
    silence();
    QList<TMidiPlayNote> bass;
    m_drill->generator.voiceNotes(bass, TChoProLevel::Bass);
    enterNote(TChoProLevel::Bass, 0, bass.first().pitch());
    clickChord(chordNumAt(0));
    QPushButton *clear = m_form->drillButtonBox()->button(TDrillButtonBox::ClearAnswer);

    bool shown = false;
    answerClearBoxWhenShown({}, QDialogButtonBox::Cancel, &shown);
    click(clear);
    QVERIFY(shown);
    QCOMPARE(m_form->progression()->chordAt(0), chordNumAt(0));
    m_form->progression()->toMusicTracks(m_drill->answerScore, -1);
    QCOMPARE(countSoundingNotes(m_drill->answerScore.parts.last().notes, 0), 1);

    shown = false;
    answerClearBoxWhenShown({TChoProLevel::Bass}, QDialogButtonBox::Ok, &shown);
    click(clear);
    QVERIFY(shown);
    QCOMPARE(m_form->progression()->chordAt(0), 0);
    QCOMPARE(m_form->progression()->selectedPosition(), 0);
    TMidiPlayScore written;
    m_form->progression()->toMusicTracks(written, -1);
    QCOMPARE(countSoundingNotes(written.parts.last().notes, 0), 1);
}

// The dialog, run on its own, offers only the listed elements; with one
// element entered the form clears it at once.
void TestChoProDrillForm::clearingOneElementAsksNothing()
{
    QList<int> elements{TChoProLevel::Tenor, TChoProLevel::ChordNames};
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto *dialog = qobject_cast<TfrmChoProClear *>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (!dialog)
            return;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Clear progression elements"));
        for (int element = 0; element < TChoProLevel::elementCount; ++element) {
            const bool offered =
                element == TChoProLevel::Tenor || element == TChoProLevel::ChordNames;
            QCOMPARE(dialog->elementBox(element)->isEnabled(), offered);
            QCOMPARE(dialog->elementBox(element)->isChecked(), offered);
        }
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    TfrmChoProClear::execute(elements, nullptr);
    QVERIFY(shown);
    QCOMPARE(elements, (QList<int>{TChoProLevel::Tenor, TChoProLevel::ChordNames}));

    open(chordProgressions, QStringLiteral("HHHHE"));
    silence();
    clickChord(chordNumAt(0));
    clickChord(chordNumAt(1));
    QTimer::singleShot(0, [&shown] { shown = QApplication::activeModalWidget() != nullptr; });
    click(m_form->drillButtonBox()->button(TDrillButtonBox::ClearAnswer));
    QCOMPARE(m_form->progression()->chordAt(0), 0);
    QCOMPARE(m_form->progression()->chordAt(1), 0);
    QCoreApplication::processEvents();
    QVERIFY(!shown);
}

// The question plays the key-setting chords, then the progression.
void TestChoProDrillForm::questionPlaysTheContextThenTheProgression()
{
    open(partDictation, QStringLiteral("ESSSS"));
    QList<int> expected;
    for (const TMidiPlayNote &note : m_drill->keyContextNotes) {
        if (note.isPitched())
            expected << note.noteNum;
    }
    for (const THar_ChordSlot *slot : m_drill->chords) {
        QList<int> chord;
        for (int voice = 0; voice < TChoProLevel::voiceCount; ++voice)
            chord << slot->pitch(voice);
        std::sort(chord.begin(), chord.end());
        expected += chord;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_output->noteOnKeys().size(), expected.size(), playedWithinMs);
    // The notes of one chord may come in any order: the context's first.
    const int context = countSoundingNotes(m_drill->keyContextNotes, 0);
    QList<int> played = m_output->noteOnKeys();
    QList<int> contextPlayed = played.mid(0, context);
    QList<int> contextExpected = expected.mid(0, context);
    std::sort(contextPlayed.begin(), contextPlayed.end());
    std::sort(contextExpected.begin(), contextExpected.end());
    QCOMPARE(contextPlayed, contextExpected);
    std::sort(played.begin(), played.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(played, expected);
}

void TestChoProDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("picture");
    QTest::newRow("chord progressions") << chordProgressions << "HHHHE"
                                        << "choprodrillform-chords";
    QTest::newRow("advanced chord progressions")
        << int(TChoProTopic::advancedChordProgressionNumber) << "HHHHE"
        << "choprodrillform-advanced";
    QTest::newRow("part dictation") << partDictation << "ESSES" << "choprodrillform-dictation";
    QTest::newRow("advanced part dictation")
        << int(TChoProTopic::advancedPartDictationNumber) << "EEEEE"
        << "choprodrillform-advanced-dictation";
}

// Under Xvfb: the form of each topic with a first chord and note answered,
// its score, palettes and buttons shown whole.
void TestChoProDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    QFETCH(int, topicNum);
    QFETCH(QString, modes);
    QFETCH(QString, picture);
    const StyleSheetInForce styleSheet;
    open(topicNum, modes);
    silence();
    if (m_drill->chordsToEnter)
        clickChord(chordNumAt(0));
    for (int voice = 0; voice < TChoProLevel::voiceCount; ++voice) {
        if (!m_drill->isEntered(voice))
            continue;
        QList<TMidiPlayNote> notes;
        m_drill->generator.voiceNotes(notes, voice);
        enterNote(voice, 0, notes.first().pitch());
    }
    QApplication::processEvents();
    const WidgetPicture shot(m_form, picture);
    QVERIFY(!shot.image().isNull());
    QList<const QWidget *> shown{m_form->instructionsLabel(), m_form->helpButton(),
                                 m_form->progression(), m_form->submitButton(),
                                 m_form->replayButton()};
    if (m_drill->chordsToEnter)
        shown << m_form->chordButtons();
    if (m_drill->voicesToEnter > 0)
        shown << m_form->notePalette()
              << m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer);
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The form asks for the whole progression's width; where the screen
    // holds less, the score scrolls to it.
    const TChordGridNotation *score = m_form->progression();
    const int content = score->contentWidthHint(true);
    QVERIFY(m_form->preferredSize().width() >= content);
    if (content > score->width())
        QVERIFY(score->horizontalScrollBar()->maximum() > 0);
}

KORVEL_TEST_MAIN(TestChoProDrillForm)
#include "tst_choprodrillform.moc"
