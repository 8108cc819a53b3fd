#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "notation/model/notationbar.h"
#include "notation/view/notation.h"
#include "support/notemidinumbers.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/shownwhole.h"
#include "support/singingformsetup.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/melody/vsigsindrillform.h"
#include "topics/melody/vsigsinlevel.h"
#include "topics/melody/vsigsintopic.h"
#include "widgets/ledwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Ints = QList<int>;

// C major, do, re and mi: feedback on, the first note played, another
// octave allowed.
constexpr int firstLevel = 24501;
// Twelve notes, no first note, no feedback.
constexpr int lastLevel = 24504;
const QColor currentBarColour(109, 189, 69);

// How a sung note stands to the current one.
enum Sung { RightNote, SemitoneHigh, OctaveLow };

} // namespace

Q_DECLARE_METATYPE(Sung)

// The sight-singing form over seeded levels: the instruction and the
// lights of the melody, the lights' colours with and without immediate
// feedback, the end after the melody's last note, the Start / "Start
// again" protocol, a long melody scrolled to the current light and a level
// change; the notes arrive through the note input hub from the on-screen
// piano.
class TestVSigSinDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheMelodyWithALightPerNote();
    void lightColours_data();
    void lightColours();
    void everyNoteMovesOnAndTheLastEndsTheQuestion();
    void startWhileListeningClearsTheLights();
    void longMelodyScrollsToTheCurrentLight();
    void instructionFollowsALevelChange();
    void pictureOnScreen();

private:
    // The form over the seeded level, its question shown.
    bool open(int levelDefNum);
    TVSigSinLevel *level() const;
    TLedWidget *light(int index) const;
    void singCurrent(int offset);

    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    TVSigSinDrill *m_drill = nullptr;
    std::unique_ptr<SingingFormSetup> m_setup;
    std::unique_ptr<TVSigSinDrillForm> m_form;
};

void TestVSigSinDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
}

void TestVSigSinDrillForm::init()
{
    m_fixture = TopicFixture::onSeededLevel(TVSigSinTopic::topicNumber, firstLevel);
    QVERIFY(m_fixture);
    m_drill = qobject_cast<TVSigSinDrill *>(m_fixture->drill.get());
    QVERIFY(m_drill);
    m_setup = std::make_unique<SingingFormSetup>();
    QVERIFY(m_setup->isValid());
    seedRandom(quint32(qHash(QByteArray(QTest::currentTestFunction()))));
}

void TestVSigSinDrillForm::cleanup()
{
    m_form.reset();
    m_setup.reset();
    m_drill = nullptr;
    m_fixture.reset();
}

bool TestVSigSinDrillForm::open(int levelDefNum)
{
    m_drill->setCurrentLevel(levelDefNum);
    if (!m_form) {
        m_form = std::make_unique<TVSigSinDrillForm>(m_drill, nullptr);
        m_form->setAnchorWidget(&m_setup->anchor);
        m_form->setInputConnected(true);
    }
    m_setup->output->forget();
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    return QTest::qWaitForWindowExposed(m_form.get());
}

TVSigSinLevel *TestVSigSinDrillForm::level() const
{
    return qobject_cast<TVSigSinLevel *>(m_drill->currentTopicLevel());
}

TLedWidget *TestVSigSinDrillForm::light(int index) const
{
    return qobject_cast<TLedWidget *>(m_form->noteLights().value(index));
}

void TestVSigSinDrillForm::singCurrent(int offset)
{
    m_setup->sing(m_drill->melodyNotes.at(m_form->currentNote()).pitch().midiNumber() + offset);
}

