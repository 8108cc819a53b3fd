/*
 * Shows TDPolRhyInfoWidget on the patterns of a seed database and checks the list, the score of
 * the selected pattern and the drum strokes that playing sends out. Selecting a list row loads a
 * score of two parts, right hand first; Play sends it through the shared TAudioSystem to the
 * recording output, where noteOns() picks out the strokes. initTestCase() makes the database once,
 * while init() and cleanup() refill and empty the global pattern catalogue and the devices around
 * each test. Tests that change the catalogue do so before they build the widget, which takes its
 * list from it.
 */
#include "core/base/taskresult.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/dpolrhyinfowidget.h"
#include "student/playcontrols.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/polrhypatternlist.h"
#include "theory/duration.h"
#include "theory/notes/midiplayscore.h"
#include "theory/timesigdata.h"
#include "widgets/listwidget.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

// The polyrhythm browser of lesson pages on the seed's patterns: what it
// lists, the score of the selected pattern, and the two hands it plays
// through the recording MIDI output.
class TestPolRhyInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeCatalogueFirstPatternShown();
    void clickedPatternShowsBothHands_data();
    void clickedPatternShowsBothHands();
    void playSoundsEachHandOnItsDrum_data();
    void playSoundsEachHandOnItsDrum();
    void repetitionsReadAtPlay_data();
    void repetitionsReadAtPlay();
    void anotherPatternStopsThePlaying();
    void clickedScoreSoundsTheDrums();
    void patternWithoutTwoHands_data();
    void patternWithoutTwoHands();
    void noteValuesInTheChosenWording_data();
    void noteValuesInTheChosenWording();
    void pictureOnScreen();

private:
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
};

