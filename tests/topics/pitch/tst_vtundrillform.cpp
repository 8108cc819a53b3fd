/*
 * Drives the tuning form as a user would and checks both what the form shows and what reaches the
 * MIDI output. TunFormFixture joins a recording output, a level, a drill and a question runner;
 * start() lets the runner ask a question and returns its form. The player then works through the
 * question's file in the event loop, and a test follows it by waiting for callbackCount() to reach
 * a marker. Submitting stores the answer in the drill, and another start() asks the next question
 * in the same form. The fixture changes global settings and the shared sound system, and its
 * destructor puts them back.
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
#include "theory/midifile/midimessage.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtundrillform.h"
#include "topics/pitch/vtunlevel.h"
#include "topics/pitch/vtuntopic.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

// Kept short, since it passes before the playing of a question begins.
constexpr int playDelayMs = 100;
// Fast, so that a question's three half notes pass quickly.
constexpr int testTempo = 360;
// An upper limit, not a pause: the waits end as soon as the marker arrives. At 360 crotchets a
// minute a half note lasts a third of a second, so a file plays for about one second.
constexpr int waitMs = 8000;
// One marker for each of the three half notes and one for the end.
constexpr int markersPerFile = 4;
// Five presses of 10 cents bring the slider from 0 to its end at 50.
constexpr int sharpenPresses = 5;

// What the form's test stands on: the recording MIDI output as the sound
// facade's output, a shown anchor, a session whose topic manager knows the
// registered tuning topic, a drill over a level of the question type and a
// question runner over them.
class TunFormFixture
{
    // The drill holds the level and the runner holds the session, the anchor and the drill by
    // address, so a copy would point into the original.
    Q_DISABLE_COPY(TunFormFixture)

public:
    // Takes the saved copies in the initialiser list, before the body changes the globals. The
    // level gets its question type before the drill gets the level, and the runner gets the drill
    // last, when all it needs is in place.
    explicit TunFormFixture(int questionType)
        : savedSettings(*TProgramSettings::instance()),
          savedTempo(TDrillServices::rememberedTempo),
          output(devices.addMidiOutput(QStringLiteral("Recording"))),
          session(true),
          drill(&TVTunTopic::instance(), nullptr),
          runner(&session, nullptr, &anchor, nullptr)
    {
        TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
        TDrillServices::rememberedTempo.tempo = testTempo;
        TAudioSystem::instance()->openMidiOutput(nullptr);
        // Drops what opening the output may have sent, so a test sees just the messages of its
        // questions.
        output->forget();
        level.questionTypes[TVTunLevel::SharpOrFlat] = questionType == TVTunLevel::SharpOrFlat;
        level.questionTypes[TVTunLevel::TuneInterval] = questionType == TVTunLevel::TuneInterval;
        drill.setTopicLevel(&level, {});
        anchor.setGeometry(50, 40, 700, 500);
        anchor.show();
        runner.setDrill(&drill);
    }

    // Ends the question first, while the sound system and the drill still exist, and then restores
    // what the constructor changed.
    ~TunFormFixture()
    {
        runner.clearDrill();
        // Objects given to deleteLater() would otherwise wait for an event loop and could outlive
        // the members they point to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAudioSystem *sound = TAudioSystem::instance();
        // The sound system is shared by the whole process, so the player is stopped and detached
        // from the hub before the next fixture sets it up again.
        sound->stopAll();
        sound->midiHub.setMidiPlay(nullptr);
        TDrillServices::rememberedTempo = savedTempo;
        TProgramSettings::setInstance(savedSettings);
    }

    // Asks the next question, the first or a later one, and returns the form showing it. A failed
    // run is logged and gives null, as does a form of another class, so callers check the result
    // before using it.
    TVTunDrillForm *start()
    {
        TTaskResult result;
        if (!runner.run(result)) {
            qWarning("%s", qPrintable(result.fullText()));
            return nullptr;
        }
        return qobject_cast<TVTunDrillForm *>(runner.currentForm());
    }

    // The bends of the second note's channel the output was sent, in order.
    QList<int> upperBends() const { return output->pitchBends(TVTunDrill::upperChannel); }

    // Members are built in this order and destroyed in reverse. The saved copies come first, the
    // devices before the output they provide, and the runner last because it is built from the
    // session and the anchor.
    TProgramSettings savedSettings;
    TDrillServices::RememberedTempo savedTempo;
    SoundDeviceLists devices;
    RecordingMidiOutput *output;
    QWidget anchor;
    TAppSession session;
    TVTunLevel level;
    TVTunDrill drill;
    TQuestionRunner runner;
};

// Recognises a lit lamp by the green in its style sheet; the picture test looks for the same
// colour, 0x329E2F, in the pixels.
bool lit(const QLabel *indicator)
{
    return indicator->styleSheet().contains(QLatin1String("#329E2F"));
}

// The lamps as "12": 1 or 2 for a lit lamp, - for an unlit one.
QString lamps(const TVTunDrillForm *form)
{
    return QString(lit(form->firstNote()) ? '1' : '-') + (lit(form->secondNote()) ? '2' : '-');
}

// Null if the form has no button of that name.
QPushButton *button(const TVTunDrillForm *form, const char *name)
{
    return form->findChild<QPushButton *>(QLatin1String(name));
}

// Clicks near the left edge, on the round mark. The middle of a wide radio button may lie beyond
// its text, where Qt doesn't count a click as a hit.
void clickRadio(QRadioButton *radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
}

// 25 cents sharp gives 8192 + 1024 = 9216. The division truncates towards zero, so -5 cents is 204
// steps down, 7988.
int bendOf(int cents)
{
    return PitchBendCentre + cents * PitchBendCentre / 200;
}

} // namespace

// The tuning form driven through the question runner with real clicks and
// key presses, playing through the shared MIDI player into a recording
// output: the lamps follow the player's markers, the slider and the radio
// buttons store the answer, and the end of every question centres the
// second note's bend again.
class TestVTunDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lampsFollowTheMarkers();
    void tuneQuestionStartsAtZeroAndStepsByTen();
    void arrowKeysMoveTheSliderByOneCent_data();
    void arrowKeysMoveTheSliderByOneCent();
    void sharpOrFlatNeedsAChoice();
    void choiceIsStoredAndClearedForTheNextQuestion();
    void playMyAnswerPlaysTheSliderPosition();
    void endOfAQuestionCentresTheBend_data();
    void endOfAQuestionCentresTheBend();
    void pictureOnScreen_data();
    void pictureOnScreen();
};

// Runs before each test function and each data row, so a row gets the same questions when run
// alone as in a full run.
void TestVTunDrillForm::init()
{
    seedRandom(41);
}

// The markers light the first lamp, the second, then both for the notes together, and the last one
// puts both out.
void TestVTunDrillForm::lampsFollowTheMarkers()
{
    TunFormFixture fixture(TVTunLevel::SharpOrFlat);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    QCOMPARE(form->instructionsLabel()->text(), QStringLiteral("Is the second note sharp or flat?"));
    QCOMPARE(lamps(form), QStringLiteral("--"));
    const QStringList expected{"1-", "-2", "12", "--"};
    for (int marker = 1; marker <= markersPerFile; ++marker) {
        // The lamps are read right after the count is seen. The next marker is about a third of a
        // second away, which leaves time for it.
        QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), marker, waitMs);
        QCOMPARE(lamps(form), expected.at(marker - 1));
    }
    // The file bends the second note by the level's 25 cents.
    QCOMPARE(fixture.upperBends().first(), bendOf(fixture.drill.mistuneCents));
}

// Checks the slider's two ends, the step of the buttons, and that an old answer doesn't leak into
// the next question.
void TestVTunDrillForm::tuneQuestionStartsAtZeroAndStepsByTen()
{
    TunFormFixture fixture(TVTunLevel::TuneInterval);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QSlider *tuning = form->tuning();
    QVERIFY(tuning->isVisible());
    QVERIFY(!form->flatButton()->isVisible());
    QCOMPARE(tuning->value(), 0);
    QPushButton *sharpen = button(form, "btnSharp");
    QCOMPARE(sharpen->text(), QStringLiteral("Sharpen"));
    for (int press = 1; press <= sharpenPresses; ++press) {
        QTest::mouseClick(sharpen, Qt::LeftButton);
        QCOMPARE(tuning->value(), 10 * press);
    }
    // A sixth press would make 60; the slider stays at its end.
    QTest::mouseClick(sharpen, Qt::LeftButton);
    QCOMPARE(tuning->value(), TVTunDrillForm::tuningReach);
    QPushButton *flatten = button(form, "btnFlat");
    // Eleven presses from 50 would give -60. Ten already reach -50, and the last shows that the
    // slider stops there too.
    for (int press = 0; press < 2 * sharpenPresses + 1; ++press)
        QTest::mouseClick(flatten, Qt::LeftButton);
    QCOMPARE(tuning->value(), -TVTunDrillForm::tuningReach);

    // The next tune question starts at 0 again.
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    QCOMPARE(fixture.drill.answerCents, -TVTunDrillForm::tuningReach);
    // The runner uses the same form again, so the slider still stood at -50 and has to be reset
    // for the new question.
    QVERIFY(fixture.start() == form);
    QCOMPARE(tuning->value(), 0);
}

// Each key moves by one cent where the buttons move by ten: right, left and down make 1 - 1 - 1 =
// -1.
void TestVTunDrillForm::arrowKeysMoveTheSliderByOneCent_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cents");
    QTest::newRow("untouched") << QList<int>() << 0;
    QTest::newRow("three up") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Up} << 3;
    QTest::newRow("one down") << QList<int>{Qt::Key_Left} << -1;
    QTest::newRow("up and back") << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Down} << -1;
}

// The slider has the focus when the question shows; Submit stores it.
void TestVTunDrillForm::arrowKeysMoveTheSliderByOneCent()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, cents);
    TunFormFixture fixture(TVTunLevel::TuneInterval);
    // Watches from before the start, so that an end signalled too early would be counted as well.
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    // The window has to be active before the slider can really take the focus.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QSlider *tuning = form->tuning();
    tuning->setFocus(Qt::OtherFocusReason);
    for (int key : qAsConst(keys))
        QTest::keyClick(tuning, Qt::Key(key));
    QCOMPARE(tuning->value(), cents);
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    // Waits for the runner to report the end, in case it arrives through the event loop.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(fixture.drill.answerCents, cents);
}

// Submitting without a choice asks for one and leaves the question open: the form stays, the
// question is still active, and the runner reports no end.
void TestVTunDrillForm::sharpOrFlatNeedsAChoice()
{
    TunFormFixture fixture(TVTunLevel::SharpOrFlat);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(!form->tuning()->isVisible());
    QVERIFY(form->flatButton()->isVisible() && form->sharpButton()->isVisible());
    // Has to exist before the click, so that it records the message box the click brings up.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("Please select either sharp or flat!"));
    QVERIFY(form->isVisible());
    QVERIFY(form->questionActive);
    QCOMPARE(ended.count(), 0);
}

void TestVTunDrillForm::choiceIsStoredAndClearedForTheNextQuestion()
{
    TunFormFixture fixture(TVTunLevel::SharpOrFlat);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    clickRadio(form->sharpButton());
    QVERIFY(form->sharpButton()->isChecked());
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(fixture.drill.answerSelected);
    QVERIFY(fixture.drill.answerSharp);
    fixture.drill.assessAnswer();
    // The answer was sharp, so it is right exactly when the question was. The check holds
    // whichever direction was drawn.
    QCOMPARE(fixture.drill.answerCorrect, fixture.drill.questionSharp);

    // Qt keeps one button of an exclusive group checked, so clearing both takes a special step in
    // the form. That is why the test also clicks flat and then sharp afterwards, to see that the
    // buttons still exclude each other.
    QVERIFY(fixture.start() == form);
    QVERIFY(!form->sharpButton()->isChecked());
    QVERIFY(!form->flatButton()->isChecked());
    QVERIFY(!fixture.drill.answerSelected);
    // Still one choice at a time.
    clickRadio(form->flatButton());
    clickRadio(form->sharpButton());
    QVERIFY(form->sharpButton()->isChecked() && !form->flatButton()->isChecked());
}

// A question 25 cents flat with the slider at +20 plays the second note 5
// cents flat, the lamps starting again from the first note.
void TestVTunDrillForm::playMyAnswerPlaysTheSliderPosition()
{
    TunFormFixture fixture(TVTunLevel::TuneInterval);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Flat questions come up as often as sharp ones.
    for (int attempt = 0; fixture.drill.questionSharp && attempt < 16; ++attempt) {
        // Passes over a sharp question by submitting it and asking another, at most 16 times.
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(fixture.start() == form);
    }
    QVERIFY(!fixture.drill.questionSharp);
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), markersPerFile, waitMs);
    // Forgets the question's own bend after its last marker, so that what is recorded from here on
    // comes from the answer.
    fixture.output->forget();
    QPushButton *sharpen = button(form, "btnSharp");
    QTest::mouseClick(sharpen, Qt::LeftButton);
    QTest::mouseClick(sharpen, Qt::LeftButton);
    QPushButton *play = button(form, "btnPlayAnswer");
    QCOMPARE(play->text(), QStringLiteral("Play my &answer"));
    QTest::mouseClick(play, Qt::LeftButton);
    // The count starts again with the new file, from the question's 4 back to 1.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), markersPerFile, waitMs);
    // Exactly one bend is expected: -25 + 20 = -5 cents.
    QCOMPARE(fixture.upperBends(), QList<int>{bendOf(-5)});
    // Playing the answer has already stored the slider in the drill, without a submit.
    QCOMPARE(fixture.drill.answerCents, 20);
}

void TestVTunDrillForm::endOfAQuestionCentresTheBend_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("submitted") << false;
    QTest::newRow("closed while playing") << true;
}

// A MIDI channel keeps its bend until it gets another, so what is played next on this channel
// would be out of tune if a question ended without centring it. Both ways of ending are tried in
// the middle of the file.
void TestVTunDrillForm::endOfAQuestionCentresTheBend()
{
    QFETCH(bool, closed);
    TunFormFixture fixture(TVTunLevel::TuneInterval);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    // At the second marker the second note is sounding, so its bend has been sent and the file is
    // still playing.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    QCOMPARE(fixture.upperBends(), QList<int>{bendOf(fixture.drill.mistuneCents)});
    if (closed)
        form->close();
    else
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);
    // The centring has to be the last bend sent, after the one from the file.
    QCOMPARE(fixture.upperBends().last(), PitchBendCentre);
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
}

void TestVTunDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("sharp or flat") << int(TVTunLevel::SharpOrFlat);
    QTest::newRow("tune") << int(TVTunLevel::TuneInterval);
}

// The form of each question type with its first lamp lit, saved as
// korvel-vtundrillform-<type>.png: every part shows whole inside the form.
void TestVTunDrillForm::pictureOnScreen()
{
    QFETCH(int, type);
    TunFormFixture fixture(type);
    TVTunDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    // Stopping the player here keeps the first lamp lit, as no further marker comes to change it
    // while the picture is taken and examined.
    TAudioSystem::instance()->midiPlay.stop();
    const bool tune = type == TVTunLevel::TuneInterval;
    const WidgetPicture picture(form, tune ? QStringLiteral("vtundrillform-tune")
                                           : QStringLiteral("vtundrillform-sharporflat"));
    QVERIFY(!picture.image().isNull());
    QVERIFY(form->width() >= TVTunDrillForm::formWidth);
    QVERIFY(form->height() >= TVTunDrillForm::formMinimumHeight);
    // The parts common to both question types; those of the type at hand are added below.
    QList<QWidget *> shown{form->instructionsLabel(), form->firstNote(), form->secondNote(),
                           form->submitButton(), form->replayButton()};
    if (tune) {
        shown << form->tuning() << button(form, "btnFlat") << button(form, "btnSharp")
              << button(form, "btnPlayAnswer");
        for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
            shown << form->findChild<QLabel *>(QLatin1String(name));
    } else {
        shown << form->flatButton() << form->sharpButton();
    }
    for (QWidget *widget : qAsConst(shown)) {
        // A part that wasn't found is a null pointer in the list. It fails here, before the checks
        // that use it.
        QVERIFY2(widget && widget->isVisible(), widget ? qPrintable(widget->objectName()) : "");
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                 qPrintable(widget->objectName()));
        // The part's position is converted to the form's coordinates, since it may sit inside
        // another widget.
        const QRect inForm(widget->mapTo(form, QPoint(0, 0)), widget->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(widget->objectName()));
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Lays the text out again with word wrap in the room the label has. Too many lines
            // make the result taller than the label, and a word too long to wrap makes it wider;
            // either would be cut off on screen.
            const QRect text = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap, label->text());
            QVERIFY2(text.height() <= label->contentsRect().height()
                         && text.width() <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
        }
    }
    // The first lamp is lit in its green, the second is not.
    QVERIFY(WidgetPicture::shows(picture.part(form->firstNote()), QColor(0x32, 0x9E, 0x2F)));
    QVERIFY(!WidgetPicture::shows(picture.part(form->secondNote()), QColor(0x32, 0x9E, 0x2F)));
}

KORVEL_TEST_MAIN(TestVTunDrillForm)
#include "tst_vtundrillform.moc"
