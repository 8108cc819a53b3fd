/*
 * Poses questions through a real TQuestionRunner over a level built in memory, clicks the form's
 * element pad, and compares the drill's stored answer, its verdict, the result page and the notes
 * that reach a recording output. Each test builds one RhyEleFormFixture, whose start() runs the
 * question and hands back the form, and whose questionPlayed() then waits for sound followed by
 * silence. The fixture changes the process-wide settings and audio objects and undoes this in its
 * destructor, so one fixture has to end before the next begins. The seed database serves the whole
 * run.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/runners/questionrunner.h"
#include "editors/selectors/selectrhythmelementsbtn.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/musicstring.h"
#include "topics/rhythm/vrhyeledrill.h"
#include "topics/rhythm/vrhyeledrillform.h"
#include "topics/rhythm/vrhyelelevel.h"
#include "topics/rhythm/vrhyeletopic.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The rhythm elements form driven through the question runner with real
// clicks on its element pad, playing through the shared MIDI player into a
// recording output.
class TestVRhyEleDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void padOffersTheLevelsElementsOfTheQuestionsKind_data();
    void padOffersTheLevelsElementsOfTheQuestionsKind();
    void submitWithoutAChoiceAsks();
    void lastClickIsTheAnswer();
    void wrongChoicePlaysWithTheQuestionsCountIn_data();
    void wrongChoicePlaysWithTheQuestionsCountIn();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

constexpr int playDelayMs = 100;
constexpr int fastTempo = 240;
constexpr int drumNote = 38;
// Differs from the drum note so that the recorded list of keys tells the count-in apart from the
// strokes of the element.
constexpr int countInNote = 76;
// The track whose note-ons are counted as the count-in; if the drill put its clicks on another
// track, the count would stay at zero and the test would fail.
constexpr int countInTrack = 11;

// The recording MIDI output as the sound facade's output, a shown anchor,
// a session, a drill over a level of the given elements at a fast tempo,
// and a question runner over them.
class RhyEleFormFixture
{
    Q_DISABLE_COPY(RhyEleFormFixture)

public:
    explicit RhyEleFormFixture(const QList<int> &elements)
        : savedSettings(*TProgramSettings::instance()),
          output(devices.addMidiOutput(QStringLiteral("Recording"))),
          session(true),
          drill(&TVRhyEleTopic::instance(), nullptr),
          runner(&session, nullptr, &anchor, nullptr)
    {
        // The settings are one shared object, so this value stays in force for all code in the
        // process until the destructor puts the saved copy back.
        TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
        TAudioSystem::instance()->openMidiOutput(nullptr);
        // Starts the record empty, because questionPlayed() takes the first recorded note-on as
        // the sign that the question is sounding.
        output->forget();
        for (const int element : elements)
            level.elements[element] = true;
        // The one tempo field is set whatever the kind of the elements, so the compound rows run
        // at this tempo too.
        level.simpleTempo = fastTempo;
        drill.setTopicLevel(&level, {});
        // Both keys are set before start() runs the question, so they are in place when its music
        // is made.
        drill.options.drum = drumNote;
        drill.options.metronomeStart = countInNote;
        anchor.setGeometry(50, 40, 900, 900);
        anchor.show();
        runner.setDrill(&drill);
    }

    // Undoes the set-up while all members still exist: the runner lets go of the drill first, the
    // sound is stopped next, and the settings come back last.
    ~RhyEleFormFixture()
    {
        runner.clearDrill();
        // Objects released with deleteLater() die only when this event is delivered. Sending it
        // here ends them while the drill, the session and the anchor are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAudioSystem *sound = TAudioSystem::instance();
        sound->stopAll();
        // The hub belongs to the audio singleton and outlives the fixture, so it must not keep its
        // player once the fixture's devices are gone.
        sound->midiHub.setMidiPlay(nullptr);
        TProgramSettings::setInstance(savedSettings);
    }

    // Returns null both when the run fails, after logging the reason, and when the current form is
    // of another class, since qobject_cast then gives null. Callers check the pointer before they
    // use it.
    TVRhyEleDrillForm *start()
    {
        TTaskResult result;
        if (!runner.run(result)) {
            qWarning("%s", qPrintable(result.fullText()));
            return nullptr;
        }
        return qobject_cast<TVRhyEleDrillForm *>(runner.currentForm());
    }

    // Waits until the question has sounded and the player is still.
    bool questionPlayed()
    {
        // The player is also still during the delay before play, so waiting for silence alone
        // could succeed before anything had sounded. Each wait gives up after Qt's default of five
        // seconds and returns false.
        if (!QTest::qWaitFor([this] { return !output->noteOnKeys().isEmpty(); }))
            return false;
        return QTest::qWaitFor([] { return !TAudioSystem::instance()->midiPlay.isPlaying(); });
    }

    // Members are built in this order and destroyed in reverse. The settings are copied before the
    // constructor body changes them, the devices exist before the output is taken from them, and
    // the runner goes first because it was handed the session, the anchor and the drill.
    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    RecordingMidiOutput *output;
    QWidget anchor;
    TAppSession session;
    TVRhyEleLevel level;
    TVRhyEleDrill drill;
    TQuestionRunner runner;
};

// Sends a mouse press and release to the button instead of calling click() or a slot, so a
// disabled button ignores it just as it would for a user.
void clickElement(TVRhyEleDrillForm *form, int element)
{
    QTest::mouseClick(form->elementPad()->elementButton(element), Qt::LeftButton);
}

// Works out how often the drum should sound for an element by parsing its music string and
// counting the pitched entries that are not callbacks.
int strokes(int element)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, rhythmElementCode(element), false);
    int count = 0;
    for (const TMidiPlayNote &note : qAsConst(notes))
        if (note.isPitched() && !note.callBack)
            ++count;
    return count;
}

} // namespace

void TestVRhyEleDrillForm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // When a check fails in initTestCase(), Qt Test runs none of the test functions, so they can
    // rely on a valid database.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestVRhyEleDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

void TestVRhyEleDrillForm::init()
{
    // Qt Test calls init() before every data row, so each row draws from the same starting point,
    // whichever rows ran before it.
    seedRandom(225);
}

void TestVRhyEleDrillForm::padOffersTheLevelsElementsOfTheQuestionsKind_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::newRow("simple") << QList<int>{0, 3, 26};
    QTest::newRow("compound") << QList<int>{10, 17, 40};
    // Here the question decides the page: a simple one enables 0, 3 and 7 and leaves 10, 17 and 50
    // disabled, and a compound one does the reverse.
    QTest::newRow("both kinds") << QList<int>{0, 3, 7, 10, 17, 50};
}

// The pad shows the page of the question's kind; only the level's
// elements of that kind can be clicked, nothing is checked yet.
void TestVRhyEleDrillForm::padOffersTheLevelsElementsOfTheQuestionsKind()
{
    QFETCH(QList<int>, elements);
    RhyEleFormFixture fixture(elements);
    TVRhyEleDrillForm *form = fixture.start();
    QVERIFY(form);
    const bool simple = fixture.drill.simpleTime;
    TSelectRhythmElementsBtn *pad = form->elementPad();
    QCOMPARE(pad->isSimpleShown(), simple);
    QCOMPARE(form->instructionsLabel()->text(),
             QStringLiteral("Identify the played rhythm element."));
    // Goes through the elements of both pages, so a button left enabled or checked on the hidden
    // page is caught too.
    for (int i = 0; i < RhythmElementCount; ++i) {
        QAbstractButton *button = pad->elementButton(i);
        QVERIFY(!button->isChecked());
        QCOMPARE(button->isEnabled(),
                 elements.contains(i) && rhythmElementIsSimple(i) == simple);
    }
    // No choice is -1, because 0 is itself an element number.
    QCOMPARE(fixture.drill.answerElement, -1);
    QVERIFY(fixture.questionPlayed());
    QCOMPARE(fixture.drill.playCount, 1);
}

void TestVRhyEleDrillForm::submitWithoutAChoiceAsks()
{
    RhyEleFormFixture fixture({0, 3});
    // Connected before the question starts, so no signal can be missed.
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVRhyEleDrillForm *form = fixture.start();
    QVERIFY(form);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have not selected an answer!"));
    // The refused submit leaves the question open: the form is still there and the runner has not
    // reported an end.
    QVERIFY(form->isVisible());
    QCOMPARE(ended.count(), 0);
}

// Every click on an enabled element stores it; the last one counts.
void TestVRhyEleDrillForm::lastClickIsTheAnswer()
{
    RhyEleFormFixture fixture({0, 3, 26});
    TVRhyEleDrillForm *form = fixture.start();
    QVERIFY(form);
    // All three elements are simple, so the simple page is the one shown and 3 and 26 can be
    // clicked.
    QVERIFY(fixture.drill.simpleTime);
    clickElement(form, 3);
    QCOMPARE(fixture.drill.answerElement, 3);
    clickElement(form, 26);
    QCOMPARE(fixture.drill.answerElement, 26);
    // A disabled element takes no click.
    clickElement(form, 1);
    QCOMPARE(fixture.drill.answerElement, 26);
}

void TestVRhyEleDrillForm::wrongChoicePlaysWithTheQuestionsCountIn_data()
{
    QTest::addColumn<QList<int>>("elements");
    // Both elements of a row are of one kind, so whichever the question takes, the other is
    // enabled on the same page and can serve as the wrong choice.
    QTest::newRow("2/4 count-in") << QList<int>{0, 3};
    QTest::newRow("6/8 count-in") << QList<int>{10, 17};
}

// A clicked wrong element shows under "Your answer", and its button plays
// the question's count-in bar, then the chosen element on the drum, at the
// question's tempo.
void TestVRhyEleDrillForm::wrongChoicePlaysWithTheQuestionsCountIn()
{
    QFETCH(QList<int>, elements);
    RhyEleFormFixture fixture(elements);
    TVRhyEleDrillForm *form = fixture.start();
    QVERIFY(form);
    // The question must have finished, or its remaining notes would land in the record that is
    // compared with the answer's notes below.
    QVERIFY(fixture.questionPlayed());
    const int question = fixture.drill.questionElement;
    // With 0 and 3, a question on 0 makes 3 the wrong choice, and a question on 3 makes it 0.
    const int wrong = question == elements.first() ? elements.last() : elements.first();
    clickElement(form, wrong);
    QCOMPARE(fixture.drill.answerElement, wrong);

    QCOMPARE(fixture.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    fixture.drill.assessAnswer();
    // Declared after the fixture, so it is destroyed first and takes its child widgets with it
    // while the drill still exists.
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(fixture.drill.createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your answer"));
    QList<TMidiPlayNote> shown;
    page->scoreTwoBottom()->part(0)->voiceMusicEvents(shown, 0);
    QList<TMidiPlayNote> chosen;
    parseMusicString(chosen, rhythmElementCode(wrong), false);
    // Compared as rhythm text, so the score and the parsed code have to agree in rhythm and not in
    // every field of their notes.
    QCOMPARE(notesToRhythmText(shown), notesToRhythmText(chosen));

    const TSMF &answerFile = fixture.drill.answerSmf;
    QCOMPARE(answerFile.tempo(), fixture.drill.questionSmf.tempo());
    QCOMPARE(answerFile.timeSig(), fixture.drill.questionSmf.timeSig());
    int countIn = 0;
    for (int i = 0; i < answerFile.eventCount(); ++i) {
        const TSMFEvent event = answerFile.event(i);
        // In MIDI a note-on with velocity zero is a note-off, so only those with a positive second
        // data byte count as clicks.
        if (event.type == TSMFEvent::evNoteOn && event.track == countInTrack
            && event.secondData() > 0)
            ++countIn;
    }
    // Without this check an answer that lacks its count-in would still match, as the expected list
    // is built from this count.
    QVERIFY(countIn > 0);
    // Two clicks and an element of three strokes, for instance, give 76, 76, 38, 38, 38.
    QList<int> expected;
    for (int i = 0; i < countIn; ++i)
        expected << countInNote;
    for (int i = 0; i < strokes(wrong); ++i)
        expected << drumNote;

    QPushButton *play = page->playUserAnswerButton();
    // The parent is never shown, so isVisible() would be false here in any case; isHidden() tells
    // whether the button itself was hidden.
    QVERIFY(!play->isHidden());
    fixture.output->forget();
    QTest::mouseClick(play, Qt::LeftButton);
    QTRY_COMPARE(fixture.output->noteOnKeys(), expected);
    // Lets the player come to rest before the page and the fixture are taken down.
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
}

void TestVRhyEleDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QString>("name");
    QTest::newRow("simple page") << QList<int>{0, 1, 2, 3, 4, 26, 27} << "vrhyeledrillform-simple";
    QTest::newRow("compound page") << QList<int>{10, 11, 12, 17, 18, 34, 40}
                                   << "vrhyeledrillform-compound";
}

void TestVRhyEleDrillForm::pictureOnScreen()
{
    QFETCH(QList<int>, elements);
    QFETCH(QString, name);
    RhyEleFormFixture fixture(elements);
    TVRhyEleDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Each row lists elements of one kind only, so the second one is enabled whatever the question
    // is.
    clickElement(form, elements.at(1));
    const WidgetPicture picture(form, name);
    QVERIFY(!picture.image().isNull());
    QList<QWidget *> shown{form->instructionsLabel(),
                           form->drillButtonBox()->button(TDrillButtonBox::Submit)};
    for (const int element : elements)
        if (rhythmElementIsSimple(element) == fixture.drill.simpleTime)
            shown << form->elementPad()->elementButton(element);
    for (QWidget *widget : shown) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // A widget's own position is relative to its parent, so its corner is mapped to the form
        // before testing that the form holds it whole.
        const QRect inForm(widget->mapTo(form, QPoint(0, 0)), widget->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
}

KORVEL_TEST_MAIN(TestVRhyEleDrillForm)
#include "tst_vrhyeledrillform.moc"