namespace {

constexpr int kBritish = TDuration::British;
constexpr int kPercussionChannel = 10;
// Compared with a part's playProgram as well as with the key of the note-ons: on the percussion
// channel the key chooses the drum.
constexpr int kRightDrum = 39;
constexpr int kLeftDrum = 56;
// Long enough for sixteen bars at the fast tempo, and for two at the
// tempo of the ratio checks.
constexpr int kPlayTimeoutMs = 20000;
// A beat of 125 ms at 480 a minute; at 180 it is 333 ms, against which small delays in sending
// weigh little.
constexpr int kFastTempo = 480;
// Slow enough that the strokes stand well apart.
constexpr int kRatioTempo = 180;

// The helpers below find the parts of the widget by object name, so a child renamed in the form
// makes them return null.
TListWidget *patternList(const TDPolRhyInfoWidget &widget)
{
    return widget.findChild<TListWidget *>(QStringLiteral("patterns"));
}

TNotation *notationOf(const TDPolRhyInfoWidget &widget)
{
    return widget.findChild<TNotation *>(QStringLiteral("notation"));
}

TPlayControls *controlsOf(const TDPolRhyInfoWidget &widget)
{
    return widget.findChild<TPlayControls *>(QStringLiteral("playControls"));
}

QSpinBox *repetitionsOf(const TDPolRhyInfoWidget &widget)
{
    return widget.findChild<QSpinBox *>(QStringLiteral("repetitions"));
}

// The sounding notes of each part of the score, in part order.
QList<int> notesPerPart(const TNotationScore &score)
{
    TMidiPlayScore playback;
    score.toMusicTracks(playback, -1);
    QList<int> counts;
    for (const TMidiPlayPart &part : playback.parts) {
        // A part without pitched notes still adds its 0, so the list keeps one entry for each
        // part; unpitched entries are passed over. 3 against 2 gives {3, 2}.
        int notes = 0;
        for (const TMidiPlayNote &note : part.notes) {
            if (note.isPitched())
                ++notes;
        }
        counts << notes;
    }
    return counts;
}

// A note-on taken apart: channel 1 to 16, key 0 to 127, and the time from a steady clock, which
// changes to the system time do not disturb.
struct NoteOn
{
    int channel;
    int key;
    std::chrono::steady_clock::time_point time;
};

QList<NoteOn> noteOns(const RecordingMidiOutput &output)
{
    QList<NoteOn> ons;
    for (const RecordingMidiOutput::ShortMessage &message : output.shortMessages()) {
        // The status is in the lowest byte, then key and velocity. 0x402799 has status 0x99, a
        // note-on on channel 9 + 1 = 10, key 0x27 = 39 and velocity 0x40. A note-on with velocity
        // 0 means note-off in MIDI and is left out.
        const quint32 word = message.word;
        if ((word & 0xf0) == 0x90 && ((word >> 16) & 0x7f) > 0)
            ons << NoteOn{int(word & 0x0f) + 1, int((word >> 8) & 0x7f), message.time};
    }
    return ons;
}

int countOfKey(const QList<NoteOn> &ons, int key)
{
    return int(std::count_if(ons.cbegin(), ons.cend(), [key](const NoteOn &on) { return on.key == key; }));
}

// The mean time between the strokes of one drum, in milliseconds.
double meanGapMs(const QList<NoteOn> &ons, int key)
{
    QList<std::chrono::steady_clock::time_point> times;
    for (const NoteOn &on : ons) {
        if (on.key == key)
            times << on.time;
    }
    if (times.size() < 2)
        return 0;
    // n strokes have n - 1 gaps, so the span from first to last is divided by that: six strokes
    // have five gaps. Delays between the two ends cancel out, and a single stroke, having no gap,
    // has returned 0 before this division.
    const std::chrono::duration<double, std::milli> span = times.last() - times.first();
    return span.count() / (times.size() - 1);
}

// A bar of 2/4 holding one minim in each of the parts.
QByteArray scoreOfParts(int parts)
{
    // A MusicXML score: divisions 1 makes the quarter the unit, so a half note of duration 2 fills
    // the 2/4 bar. The ids P1, P2 and on tie each part to its entry in the part list, which stands
    // before the parts.
    QString list;
    QString bodies;
    for (int part = 1; part <= parts; ++part) {
        list += QStringLiteral("<score-part id=\"P%1\"/>").arg(part);
        bodies += QStringLiteral("<part id=\"P%1\"><measure number=\"1\"><attributes><divisions>1"
                                 "</divisions><time><beats>2</beats><beat-type>4</beat-type></time>"
                                 "</attributes><note><pitch><step>C</step><octave>5</octave>"
                                 "</pitch><duration>2</duration><type>half</type></note>"
                                 "</measure></part>")
                      .arg(part);
    }
    return QStringLiteral("<score-partwise><part-list>%1</part-list>%2</score-partwise>")
        .arg(list, bodies)
        .toUtf8();
}

// Puts a pattern straight into the loaded catalogue, last: the catalogue's
// own load refuses notation that does not give two hands, so such a row of
// the table never reaches it.
void appendPattern(int number, const QString &name, const QByteArray &notation)
{
    auto *pattern = new TPolRhyPattern;
    pattern->number = number;
    pattern->storedName = name;
    pattern->shownName = name;
    pattern->notation = notation;
    polyRhythmPatterns().append(pattern);
}

} // namespace

// Qt Test runs this before the first init(), so the time signatures are there when the patterns,
// with their notation, are loaded.
void TestPolRhyInfoWidget::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // The notation reader names time signatures through the catalogue.
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
}

// Every test starts from the seed's patterns and a silent recording output.
void TestPolRhyInfoWidget::init()
{
    TTaskResult result;
    // Loaded anew because tests clear the catalogue, add to it or change a name in it.
    QVERIFY2(polyRhythmPatterns().load(result, m_seed->database()), qPrintable(result.fullText()));
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    m_output->forget();
}

void TestPolRhyInfoWidget::cleanup()
{
    // Sound stops and the player leaves the hub while the output still exists; the pointer is
    // nulled because m_devices has gone by then.
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_output = nullptr;
    polyRhythmPatterns().clear();
}

