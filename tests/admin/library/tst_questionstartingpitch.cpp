// The starting-pitch dialog of a library question on a fresh copy of the
// seed: an audio start takes the count-in away, a playback other than
// notation takes the metronome away, the tonality combo changes its list
// with the starting type, and a question that may not be edited closes as
// it came.

#include "admin/library/questionstartingpitch.h"
#include "core/base/taskresult.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "drill/instruments/tempoinput.h"
#include "support/formhelpbutton.h"
#include "support/helpviewerstandin.h"
#include "support/libraryseed.h"
#include "support/namedchild.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// STARTING_TONALITY of a minor chord and of the V7-I cadence.
constexpr int minorChord = 2;
// Equal to the minor chord's value, though it belongs to the other list: 2 reads Minor among the
// chords and V7-I among the cadences.
constexpr int seventhCadence = 2;
// V-I. The chord list has no item of value 0; it begins with Major, which is stored as 1.
constexpr int majorCadence = 0;

// Presses the button as a user would, so the dialog's own handlers run. The point lies 5 pixels
// from the left edge at half height: a radio button takes clicks on its mark and text only, and
// the middle of one stretched by its layout can lie beyond both.
void clickRadio(const QWidget &dialog, const char *name)
{
    QRadioButton *radio = child<QRadioButton>(dialog, name);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
}

TComboBox *combo(const QWidget &dialog, const char *name)
{
    return child<TComboBox>(dialog, name);
}

} // namespace

class TestQuestionStartingPitch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void audioStartTakesTheCountInAway();
    void metronomeNeedsNotationPlayback_data();
    void metronomeNeedsNotationPlayback();
    void tonalityListFollowsTheStartingType_data();
    void tonalityListFollowsTheStartingType();
    void closingWritesTheShownValues();
    void lockedQuestionClosesUnchanged_data();
    void lockedQuestionClosesUnchanged();
    void helpOpensItsPage();
    void pictureOnScreen();

private:
    // Returns null when the window does not come up in time, so each caller checks the pointer
    // before using it.
    std::unique_ptr<TQuestionStartingPitch> showDialog();

    std::unique_ptr<LibrarySeed> m_seed;
    // Borrowed from the shared question list, not owned. init looks it up again for each test, and
    // the tests write their starting values through it.
    TContentQuestion *m_question = nullptr;
    HelpViewerStandIn m_helpViewer;
};

void TestQuestionStartingPitch::init()
{
    // The seed comes first: both catalogues below are read from the database of its session, and
    // the question is looked up only after that.
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // The instruments are loaded only if the time signatures were, and both report to the same
    // result, so its text tells what stopped the set-up.
    QVERIFY2(TTimeSigData::load(result, m_seed->session().database())
                 && loadMidiInstruments(midiInstruments(), result, m_seed->session().database()),
             qPrintable(result.fullText()));
    m_question = TContentQuestionData::instance()->questions.findQuestion(LibrarySeed::beatsQuestion);
    QVERIFY(m_question);
    // Notation playback leaves the metronome group open. A test about another playback sets its
    // own type before it calls showDialog.
    m_question->PROMPT_PLAY_TYPE = TMediaUsage::PlaybackNotation;
    // Read before the catalogue was.
    m_question->COUNTIN_TIME_SIG = TTimeSigClass::ts44;
}

void TestQuestionStartingPitch::cleanup()
{
    // The borrowed pointer is dropped before the seed goes, so it does not dangle between tests.
    m_question = nullptr;
    m_seed.reset();
}