// The melody on one line with a dark light under each note, the first bar
// green, Start with the focus and the microphone open but not listening;
// the tonic chord plays, then the first note.
void TestVSigSinDrillForm::showsTheMelodyWithALightPerNote()
{
    QVERIFY(open(firstLevel));
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("<b>Sing the melody.</b> The first note will be played after the "
                            "tonic and you may sing the notes in a different octave."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QCOMPARE(m_form->noteLights().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(light(i));
        QVERIFY(!light(i)->value());
        QCOMPARE(light(i)->colorOff(), QColor(Qt::darkBlue));
    }
    QCOMPARE(m_form->currentNote(), 0);
    QCOMPARE(m_form->notation()->barAt(0)->backgroundColour, currentBarColour);
    QCOMPARE(m_form->notation()->barAt(1)->backgroundColour, QColor(Qt::transparent));
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start"));
    QVERIFY(m_form->submitButton()->hasFocus());
    QVERIFY(m_setup->microphone->isOpen);
    QVERIFY(!m_setup->microphone->isRecording);
    // C major's tonic chord, then the melody's first note.
    const Ints melody = noteMidiNumbers(m_drill->melodyNotes);
    QTRY_COMPARE(m_setup->playedNotes().size(), 4);
    QCOMPARE(m_setup->playedNotes().mid(3), melody.mid(0, 1));
    QCOMPARE(m_setup->playedNotes().mid(0, 3).size(), 3);
    QCOMPARE(m_setup->boxes.count(), 0);
}

void TestVSigSinDrillForm::lightColours_data()
{
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<bool>("otherOctave");
    QTest::addColumn<Sung>("sung");
    QTest::addColumn<QColor>("colour");
    const QColor green(Qt::green);
    QTest::newRow("right note") << true << false << RightNote << green;
    QTest::newRow("a semitone off") << true << false << SemitoneHigh << QColor(Qt::red);
    QTest::newRow("an octave off") << true << false << OctaveLow << QColor(Qt::yellow);
    QTest::newRow("an octave off, allowed") << true << true << OctaveLow << green;
    QTest::newRow("a semitone off, allowed") << true << true << SemitoneHigh << QColor(Qt::red);
    for (const Sung kind : {RightNote, SemitoneHigh, OctaveLow})
        QTest::addRow("no feedback, sung %d", int(kind)) << false << false << kind
                                                         << QColor(Qt::blue);
}

// Each sung note lights its own light in its colour and moves the green
// bar on to the next note.
void TestVSigSinDrillForm::lightColours()
{
    QFETCH(bool, feedback);
    QFETCH(bool, otherOctave);
    QFETCH(Sung, sung);
    QFETCH(QColor, colour);
    level()->giveFeedback = feedback;
    level()->differentOctaveOk = otherOctave;
    QVERIFY(open(firstLevel));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QVERIFY(m_setup->microphone->isRecording);
    const int offsets[] = {0, 1, -12};
    singCurrent(offsets[sung]);
    QVERIFY(light(0)->value());
    QCOMPARE(light(0)->colorOn(), colour);
    QVERIFY(!light(1)->value());
    QCOMPARE(m_form->currentNote(), 1);
    QCOMPARE(m_form->notation()->barAt(0)->backgroundColour, QColor(Qt::transparent));
    QCOMPARE(m_form->notation()->barAt(1)->backgroundColour, currentBarColour);
}

// Right or wrong, every note heard moves on; the melody's last note ends
// the question and stops listening, and no later note is taken.
void TestVSigSinDrillForm::everyNoteMovesOnAndTheLastEndsTheQuestion()
{
    QVERIFY(open(lastLevel));
    QCOMPARE(m_drill->noteCount, 12);
    QCOMPARE(m_form->noteLights().size(), 12);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    for (int i = 0; i < m_drill->noteCount; ++i) {
        QCOMPARE(ended.count(), 0);
        singCurrent(i % 2 == 0 ? 0 : 1);
        QCOMPARE(m_drill->answerNotes.size(), i + 1);
        QVERIFY(light(i)->value());
        QCOMPARE(light(i)->colorOn(), QColor(Qt::blue));
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_setup->microphone->isRecording);
    m_setup->sing(60);
    QCOMPARE(m_drill->answerNotes.size(), 12);
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(m_drill->questionComplexScore.correct, 6);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 6);
}