void TestPolRhyInfoWidget::wholeCatalogueFirstPatternShown()
{
    const TDPolRhyInfoWidget widget(kBritish);
    QCOMPARE(widget.objectName(), QStringLiteral("TDPolRhyInfo"));
    QCOMPARE(widget.size(), QSize(880, 612));
    const TListWidget *list = patternList(widget);
    QList<int> values;
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        // -1 stands for a row without a value and would show up in the comparison with the
        // catalogue's numbers.
        values << list->valueAt(row, -1);
        texts << list->item(row)->text();
    }
    QCOMPARE(values, polyRhythmPatterns().patternNumbers());
    QCOMPARE(texts.mid(0, 2), QStringList({"3 against 2", "2 against 3"}));
    // No click has been made: the constructor itself selects the first row and loads its score,
    // which the checks below read.
    QCOMPARE(list->currentRow(), 0);

    const QSpinBox *repetitions = repetitionsOf(widget);
    QCOMPARE(repetitions->minimum(), 1);
    QCOMPARE(repetitions->maximum(), 16);
    QCOMPARE(repetitions->value(), 2);
    QCOMPARE(widget.findChild<QGroupBox *>(QStringLiteral("grpRepetitions"))->title(),
             QStringLiteral("Options"));
    QVERIFY(controlsOf(widget)->isEnabled());

    // The first pattern, set up for the hands.
    const TNotation *score = notationOf(widget);
    QCOMPARE(score->partCount(), 2);
    QCOMPARE(score->playMode, int(pmAll | pmPart));
    QCOMPARE(score->mouseMode, TNotationMouseMode::SelectToPlay);
    for (int margin : {score->measureMarginTop, score->measureMarginBottom,
                       score->systemMarginTop, score->systemMarginBottom})
        QCOMPARE(margin, 0);
    QCOMPARE(score->part(0)->partName, QStringLiteral("Right Hand"));
    QCOMPARE(score->part(1)->partName, QStringLiteral("Left Hand"));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(score->part(i)->playChannel, kPercussionChannel);
    QCOMPARE(score->part(0)->playProgram, kRightDrum);
    QCOMPARE(score->part(1)->playProgram, kLeftDrum);
    // Part order is right hand, then left, so 3 against 2 counts three notes in part 0 and two in
    // part 1.
    QCOMPARE(notesPerPart(*score), QList<int>({3, 2}));
}

void TestPolRhyInfoWidget::clickedPatternShowsBothHands_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("notes");
    QTest::newRow("2 against 3") << 2 << QList<int>{2, 3};
    QTest::newRow("4 against 3") << 3 << QList<int>{4, 3};
    QTest::newRow("5 against 4") << 5 << QList<int>{5, 4};
    QTest::newRow("5 against 3, the last") << 6 << QList<int>{5, 3};
}

void TestPolRhyInfoWidget::clickedPatternShowsBothHands()
{
    QFETCH(int, number);
    QFETCH(QList<int>, notes);
    TDPolRhyInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = patternList(widget);
    clickListRow(list, list->rowOfValue(number));
    QCOMPARE(list->currentValue(-1), number);

    const TNotation *score = notationOf(widget);
    QCOMPARE(score->partCount(), 2);
    // The score holds the bar once; the repetitions come in when it is played and are not written
    // out.
    QCOMPARE(score->barCount(), 1);
    QCOMPARE(notesPerPart(*score), notes);
    QCOMPARE(score->partNames(), QStringList({"Right Hand", "Left Hand"}));
    QCOMPARE(score->part(1)->playProgram, kLeftDrum);
    QCOMPARE(score->mouseMode, TNotationMouseMode::SelectToPlay);
}

void TestPolRhyInfoWidget::playSoundsEachHandOnItsDrum_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("left");
    QTest::newRow("3 against 2") << 1 << 3 << 2;
    QTest::newRow("2 against 3") << 2 << 2 << 3;
    QTest::newRow("3 against 4") << 4 << 3 << 4;
}