// The question's fields have to be set before this call, since the dialog receives the question
// here. A failed wait comes back as null because QVERIFY leaves by a plain return, which a
// function with a result does not allow.
std::unique_ptr<TQuestionStartingPitch> TestQuestionStartingPitch::showDialog()
{
    // Without a parent widget the returned pointer is the one owner, and the dialog ends with the
    // caller's scope.
    auto dialog = std::make_unique<TQuestionStartingPitch>(nullptr);
    dialog->setQuestion(&m_seed->session(), m_question);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

void TestQuestionStartingPitch::audioStartTakesTheCountInAway()
{
    // A note start with two bars is a state that allows a count-in, so its later loss comes from
    // the click alone.
    m_question->STARTING_TYPE = TContentQuestion::StartingNote;
    m_question->COUNTIN_BARS = 2;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    auto *countIn = child<QGroupBox>(*dialog, "countInGroup");
    QVERIFY(countIn->isEnabled());
    QCOMPARE(combo(*dialog, "countinBars")->currentText(), QStringLiteral("2"));

    clickRadio(*dialog, "startingAudio");
    QVERIFY(!countIn->isEnabled());
    QCOMPARE(combo(*dialog, "countinBars")->currentText(), QStringLiteral("< Not required >"));
    QCOMPARE(child<QStackedWidget>(*dialog, "stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("pageExtract"));
    // The question is compared after the close, when the shown values are expected in it: the 2
    // bars have become 0.
    dialog->close();
    QCOMPARE(m_question->STARTING_TYPE, int(TContentQuestion::StartingAudio));
    QCOMPARE(m_question->COUNTIN_BARS, 0);
    QVERIFY(m_question->modified);
}

// The enabled column is the state of the group; stored is both what the check box shows and what
// the question holds after closing.
void TestQuestionStartingPitch::metronomeNeedsNotationPlayback_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("stored");
    QTest::newRow("notation") << int(TMediaUsage::PlaybackNotation) << true << true;
    QTest::newRow("audio") << int(TMediaUsage::PromptAudio) << false << false;
    QTest::newRow("midi") << int(TMediaUsage::PromptMidi) << false << false;
    QTest::newRow("none") << int(TMediaUsage::None) << false << false;
}

void TestQuestionStartingPitch::metronomeNeedsNotationPlayback()
{
    QFETCH(int, playType);
    QFETCH(bool, enabled);
    QFETCH(bool, stored);
    m_question->PROMPT_PLAY_TYPE = playType;
    // On in every row, so a false at the end is the dialog's doing and not a default.
    m_question->PLAY_METRONOME = true;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QCOMPARE(child<QGroupBox>(*dialog, "metronomeGroup")->isEnabled(), enabled);
    QCOMPARE(child<QCheckBox>(*dialog, "playMetronome")->isChecked(), stored);
    // Nothing was clicked: for the audio, midi and none rows, opening and closing is enough to
    // turn the stored flag from true to false.
    dialog->close();
    QCOMPARE(m_question->PLAY_METRONOME, stored);
}

// The first two columns go into the question, clicked names the radio button to press, and the
// others are what is expected after the click and the close.
void TestQuestionStartingPitch::tonalityListFollowsTheStartingType_data()
{
    QTest::addColumn<int>("startingType");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QByteArray>("clicked");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("comboEnabled");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    // The cadence list has the value of the minor chord: V7-I.
    QTest::newRow("minor chord to cadence")
        << int(TContentQuestion::StartingChord) << minorChord << QByteArray("startingCadence")
        << QStringLiteral("Cadence") << true << QStringLiteral("V7-I") << seventhCadence;
    // V-I has no chord of its value: the first item.
    QTest::newRow("V-I to chord")
        << int(TContentQuestion::StartingCadence) << majorCadence << QByteArray("startingChord")
        << QStringLiteral("Chord") << true << QStringLiteral("Major") << 1;
    // A note keeps its quality, shown but not to be changed.
    QTest::newRow("minor chord to note")
        << int(TContentQuestion::StartingChord) << minorChord << QByteArray("startingNote")
        << QStringLiteral("Chord") << false << QStringLiteral("Minor") << minorChord;
}

void TestQuestionStartingPitch::tonalityListFollowsTheStartingType()
{
    QFETCH(int, startingType);
    QFETCH(int, tonality);
    QFETCH(QByteArray, clicked);
    QFETCH(QString, label);
    QFETCH(bool, comboEnabled);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    m_question->STARTING_TYPE = startingType;
    m_question->STARTING_TONALITY = tonality;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    clickRadio(*dialog, clicked.constData());
    QCOMPARE(child<QLabel>(*dialog, "lblTonality")->text(), label);
    QCOMPARE(combo(*dialog, "startingTonality")->isEnabled(), comboEnabled);
    QCOMPARE(combo(*dialog, "startingTonality")->currentText(), shown);
    // The three clicked types share one page, so a chord and a cadence differ only in the label
    // and the contents of the same combo.
    QCOMPARE(child<QStackedWidget>(*dialog, "stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("pageGenerate"));
    dialog->close();
    QCOMPARE(m_question->STARTING_TONALITY, stored);
}

void TestQuestionStartingPitch::closingWritesTheShownValues()
{
    m_question->STARTING_TYPE = TContentQuestion::StartingNote;
    m_question->STARTING_TONIC = 7; // D
    m_question->COUNTIN_TIME_SIG = TTimeSigClass::ts34;
    m_question->COUNTIN_TEMPO = 120;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QCOMPARE(combo(*dialog, "startingTonicNote")->currentValue(0), 7);
    QCOMPARE(dialog->findChild<TTempoInput *>(QStringLiteral("countinTempo"))->tempo(), 120);
    // The first item has the value -1, so the tonic goes from 7 to -1.
    combo(*dialog, "startingTonicNote")->setCurrentIndex(0);
    // Even with no starting pitch chosen the new tonic is written, while the untouched 3/4 and
    // tempo 120 come back as they went in.
    clickRadio(*dialog, "startingNone");
    dialog->close();
    QCOMPARE(m_question->STARTING_TYPE, int(TContentQuestion::NoStartingPitch));
    QCOMPARE(m_question->STARTING_TONIC, -1);
    QCOMPARE(m_question->COUNTIN_TIME_SIG, int(TTimeSigClass::ts34));
    QCOMPARE(m_question->COUNTIN_TEMPO, 120);
}

void TestQuestionStartingPitch::lockedQuestionClosesUnchanged_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("built in") << true;
    QTest::newRow("course results") << false;
}

void TestQuestionStartingPitch::lockedQuestionClosesUnchanged()
{
    QFETCH(bool, builtIn);
    // Exactly one lock holds in each row: true gives a question that is not editable and has no
    // course results, false an editable one that results already use. Either must be enough by
    // itself.
    m_question->EDITABLE = !builtIn;
    m_question->usedByCourseResults = !builtIn;
    // A tonality the media start's combo does not carry, and a metronome
    // the audio playback would take away.
    m_question->STARTING_TYPE = TContentQuestion::StartingAudio;
    m_question->STARTING_TONALITY = 3;
    m_question->COUNTIN_BARS = 2;
    m_question->PROMPT_PLAY_TYPE = TMediaUsage::PromptAudio;
    m_question->PLAY_METRONOME = true;
    // Cleared after the other fields are set, so a true flag at the end would come from the
    // dialog.
    m_question->modified = false;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QVERIFY(!child<QGroupBox>(*dialog, "startingPitchGroup")->isEnabled());
    QVERIFY(!child<QGroupBox>(*dialog, "countInGroup")->isEnabled());
    QVERIFY(!child<QGroupBox>(*dialog, "metronomeGroup")->isEnabled());
    // The close must not store what the dialog would otherwise adjust: tonality 3, 2 bars and the
    // metronome all have to survive it.
    dialog->close();
    QVERIFY(!m_question->modified);
    QCOMPARE(m_question->STARTING_TONALITY, 3);
    QCOMPARE(m_question->COUNTIN_BARS, 2);
    QVERIFY(m_question->PLAY_METRONOME);
}

void TestQuestionStartingPitch::helpOpensItsPage()
{
    QVERIFY(m_helpViewer.install());
    TProgramSettings::instance()->helpCollectionInstalled = true;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    // An empty text is the pass. Comparing it, instead of testing for emptiness, puts whatever
    // came back into the test log.
    QCOMPARE(clickHelpFor(dialog.get(), m_helpViewer,
                          "/doc/admin/library_question_starting_pitch.html"),
             QString());
}

void TestQuestionStartingPitch::pictureOnScreen()
{
    // Text widths depend on the platform's fonts, so any other platform skips before a dialog is
    // built.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared ahead of the dialog, so it is destroyed after it and covers its whole life.
    const StyleSheetInForce style;
    m_question->STARTING_TYPE = TContentQuestion::StartingNote;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(dialog.get())), QString());
    QVERIFY(saveScreenshot(dialog.get(), QStringLiteral("questionstartingpitch-note")));
    // A click can change the page, the label or the combo's contents, so the check for cut-off
    // widgets is repeated before each picture.
    clickRadio(*dialog, "startingCadence");
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(dialog.get())), QString());
    QVERIFY(saveScreenshot(dialog.get(), QStringLiteral("questionstartingpitch-cadence")));
    clickRadio(*dialog, "startingNotation");
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(dialog.get())), QString());
    QVERIFY(saveScreenshot(dialog.get(), QStringLiteral("questionstartingpitch-notation")));
}

KORVEL_TEST_MAIN(TestQuestionStartingPitch)
#include "tst_questionstartingpitch.moc"
