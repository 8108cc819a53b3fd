/*
 * Drives the pitch comparison form with real clicks and compares its lamps, buttons and MIDI
 * messages with the state of the drill. init builds a new fixture, recording output and form
 * before each test, and cleanup takes them down in a fixed order and restores the program
 * settings. A test shapes the level with setLevel, calls start and then waits with the QTRY
 * macros, which keep the event loop running so that timers and playing can go on. callbackCount
 * tells the tests how far the playing has got, since it rises with the markers in the question.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/midifile/midimessage.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomdrillform.h"
#include "topics/pitch/vpitcomlevel.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 236;
// Written into the program settings by init, so that a question starts to sound soon after it is
// shown.
constexpr int playDelayMs = 100;
// Two half notes at 90 crotchets a minute take under three seconds.
constexpr int waitMs = 15000;
// The colour is looked for twice: in the style sheet of a lamp and in the pixels of the form's
// picture.
const QColor litColour(0x32, 0x9E, 0x2F);
// An instrument a question may have: the first note's, and the second's.
constexpr int firstProgram = 20;

// The offscreen platform draws without a real display; pictureOnScreen leaves out its colour
// checks there.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

bool lit(const QLabel *indicator)
{
    // QColor::name gives "#329e2f" in lower case, while a style sheet may spell it in capitals,
    // hence the comparison without regard to case.
    return indicator->styleSheet().contains(litColour.name(), Qt::CaseInsensitive);
}

// The lamps as "12": 1 or 2 for a lit lamp, - for an unlit one.
QString lamps(const TVPitComDrillForm *form)
{
    return QString(lit(form->indicator1()) ? '1' : '-') + (lit(form->indicator2()) ? '2' : '-');
}

// A short message is packed with the status in the lowest byte, then the key, then the velocity.
// 0x643C91 is status 0x91, key 60 and velocity 100, so it counts; the mask 0xF0 removes the
// channel. Velocity 0 is excluded because MIDI treats such a message as a note off.
bool isNoteOn(quint32 word)
{
    return (word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0;
}

// Controller 120 is All Sound Off in the MIDI standard. 0x78B1 matches: 0xB1 is a control change
// and 0x78 is 120.
bool isAllSoundOff(quint32 word)
{
    return (word & 0xF0) == 0xB0 && ((word >> 8) & 0x7F) == 120;
}

} // namespace

// The pitch comparison form over the drill of a topic fixture, playing
// through the shared MIDI player into a recording output and driven with
// real clicks.
class TestVPitComDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init before and cleanup after every test run, including each data row, and
    // calls cleanup after a failed test too.
    void init();
    void cleanup();
    void lampsFollowTheCallbackMarkers();
    void programsReachBothChannelsBeforeTheNotes();
    void replayStartsAgainWithTheFirstLamp();
    void answerButtonsFollowTheLevel_data();
    void answerButtonsFollowTheLevel();
    void submitWithoutAChoiceKeepsTheQuestionOpen();
    void checkedButtonStoresItsCode_data();
    void checkedButtonStoresItsCode();
    void melodyQuestionHidesThePlayBoxes();
    void levelWithoutPairsStartsNothing();
    void pictureOnScreen();

private:
    // A two-note level of the directions HLS over all twelve notes.
    void setLevel(const QString &directions, int melodyBars = TVPitComLevel::TwoNotes);
    bool start();
    void click(QAbstractButton *button) const;
    QList<int> playedNotes() const;

    TemporaryHome m_home;
    // A copy of the settings as they were before init changed the delay; cleanup writes it back.
    std::unique_ptr<TProgramSettings> m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Comes from m_devices and is set to null together with it.
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TopicFixture> m_fixture;
    // The level, drill and form pointers lead into m_fixture and are valid from init until cleanup
    // resets the fixture.
    TVPitComLevel *m_level = nullptr;
    TVPitComDrill *m_drill = nullptr;
    TVPitComDrillForm *m_form = nullptr;
};

void TestVPitComDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestVPitComDrillForm::init()
{
    m_fixture = std::make_unique<TopicFixture>(topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // The copy must be made before the next line changes the delay, or cleanup would restore the
    // changed value.
    m_savedSettings = std::make_unique<TProgramSettings>(*TProgramSettings::instance());
    TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    // Opening comes after the recording device has been added, so that the output can be found.
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    m_level = qobject_cast<TVPitComLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVPitComDrill *>(m_fixture->drill.get());
    m_form = qobject_cast<TVPitComDrillForm *>(m_fixture->form());
    QVERIFY(m_level && m_drill && m_form);
    // Removes messages sent while the output was opened, so the tests see only their own.
    m_output->forget();
    seedRandom(236);
}

// The order matters. Playing stops while form and output still exist, the fixture goes next, then
// the hub lets go of its player, and the devices go last, when nothing plays into them.
void TestVPitComDrillForm::cleanup()
{
    TAudioSystem *sound = TAudioSystem::instance();
    sound->stopAll();
    m_fixture.reset();
    sound->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_output = nullptr;
    TProgramSettings::setInstance(*m_savedSettings);
}

// Allows different instruments only, so that the two notes of a question can be told apart by
// their programs. A melody test has to turn sameInstrument on afterwards.
void TestVPitComDrillForm::setLevel(const QString &directions, int melodyBars)
{
    m_level->melodyBars = melodyBars;
    m_level->allowHigher = directions.contains('H');
    m_level->allowLower = directions.contains('L');
    m_level->allowSame = directions.contains('S');
    m_level->sameInstrument = false;
    m_level->differentInstrument = true;
    // Index 0 is the interval of two equal notes and belongs in the range only when same is
    // allowed.
    m_level->minInterval = m_level->allowSame ? 0 : 1;
    m_level->maxInterval = 12;
    m_level->allowedNotes.pitchClasses.fill(true);
}

// Sets the instrument of the first note and starts a question. The failure text is printed here
// because QVERIFY(start()) in a test would report nothing but false.
bool TestVPitComDrillForm::start()
{
    m_drill->options.instrument = firstProgram;
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    return true;
}

void TestVPitComDrillForm::click(QAbstractButton *button) const
{
    // A failed check returns from this function only: the test is marked as failed, but its next
    // lines still run.
    QVERIFY(button && button->isVisible() && button->isEnabled());
    // A radio button reacts to clicks on its circle and label, not over its whole width. The
    // default click in the middle could miss on a wide button, so the click goes 8 pixels from the
    // left edge.
    if (qobject_cast<QRadioButton *>(button))
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

QList<int> TestVPitComDrillForm::playedNotes() const
{
    return m_output->noteOnKeys();
}

// The first marker comes before the first note, the second before the
// second note, the third after it.
void TestVPitComDrillForm::lampsFollowTheCallbackMarkers()
{
    setLevel(QStringLiteral("HL"));
    QVERIFY(start());
    QVERIFY(m_form->playBox1()->isVisible() && m_form->playBox2()->isVisible());
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("Compare these two notes."));
    QCOMPARE(m_form->answerGroup()->title(), QStringLiteral("The second note was ..."));
    // No event loop has run since the start, so playing has not begun and both lamps are still
    // dark.
    QCOMPARE(lamps(m_form), QStringLiteral("--"));
    // A half note lasts 2 * 60 / 90 = 1.33 seconds at this tempo, which leaves ample time to read
    // the lamps before the next marker changes them.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(m_form), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(m_form), QStringLiteral("-2"));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 3, waitMs);
    QCOMPARE(lamps(m_form), QStringLiteral("--"));
    QTRY_COMPARE_WITH_TIMEOUT(playedNotes().size(), 2, waitMs);
    // The pitched notes of the question in playing order, to be compared with the keys that
    // reached the output.
    QList<int> pair;
    for (const TMidiPlayNote &note : qAsConst(m_drill->questionNotes)) {
        if (note.isPitched())
            pair << note.noteNum;
    }
    QCOMPARE(playedNotes(), pair);
}

// Each note's program reaches its channel after the last reset of the
// output and before the first note.
void TestVPitComDrillForm::programsReachBothChannelsBeforeTheNotes()
{
    setLevel(QStringLiteral("HL"));
    m_level->sameInstrument = false;
    QVERIFY(start());
    // One note is enough, because both programs must have been sent before it.
    QTRY_COMPARE_WITH_TIMEOUT(playedNotes().size(), 1, waitMs);
    QCOMPARE(m_drill->instrument1, firstProgram);
    QVERIFY(m_drill->instrument2 != firstProgram);
    const QList<quint32> words = m_output->shortWords();
    int firstNote = 0;
    // The bound ends the search if no note on was recorded.
    while (firstNote < words.size() && !isNoteOn(words.at(firstNote)))
        ++firstNote;
    int lastReset = firstNote;
    // Walks back from the first note until the word just before is All Sound Off. With reset,
    // program, program, note the first note is at 3 and the walk stops at 1, so the two words
    // between are examined. Without a reset it stops at 0.
    while (lastReset > 0 && !isAllSoundOff(words.at(lastReset - 1)))
        --lastReset;
    const QList<quint32> between = words.mid(lastReset, firstNote - lastReset);
    // Only the presence of the two messages is checked, not which comes first. The channels 1 and
    // 2 are those of the first and second note.
    QVERIFY(between.contains(programChangeMessage(1, m_drill->instrument1)));
    QVERIFY(between.contains(programChangeMessage(2, m_drill->instrument2)));
}

void TestVPitComDrillForm::replayStartsAgainWithTheFirstLamp()
{
    setLevel(QStringLiteral("HL"));
    QVERIFY(start());
    // Waits for the second marker so that Replay is pressed in the middle of the question, with
    // lamp 2 lit.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(m_form), QStringLiteral("-2"));
    // Without this the notes already played would count towards the two expected from the replay.
    m_output->forget();
    click(m_form->drillButtonBox()->button(TDrillButtonBox::Replay));
    QTRY_COMPARE_WITH_TIMEOUT(lamps(m_form), QStringLiteral("1-"), waitMs);
    // The count has to start again with the replay. If it ran on from 2, the first marker would
    // bring it to 3 with lamp 1 lit, and the next check would fail.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 3, waitMs);
    QCOMPARE(lamps(m_form), QStringLiteral("--"));
    QTRY_COMPARE_WITH_TIMEOUT(playedNotes().size(), 2, waitMs);
}

void TestVPitComDrillForm::answerButtonsFollowTheLevel_data()
{
    QTest::addColumn<QString>("directions");
    QTest::newRow("higher and lower") << "HL";
    QTest::newRow("lower and same") << "LS";
    QTest::newRow("all three") << "HLS";
}

// A direction the level forbids has no button.
void TestVPitComDrillForm::answerButtonsFollowTheLevel()
{
    QFETCH(QString, directions);
    setLevel(directions);
    QVERIFY(start());
    QCOMPARE(m_form->answerHigher()->isVisible(), directions.contains('H'));
    QCOMPARE(m_form->answerLower()->isVisible(), directions.contains('L'));
    QCOMPARE(m_form->answerSame()->isVisible(), directions.contains('S'));
    // No answer may be chosen in advance, and the focus stays on the submit button so that no
    // radio button is favoured.
    QVERIFY(!m_form->answerHigher()->isChecked() && !m_form->answerLower()->isChecked()
            && !m_form->answerSame()->isChecked());
    QCOMPARE(m_form->focusWidget(), m_form->submitButton());
}

void TestVPitComDrillForm::submitWithoutAChoiceKeepsTheQuestionOpen()
{
    setLevel(QStringLiteral("HLS"));
    QVERIFY(start());
    // The spy is connected before the click, so a signal sent during the click would be counted
    // and the comparison with 0 below would fail.
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    // Has to exist before the click, as it records the message box that the click brings up.
    TMessageBoxRecorder boxes;
    click(m_form->submitButton());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Select an answer before pressing OK."));
    QVERIFY(m_form->isVisible() && m_form->questionActive);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(m_form->focusWidget(), m_form->submitButton());
    // Submitting again, still without a choice, still keeps it open.
    click(m_form->submitButton());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(ended.count(), 0);
}

void TestVPitComDrillForm::checkedButtonStoresItsCode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    // Same is the third button from the left and code 0.
    QTest::newRow("higher") << "answerHigher" << int(TVPitComDrill::Higher);
    QTest::newRow("lower") << "answerLower" << int(TVPitComDrill::Lower);
    QTest::newRow("same") << "answerSame" << int(TVPitComDrill::Same);
}

void TestVPitComDrillForm::checkedButtonStoresItsCode()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    setLevel(QStringLiteral("HLS"));
    QVERIFY(start());
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    // An unknown name makes findChild return null, which the check in click reports.
    click(m_form->findChild<QRadioButton *>(button));
    click(m_form->submitButton());
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QCOMPARE(m_drill->userAnswer, code);
    // The text is empty only for a right answer, so this holds whichever direction was drawn. If
    // the answer is higher, the row "higher" expects an empty text and the other two rows expect
    // one with words.
    QCOMPARE(m_drill->isAnswerCorrect().isEmpty(), code == m_drill->correctAnswer);
}

void TestVPitComDrillForm::melodyQuestionHidesThePlayBoxes()
{
    setLevel(QStringLiteral("HLS"), TVPitComLevel::Melody2Bars);
    // setLevel permits different instruments only, while a melody is played on one instrument.
    m_level->sameInstrument = true;
    QVERIFY(start());
    // isHidden is true only if the box itself was hidden; isVisible would also be false for a box
    // whose form is not shown.
    QVERIFY(m_form->playBox1()->isHidden() && m_form->playBox2()->isHidden());
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Compare the first and last notes of the melody."));
    // The next two-note question shows them again.
    setLevel(QStringLiteral("HLS"));
    QVERIFY(start());
    QVERIFY(m_form->playBox1()->isVisible() && m_form->playBox2()->isVisible());
}

// Data that bypassed the check: no pair, no question, nothing played.
void TestVPitComDrillForm::levelWithoutPairsStartsNothing()
{
    setLevel(QStringLiteral("HL"));
    m_level->allowedNotes.pitchClasses.fill(false);
    m_level->allowedNotes.pitchClasses[0] = true;
    // C alone still forms an octave, which the range of 1 to 12 from setLevel would allow. Ending
    // at 11 leaves no pair.
    m_level->maxInterval = 11;
    TTaskResult result;
    QVERIFY(!m_form->startQuestion(result));
    QCOMPARE(result.message(),
             QStringLiteral("The allowed notes do not form any allowed intervals."));
    QVERIFY(!m_form->isVisible());
    // Nothing is due to play either.
    QVERIFY(!m_form->playDelayTimer.isActive());
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    QVERIFY(playedNotes().isEmpty());
}

void TestVPitComDrillForm::pictureOnScreen()
{
    setLevel(QStringLiteral("HLS"));
    QVERIFY(start());
    // Positions and sizes are reliable only after the window has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // The picture is taken after the first marker, when lamp 1 is lit and lamp 2 dark, as the
    // colour checks at the end expect.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 1, waitMs);
    const WidgetPicture picture(m_form, QStringLiteral("vpitcomdrillform"));
    QVERIFY(!picture.image().isNull());
    QVERIFY(m_form->width() >= TVPitComDrillForm::formWidth);
    const QList<QWidget *> shown{m_form->answerHigher(), m_form->answerLower(),
                                 m_form->answerSame(), m_form->playBox1(), m_form->playBox2(),
                                 m_form->submitButton(), m_form->replayButton()};
    for (QWidget *widget : shown) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // Converts the widget's rectangle to the form's coordinates, as the widget may sit inside
        // a group box or frame. It must lie wholly inside the form, or part of it would be cut
        // off.
        const QRect inForm(widget->mapTo(m_form, QPoint(0, 0)), widget->size());
        QVERIFY2(m_form->rect().contains(inForm), qPrintable(widget->objectName()));
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                 qPrintable(widget->objectName()));
    }
    for (QLabel *label : {m_form->instructionsLabel(), m_form->indicator1(), m_form->indicator2()}) {
        // Measures the space the text needs when wrapped to the label's width; a text that needs
        // more height or width than the label has would be cut.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                             Qt::TextWordWrap, label->text());
        QVERIFY2(text.height() <= label->contentsRect().height()
                     && text.width() <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
    }
    // The layout checks above run on every platform, the colour checks below only with a real
    // display.
    if (!onScreen())
        return;
    QVERIFY(WidgetPicture::shows(picture.part(m_form->indicator1()), litColour));
    QVERIFY(!WidgetPicture::shows(picture.part(m_form->indicator2()), litColour));
}

KORVEL_TEST_MAIN(TestVPitComDrillForm)
#include "tst_vpitcomdrillform.moc"