// At the default two repetitions: every stroke on
// the percussion channel, each hand on its drum, the strokes of the hands
// spaced in the ratio of the pattern.
void TestPolRhyInfoWidget::playSoundsEachHandOnItsDrum()
{
    QFETCH(int, number);
    QFETCH(int, right);
    QFETCH(int, left);
    TDPolRhyInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = patternList(widget);
    clickListRow(list, list->rowOfValue(number));
    // Set after the pattern is chosen, so that loading cannot put another tempo in its place.
    notationOf(widget)->playTempo = kRatioTempo;
    TPlayControls *controls = controlsOf(widget);

    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    QVERIFY(controls->isPlaying());
    QVERIFY(controls->stopButton()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!controls->isPlaying(), kPlayTimeoutMs);
    QVERIFY(controls->playButton()->isVisible());

    const QList<NoteOn> ons = noteOns(*m_output);
    for (const NoteOn &on : ons)
        QCOMPARE(on.channel, kPercussionChannel);
    // 3 against 2 played twice gives 6 strokes of key 39 and 4 of key 56. The total of 10 rules
    // out note-ons of other keys, such as a count-in.
    QCOMPARE(countOfKey(ons, kRightDrum), 2 * right);
    QCOMPARE(countOfKey(ons, kLeftDrum), 2 * left);
    QCOMPARE(ons.size(), 2 * (right + left));
    // Both hands strike together at the start of each bar: within the
    // bar the mean gaps hold the pattern's ratio, across the bar line too.
    const double ratio = meanGapMs(ons, kRightDrum) / meanGapMs(ons, kLeftDrum);
    // For 3 against 2 the right hand's gap is a third of the bar and the left's a half, so the
    // ratio is 2/3, the left count over the right. Five percent either way allows 0.633 to 0.700.
    const double expected = double(left) / right;
    QVERIFY2(qAbs(ratio - expected) < 0.05 * expected,
             qPrintable(QStringLiteral("ratio %1, expected %2").arg(ratio).arg(expected)));
}

void TestPolRhyInfoWidget::repetitionsReadAtPlay_data()
{
    QTest::addColumn<int>("repetitions");
    QTest::newRow("once") << 1;
    QTest::newRow("sixteen times") << 16;
}

