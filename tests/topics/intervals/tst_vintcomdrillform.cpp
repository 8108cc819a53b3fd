/*
 * Runs the interval comparison form as the question runner would and checks lamps, sound, answers
 * and layout. A test builds IntComFormFixture, which points the sound system at a recording output
 * and hands a drill over three intervals to the runner, then calls start() to get the live form.
 * From there playback is followed through the form's callbackCount(): 1 and 2 light the lamps in
 * turn, 3 puts them out. The notes heard are decoded from the recorded MIDI words and compared
 * with the drill's own notes. Sound system and program settings are process-wide, so the fixture's
 * destructor has to put them back before the next test.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/runners/questionrunner.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomdrillform.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomtopic.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The interval comparison form driven through the question runner with
// real clicks, playing through the shared MIDI player into a recording
// output: the lamps follow the player's callback markers, the answer
// buttons carry the drill's labels and store the choice.
class TestVIntComDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lampsFollowTheCallbackMarkers();
    void replayLightsTheLampsAgain();
    void stoppingKeepsTheSoundingLampLit();
    void submitWithoutAnAnswerAsksToConfirm();
    void chosenAnswerIsStoredAndClearedForTheNextQuestion_data();
    void chosenAnswerIsStoredAndClearedForTheNextQuestion();
    void pictureOnScreen();
    void withoutSoundOutputTheFormSaysSo();
};

namespace {

using I = TIntervalNameClass;

// The fixture writes this into the settings as the delay before playing. A replay after a click
// would therefore begin about 100 ms later, which sets how long a test must listen to be sure of
// silence.
constexpr int playDelayMs = 100;
// A question plays two crotchets and two minims at 90 beats a minute.
constexpr int questionPlayMs = 4000;
// At 90 beats a minute a crotchet lasts 667 ms and a minim 1333 ms, so 2 x 667 + 2 x 1333 gives
// the 4000 above. The wait adds the same again, 8000 ms in all. It is a ceiling, since the QTRY
// macros go on as soon as the value matches.
constexpr int waitMs = questionPlayMs + 4000;

// Null when the topic is not registered or is of another type. The shared pointer from findTopic
// ends with this statement, so the raw pointer relies on another owner keeping the topic alive.
TRegisteredTopic *comparisonTopic()
{
    return dynamic_cast<TRegisteredTopic *>(
        findTopic(TRegisteredTopic::registry(), TVIntComTopic::number).data());
}

// What the form's test stands on: the recording MIDI output as the sound
// facade's output, a shown anchor, a session whose topic manager knows the
// registered comparison topic, a drill over a level of ascending intervals
// and a question runner over them.
class IntComFormFixture
{
    Q_DISABLE_COPY(IntComFormFixture)

public:
    // The settings are copied in the initialiser list, before the body changes the delay, so the
    // copy holds the values to restore.
    IntComFormFixture()
        : savedSettings(*TProgramSettings::instance()),
          output(devices.addMidiOutput(QStringLiteral("Recording"))),
          session(true),
          drill(comparisonTopic(), nullptr),
          runner(&session, nullptr, &anchor, nullptr)
    {
        TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
        TAudioSystem::instance()->openMidiOutput(nullptr);
        // Drops what opening the output may have recorded, so that playedNotes() starts with the
        // question's first note.
        output->forget();
        // Three entries of group 1, the ascending one. A single entry in a group would fail the
        // level's own check.
        level.intervals.entries = {TLevelIntervalItem(1, I::intMaj2),
                                   TLevelIntervalItem(1, I::intPer5),
                                   TLevelIntervalItem(1, I::intPer8)};
        drill.setTopicLevel(&level, {});
        anchor.setGeometry(50, 40, 700, 500);
        anchor.show();
        runner.setDrill(&drill);
    }

    // The order matters. The drill leaves the runner while both exist, then the deletions queued
    // by deleteLater are carried out here, since no event loop is left running to do it. Sound is
    // stopped and the hub's player taken away before the members go, among them devices, which
    // supplied the output. The settings come back last.
    ~IntComFormFixture()
    {
        runner.clearDrill();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAudioSystem *sound = TAudioSystem::instance();
        sound->stopAll();
        sound->midiHub.setMidiPlay(nullptr);
        TProgramSettings::setInstance(savedSettings);
    }

    // Asks the runner for the next question and returns the form showing it. A failed run prints
    // its reason and gives null, as does a form of another type, so callers verify the pointer
    // first. Calling it again moves on to another question.
    TVIntComDrillForm *start()
    {
        TTaskResult result;
        if (!runner.run(result)) {
            qWarning("%s", qPrintable(result.fullText()));
            return nullptr;
        }
        return qobject_cast<TVIntComDrillForm *>(runner.currentForm());
    }

    QList<int> playedNotes() const
    {
        QList<int> notes;
        for (quint32 word : output->shortWords()) {
            // A short MIDI word holds the status in its low byte, then the note, then the
            // velocity. 0x00643C90 is a note-on (0x90) for note 0x3C = 60 with velocity 0x64 =
            // 100. Masking with 0xF0 accepts any channel, and velocity 0 is left out because MIDI
            // treats it as a note-off.
            if ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0)
                notes << int((word >> 8) & 0x7F);
        }
        return notes;
    }

    // The order is the order of sounding, first interval then second, so the list can be compared
    // directly with playedNotes().
    QList<int> questionNotes() const
    {
        return {drill.startNote1.midiNumber(), drill.endNote1.midiNumber(),
                drill.startNote2.midiNumber(), drill.endNote2.midiNumber()};
    }

    // Members are built in this order and destroyed in reverse. The settings copy must come first,
    // devices before the output it supplies, level before the drill that is given its address, and
    // runner last because it is handed the session and the anchor.
    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    RecordingMidiOutput *output;
    QWidget anchor;
    TAppSession session;
    TVIntComLevel level;
    TVIntComDrill drill;
    TQuestionRunner runner;
};

// Reads the lamp's state from its style sheet, so it depends on the exact spelling of the colour,
// capitals included. The picture test looks for the same green as actual pixels.
bool lit(const QLabel *indicator)
{
    return indicator->styleSheet().contains(QLatin1String("#329E2F"));
}

// The lamps as "12": 1 or 2 for a lit lamp, - for an unlit one.
QString lamps(const TVIntComDrillForm *form)
{
    return QString(lit(form->indicator1()) ? '1' : '-') + (lit(form->indicator2()) ? '2' : '-');
}

} // namespace

// Qt Test calls this before each test function and each data row, so the random sequence starts
// from the same point whichever tests ran earlier.
void TestVIntComDrillForm::init()
{
    seedRandom(113);
}

void TestVIntComDrillForm::lampsFollowTheCallbackMarkers()
{
    IntComFormFixture fixture;
    TVIntComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    // The play delay is still running, so no marker has come and both lamps are dark.
    QCOMPARE(lamps(form), QStringLiteral("--"));
    QCOMPARE(form->instructionsLabel()->text(), fixture.drill.questionText);
    QCOMPARE(form->answer1()->text(), fixture.drill.choices.at(0));
    QCOMPARE(form->answer2()->text(), fixture.drill.choices.at(1));

    // The first marker comes before any note, the second between the
    // intervals, the third after the last.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    // Read straight after the count changes, because this state lasts only until the next marker.
    QCOMPARE(lamps(form), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("-2"));
    // Only the first two notes are compared, as the second interval may already have begun by the
    // time the list is read.
    QCOMPARE(fixture.playedNotes().mid(0, 2), fixture.questionNotes().mid(0, 2));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("--"));
    QCOMPARE(fixture.playedNotes(), fixture.questionNotes());
}

void TestVIntComDrillForm::replayLightsTheLampsAgain()
{
    IntComFormFixture fixture;
    TVIntComDrillForm *form = fixture.start();
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    // Without this the first playing's four notes would stay in the list and the comparison at the
    // end would see eight.
    fixture.output->forget();

    QPushButton *replay = form->drillButtonBox()->button(TDrillButtonBox::Replay);
    QVERIFY(replay && replay->isVisible());
    QTest::mouseClick(replay, Qt::LeftButton);
    // The count stood at 3, so reaching 1 shows that a replay starts counting afresh.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    QCOMPARE(fixture.playedNotes(), fixture.questionNotes());
}

void TestVIntComDrillForm::stoppingKeepsTheSoundingLampLit()
{
    IntComFormFixture fixture;
    TVIntComDrillForm *form = fixture.start();
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    // Playback is cut off during the second interval, between the second marker and the third.
    TAudioSystem::instance()->midiPlay.stop();
    // Gives a third marker 2000 ms to arrive. The count staying at 2 shows that stopping does not
    // run the remaining markers, and so nothing puts the second lamp out.
    QTest::qWait(questionPlayMs / 2);
    QCOMPARE(form->callbackCount(), 2);
    QCOMPARE(lamps(form), QStringLiteral("-2"));
}

void TestVIntComDrillForm::submitWithoutAnAnswerAsksToConfirm()
{
    IntComFormFixture fixture;
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVIntComDrillForm *form = fixture.start();
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    fixture.output->forget();

    // Has to exist before the click, so that the box raised by the click is recorded.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("You have not selected an answer!"));
    QVERIFY(form->isVisible());
    QVERIFY(form->questionActive);
    // Nothing is replayed.
    QTest::qWait(playDelayMs + 300);
    QVERIFY(fixture.playedNotes().isEmpty());
    QCOMPARE(ended.count(), 0);
}

// The first column is the object name of the radio button, the second the value the drill must
// then hold, counted from 0.
void TestVIntComDrillForm::chosenAnswerIsStoredAndClearedForTheNextQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("first") << "answer1" << 0;
    QTest::newRow("second") << "answer2" << 1;
}

void TestVIntComDrillForm::chosenAnswerIsStoredAndClearedForTheNextQuestion()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    IntComFormFixture fixture;
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVIntComDrillForm *form = fixture.start();
    QVERIFY(form);

    auto *answer = form->findChild<QRadioButton *>(button);
    QVERIFY(answer && answer->isVisible());
    // Aims at the button's round mark near the left edge. The default target is the widget's
    // centre, which in a wide button can lie beyond the text, where a radio button takes no click.
    QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
    QVERIFY(answer->isChecked());
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    QVERIFY(!form->questionActive);
    // The question is inactive as soon as the click returns, while the runner's signal is allowed
    // to come later.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), 0);
    QCOMPARE(fixture.drill.answer.choice, choice);
    fixture.drill.assessAnswer();
    // A wrong choice is as good a case as a right one: the drill must mark it correct exactly when
    // it equals correctChoice.
    QCOMPARE(fixture.drill.answerCorrect, choice == fixture.drill.correctChoice);

    // The next question starts with neither button checked.
    QVERIFY(fixture.start() == form);
    QVERIFY(!form->answer1()->isChecked());
    QVERIFY(!form->answer2()->isChecked());
    QCOMPARE(form->answer1()->text(), fixture.drill.choices.at(0));
    QCOMPARE(form->answer2()->text(), fixture.drill.choices.at(1));
    // In the second row this shows that the stored 1 was reset. In the first row the value was 0
    // already, so there the unchecked buttons are the real evidence.
    QCOMPARE(fixture.drill.answer.choice, 0);
}

void TestVIntComDrillForm::pictureOnScreen()
{
    IntComFormFixture fixture;
    TVIntComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The picture must be taken while the first lamp is lit, since the colour checks at the end
    // read the picture and not the live form.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    const WidgetPicture picture(form, QStringLiteral("vintcomdrillform"));
    QVERIFY(!picture.image().isNull());
    QVERIFY(form->width() >= TVIntComDrillForm::formWidth);
    QVERIFY(form->height() >= TVIntComDrillForm::formHeight);

    // Every text is shown whole inside its widget, and the widgets inside
    // the form.
    for (QLabel *label : {form->instructionsLabel(), form->indicator1(), form->indicator2()}) {
        QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
        // With word wrap the text's height grows with its lines, while a word too long for the
        // label makes it wider, so both sizes are compared.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                             Qt::TextWordWrap, label->text());
        QVERIFY2(text.height() <= label->contentsRect().height()
                     && text.width() <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
    }
    QWidget *submit = form->drillButtonBox()->button(TDrillButtonBox::Submit);
    for (QWidget *widget :
         QList<QWidget *>{form->answer1(), form->answer2(), submit,
                          form->drillButtonBox()->button(TDrillButtonBox::Replay)}) {
        QVERIFY2(widget->isVisible() && widget->width() >= widget->sizeHint().width(),
                 qPrintable(widget->objectName()));
        // A button in the button box has a position relative to that box, so it is mapped to the
        // form before the two rectangles are compared.
        const QRect inForm(widget->mapTo(form, QPoint(0, 0)), widget->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
    // The lit lamp shows in its green.
    QVERIFY(WidgetPicture::shows(picture.part(form->indicator1()), QColor(0x32, 0x9E, 0x2F)));
    QVERIFY(!WidgetPicture::shows(picture.part(form->indicator2()), QColor(0x32, 0x9E, 0x2F)));
}

// A machine where no sound output device opens: the form, which asks
// questions to be heard, says so above its buttons, whole and inside the
// form.
void TestVIntComDrillForm::withoutSoundOutputTheFormSaysSo()
{
    IntComFormFixture fixture;
    TMessageBoxRecorder boxes;
    // The fixture has already opened this output successfully. Making it fail and opening the
    // devices again, both before start(), means the form appears with no sound.
    fixture.output->failOpenWith(QStringLiteral("No sound output device could be opened."));
    TAudioSystem::instance()->openAudioDevices(nullptr);
    TVIntComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QLabel *notice = form->noSoundNotice();
    QVERIFY(notice && notice->isVisible());
    const WidgetPicture picture(form, QStringLiteral("vintcomdrillform-nosound"));
    QCOMPARE(notice->text(),
             QStringLiteral("No sound output: the question cannot be heard."));
    const QRect text = notice->fontMetrics().boundingRect(notice->contentsRect(),
                                                          Qt::TextWordWrap, notice->text());
    QVERIFY(text.height() <= notice->contentsRect().height()
            && text.width() <= notice->contentsRect().width());
    // Takes the colour near the label's corner as background. Bounds that are not null mean
    // something was drawn in another colour, so the text is really visible.
    QVERIFY(!WidgetPicture::inkBounds(picture.part(notice), picture.colourAt(notice, QPoint(1, 1)))
                 .isNull());
    QWidget *submit = form->drillButtonBox()->button(TDrillButtonBox::Submit);
    for (QWidget *widget : QList<QWidget *>{notice, form->answer1(), form->answer2(), submit}) {
        const QRect inForm(widget->mapTo(form, QPoint(0, 0)), widget->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
    // The notice's bottom edge must not lie below the top edge of the Submit button.
    QVERIFY(notice->mapTo(form, QPoint(0, notice->height())).y()
            <= submit->mapTo(form, QPoint(0, 0)).y());
    // The recorder was in place before the devices were opened, so this covers the failed opening
    // as well as the form: neither raises a message box.
    QCOMPARE(boxes.count(), 0);
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
KORVEL_TEST_MAIN(TestVIntComDrillForm)
#include "tst_vintcomdrillform.moc"