void TestVSigSinDrillForm::startWhileListeningClearsTheLights()
{
    QVERIFY(open(firstLevel));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start again"));
    singCurrent(0);
    singCurrent(1);
    QCOMPARE(m_form->currentNote(), 2);
    QSignalSpy stopped(m_setup->microphone, &TWaveInput::recordingStopped);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(m_setup->microphone->isRecording);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start again"));
    QCOMPARE(m_form->currentNote(), 0);
    QVERIFY(m_drill->answerNotes.isEmpty());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!light(i)->value());
    QCOMPARE(m_form->notation()->barAt(0)->backgroundColour, currentBarColour);
    singCurrent(0);
    QCOMPARE(m_drill->answerNotes.size(), 1);
}

// Sixteen whole notes do not fit the form's width: after each note the
// current light lies in the notation's view.
void TestVSigSinDrillForm::longMelodyScrollsToTheCurrentLight()
{
    level()->numPitches = TVSigSinLevel::maxPitches;
    QVERIFY(open(firstLevel));
    QCOMPARE(m_form->noteLights().size(), 16);
    TNotation *notation = m_form->notation();
    QVERIFY(notation->horizontalScrollBar()->maximum() > 0);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    for (int i = 0; i < 15; ++i) {
        singCurrent(0);
        QWidget *current = m_form->noteLights().at(m_form->currentNote());
        const QRect shown(current->mapTo(notation->viewport(), QPoint(0, 0)), current->size());
        QVERIFY2(notation->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("light %1 at %2").arg(i + 1).arg(shown.x())));
    }
    QVERIFY(notation->horizontalScrollBar()->value() > 0);
}

// The instruction is the new level's, with no sentence left from the one
// before.
void TestVSigSinDrillForm::instructionFollowsALevelChange()
{
    QVERIFY(open(firstLevel));
    QVERIFY(m_form->instructionsLabel()->text().contains(
        QStringLiteral("The first note will be played after the tonic")));
    level()->differentOctaveOk = true;
    QVERIFY(open(lastLevel));
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("<b>Sing the melody.</b> You may sing the notes in a different octave."));
    level()->differentOctaveOk = false;
    QVERIFY(open(lastLevel));
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("<b>Sing the melody.</b> "));
    level()->melodyRhythm.playFirstNote = true;
    QVERIFY(open(lastLevel));
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("<b>Sing the melody.</b> The first note will be played after the "
                            "tonic."));
}

// The form halfway through a melody of eight notes with solfege syllables:
// a right note, a semitone off and an octave off lit green, red and
// yellow, the fourth bar current.
void TestVSigSinDrillForm::pictureOnScreen()
{
    level()->numPitches = 8;
    level()->differentOctaveOk = false;
    QVERIFY(open(firstLevel));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    singCurrent(0);
    singCurrent(1);
    singCurrent(-12);
    // The box makes room for "Start again" once the layouts have caught up.
    TDrillButtonBox *buttons = m_form->drillButtonBox();
    QTRY_VERIFY(buttons->width() >= buttons->minimumSizeHint().width());
    const WidgetPicture picture(m_form.get(), QStringLiteral("vsigsindrillform"));
    QVERIFY(!picture.image().isNull());
    QCOMPARE(light(0)->colorOn(), QColor(Qt::green));
    QCOMPARE(light(1)->colorOn(), QColor(Qt::red));
    QCOMPARE(light(2)->colorOn(), QColor(Qt::yellow));
    QList<const QWidget *> parts;
    for (const char *name : {"instructions", "notation", "singingInstructions", "drillButtons"}) {
        auto *part = m_form->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part, name);
        parts << part;
    }
    parts << m_form->submitButton() << m_form->replayButton();
    for (int i = 0; i < 4; ++i)
        parts << light(i);
    const QString clipped = widgetNotShownWhole(parts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    // The lit lights show their colours on screen.
    QVERIFY(WidgetPicture::shows(picture.part(light(0)), Qt::green, 60));
    QVERIFY(WidgetPicture::shows(picture.part(light(1)), Qt::red, 60));
    QVERIFY(WidgetPicture::shows(picture.part(light(2)), Qt::yellow, 60));
}

KORVEL_TEST_MAIN(TestVSigSinDrillForm)
#include "tst_vsigsindrillform.moc"