// The spin box counts when Play is pressed: a change during playing waits
// for the next Play.
void TestPolRhyInfoWidget::repetitionsReadAtPlay()
{
    QFETCH(int, repetitions);
    TDPolRhyInfoWidget widget(kBritish);
    TNotation *score = notationOf(widget);
    // The widget is not shown in this test, so playing starts through togglePlay() rather than a
    // click on a button.
    score->playTempo = kFastTempo;
    TPlayControls *controls = controlsOf(widget);
    QSpinBox *spin = repetitionsOf(widget);

    spin->setValue(repetitions);
    controls->togglePlay();
    QVERIFY(controls->isPlaying());
    // The new value differs from the one in play: 1 becomes 3 and 16 becomes 1. A widget that read
    // the box at each bar would give other counts below.
    spin->setValue(repetitions == 1 ? 3 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(!controls->isPlaying(), kPlayTimeoutMs);
    QList<NoteOn> ons = noteOns(*m_output);
    QCOMPARE(countOfKey(ons, kRightDrum), 3 * repetitions);
    QCOMPARE(countOfKey(ons, kLeftDrum), 2 * repetitions);

    m_output->forget();
    controls->togglePlay();
    QTRY_VERIFY_WITH_TIMEOUT(!controls->isPlaying(), kPlayTimeoutMs);
    ons = noteOns(*m_output);
    // This run uses the value set during the first: 3 gives 9 and 6 strokes, 1 gives 3 and 2.
    QCOMPARE(countOfKey(ons, kRightDrum), 3 * spin->value());
    QCOMPARE(countOfKey(ons, kLeftDrum), 2 * spin->value());
}

void TestPolRhyInfoWidget::anotherPatternStopsThePlaying()
{
    TDPolRhyInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The largest number of repetitions, so that the pattern is still playing when the other row
    // is clicked.
    repetitionsOf(widget)->setValue(16);
    TPlayControls *controls = controlsOf(widget);
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    QVERIFY(controls->isPlaying());
    QTRY_VERIFY(!noteOns(*m_output).isEmpty());

    clickListRow(patternList(widget), 1);
    // The player has stopped by the time the click returns; the buttons may follow later through
    // the event loop.
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    QTRY_VERIFY(!controls->isPlaying());
    QVERIFY(controls->playButton()->isVisible());
    QVERIFY(!controls->stopButton()->isVisible());
    QCOMPARE(notesPerPart(*notationOf(widget)), QList<int>({2, 3}));
}

// A click on the score plays what lies under it, with the hands' drums.
void TestPolRhyInfoWidget::clickedScoreSoundsTheDrums()
{
    TDPolRhyInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TNotation *score = notationOf(widget);
    score->playTempo = kFastTempo;
    QTest::mouseClick(score->widget(), Qt::LeftButton, Qt::NoModifier,
                      score->widget()->rect().center());
    QTRY_VERIFY(!noteOns(*m_output).isEmpty());
    TAudioSystem::instance()->midiPlay.waitUntilFinished();
    for (const NoteOn &on : noteOns(*m_output)) {
        QCOMPARE(on.channel, kPercussionChannel);
        QVERIFY(on.key == kRightDrum || on.key == kLeftDrum);
    }
}

void TestPolRhyInfoWidget::patternWithoutTwoHands_data()
{
    QTest::addColumn<bool>("emptyCatalogue");
    QTest::addColumn<QByteArray>("notation");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("parts");

    TNotationScore reader;
    const QByteArray unreadable = "<notation version=\"3\"/>";
    // The reader itself supplies the expected text, so the test follows its wording; the check
    // after it makes sure that the sample really fails to load.
    const QString readerError = TNotationDocument::loadFromData(reader, unreadable);
    QVERIFY(!readerError.isEmpty());
    // An empty box text stands for no box at all, and the last column is the number of parts left
    // in the score.
    QTest::newRow("no pattern") << true << QByteArray() << QString() << 0;
    QTest::newRow("notation that does not load") << false << unreadable << readerError << 0;
    QTest::newRow("one part") << false << scoreOfParts(1)
                              << QStringLiteral("Pattern does not have 2 parts.") << 1;
}

// A pattern that does not give two hands: the box of the selection, if
// any, and then Play sounds nothing, shows no box and stays ready; the
// pattern played before does not come back either.
void TestPolRhyInfoWidget::patternWithoutTwoHands()
{
    QFETCH(bool, emptyCatalogue);
    QFETCH(QByteArray, notation);
    QFETCH(QString, boxText);
    QFETCH(int, parts);

    TMessageBoxRecorder boxes;
    if (emptyCatalogue)
        polyRhythmPatterns().clear();
    else
        appendPattern(77, QStringLiteral("Faulty"), notation);
    TDPolRhyInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = patternList(widget);
    TPlayControls *controls = controlsOf(widget);
    TNotation *score = notationOf(widget);
    if (!emptyCatalogue) {
        // A good pattern played first.
        score->playTempo = kFastTempo;
        // Leaves a played pattern behind, so that the click on Play further down would sound it if
        // the controls had kept it.
        QTest::mouseClick(controls->playButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!controls->isPlaying(), kPlayTimeoutMs);
        QVERIFY(!noteOns(*m_output).isEmpty());
        m_output->forget();
        QCOMPARE(boxes.count(), 0);
        // The click on the faulty row is what brings up the box, not the building of the widget:
        // the count was 0 until here.
        clickListRow(list, list->rowOfValue(77));
    }

    QCOMPARE(boxes.count(), boxText.isEmpty() ? 0 : 1);
    if (!boxText.isEmpty()) {
        QCOMPARE(boxes.last().caption, QStringLiteral("Load pattern"));
        QCOMPARE(boxes.last().text, boxText);
    }
    // Notation that does not load leaves 0 parts, so the score of the good pattern is gone; one
    // part stays on show.
    QCOMPARE(score->partCount(), parts);
    // Without a pattern nothing loads over the single justification.
    if (emptyCatalogue)
        QCOMPARE(score->justified, TNotationJustification::Single);
    // The set-up for two hands is not applied, and what the good pattern had set is undone as
    // well.
    QVERIFY(score->mouseMode != TNotationMouseMode::SelectToPlay);
    if (parts > 0)
        QVERIFY(score->part(0)->partName != QStringLiteral("Right Hand"));

    QVERIFY(controls->isEnabled());
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    QVERIFY(!controls->isPlaying());
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    QVERIFY(noteOns(*m_output).isEmpty());
    QCOMPARE(boxes.count(), boxText.isEmpty() ? 0 : 1);
    QVERIFY(controls->isEnabled());
    QVERIFY(controls->playButton()->isVisible());

    if (emptyCatalogue)
        return;
    // Play still works once a good pattern is chosen again.
    clickListRow(list, 0);
    score->playTempo = kFastTempo;
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    QVERIFY(controls->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!controls->isPlaying(), kPlayTimeoutMs);
    // Three strokes a bar in the two repetitions the spin box starts with.
    QCOMPARE(countOfKey(noteOns(*m_output), kRightDrum), 6);
}

void TestPolRhyInfoWidget::noteValuesInTheChosenWording_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::newRow("British") << int(TDuration::British) << "3 crotchets against 2 minims";
    QTest::newRow("American") << int(TDuration::American)
                              << "3 quarter notes against 2 half notes";
}

void TestPolRhyInfoWidget::noteValuesInTheChosenWording()
{
    QFETCH(int, style);
    QFETCH(QString, name);
    TPolRhyPattern *pattern = polyRhythmPatterns().findPattern(1);
    QVERIFY(pattern);
    // The name is changed in the catalogue before the widget is built, since the list takes its
    // texts then. Each [[...]] mark becomes a note name in the chosen wording: duration=4 plural
    // reads crotchets or quarter notes, duration=2 plural minims or half notes.
    pattern->shownName = QStringLiteral("3 [[duration=4 plural]] against 2 [[duration=2 plural]]");
    const TDPolRhyInfoWidget widget(style);
    QCOMPARE(patternList(widget)->item(0)->text(), name);
}

// The widget at its form's size, the first pattern shown.
void TestPolRhyInfoWidget::pictureOnScreen()
{
    // Declared first, so it is in place before the widget is made and goes after the widget is
    // destroyed.
    StyleSheetInForce style;
    TDPolRhyInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const WidgetPicture picture(&widget, QStringLiteral("polrhyinfowidget"));

    QList<const QWidget *> whole;
    for (const char *name : {"label_2", "patterns", "grpRepetitions", "label", "repetitions",
                             "playControls", "notation"})
        whole << widget.findChild<QWidget *>(QLatin1String(name));
    whole << controlsOf(widget)->playButton();
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    // The score is drawn in dark ink on its page.
    const TNotation *score = notationOf(widget);
    const QImage scorePart = picture.part(score->viewport());
    QVERIFY(WidgetPicture::darkest(scorePart) < 100);
    // The pixel near the corner gives the page colour; a null rectangle would mean that nothing
    // differs from it.
    QVERIFY(!WidgetPicture::inkBounds(scorePart, picture.colourAt(score->viewport(), QPoint(1, 1)))
                 .isNull());
}

KORVEL_TEST_MAIN(TestPolRhyInfoWidget)
#include "tst_polrhyinfowidget.moc"
