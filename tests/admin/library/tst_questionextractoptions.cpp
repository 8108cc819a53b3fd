/*
 * Loads a notation extract's selections into TQuestionExtractOptions, works its widgets as a user
 * would, and checks what ends up in the question's fields and in the OPTIONS text of its link. A
 * fresh media fixture for each test, and for each data row, owns the session, the questions and
 * the links, and the tests borrow pointers into it. Most tests go through open(), which prepares
 * the question before the dialog loads it; those needing other steps build the dialog themselves.
 * Widgets are found by object name, and storeSelections() or a re-show writes the choices back. As
 * a re-show replaces the part buttons, the tests fetch these anew instead of keeping them.
 */
#include "admin/library/questionextractoptions.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/model/notationpart.h"
#include "notation/view/partlabelbuttons.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/namedchild.h"
#include "support/personinput.h"
#include "support/questionmediafixture.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/staffclick.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

// The part and voice selections dialog over the library fixtures' chorale
// (two parts, an anacrusis and eight bars): the rules of each use of a
// notation extract, the editable-parts settings of notation entry, the
// display switches and the parts commands, the close check, and the
// selections it writes back or, after a failed load, leaves as stored.
class TestQuestionExtractOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void usageRules_data();
    void usageRules();
    void storedVoicesThreeIsKept();
    void languageChangeKeepsTheCombos();
    void durationsAndTheNotateText_data();
    void durationsAndTheNotateText();
    void replaceWithRestsStoresZero();
    void hiddenStaffLinesReachRhythmParts();
    void partsCommands_data();
    void partsCommands();
    void marksANoteWithTheMouse();
    void closeCheckWarns_data();
    void closeCheckWarns();
    void aSplitTiedPairWarns();
    void unknownItemKeepsTheStoredOptions();
    void lockedQuestionIsOnlyShown();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // A dialog loaded for a new question of the type with the chorale for
    // the usage, its OPTIONS as given.
    std::unique_ptr<TQuestionExtractOptions>
    open(int questionType, int usage, const QString &options,
         const std::function<void(TContentQuestion *)> &setUp = {});
    // Borrowed from m_media along with the link below, and valid until cleanup() destroys the
    // fixture.
    TContentQuestion *m_question = nullptr;
    TQuestionExtract *m_link = nullptr;
    std::unique_ptr<QuestionMediaFixture> m_media;
    // Shared by all the tests, unlike the media fixture, and installed once in initTestCase().
    HelpViewerStandIn m_helpViewer;
};

namespace {

constexpr int shown = TMediaUsage::DisplayNotation;
constexpr int played = TMediaUsage::PlaybackNotation;
constexpr int questionNotation = TMediaUsage::QuestionNotation;
constexpr int compared = TMediaUsage::CompareNotation;
constexpr int notate = TContentQuestion::NotateOnNotation;
constexpr int highlight = TContentQuestion::Highlight;
constexpr int chord = TContentQuestion::ChordSymbols;
constexpr int tapping = TContentQuestion::Tapping;

// An upper limit and not a delay: the wait ends as soon as the buttons are replaced.
constexpr int reshowWaitMs = 2000;
constexpr int tiedFile = 1000071;
constexpr int tiedWhole = 1000171;

// One part in 4/4: two half notes G tied over the middle of bar 1, then a
// whole note.
QByteArray tiedPairMusicXml()
{
    // With one division to the quarter, a half note lasts 2, so two of them fill the 4/4 bar. The
    // placeholder takes the tie markup, start for the first note and stop for the second.
    const QString half = QStringLiteral(
        "<note><pitch><step>G</step><octave>4</octave></pitch><duration>2</duration>"
        "<voice>1</voice><type>half</type>%1</note>");
    // Both notes go in through one arg() call with two arguments, which replaces %1 and %2 in a
    // single pass and does not search the inserted notes for placeholders.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<score-partwise version=\"3.1\"><part-list><score-part id=\"P1\">"
               "<part-name>Melody</part-name></score-part></part-list><part id=\"P1\">"
               "<measure number=\"1\"><attributes><divisions>1</divisions><key><fifths>0"
               "</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time><clef>"
               "<sign>G</sign><line>2</line></clef></attributes>%1%2</measure>"
               "<measure number=\"2\"><note><pitch><step>C</step><octave>5</octave></pitch>"
               "<duration>4</duration><voice>1</voice><type>whole</type></note></measure>"
               "</part></score-partwise>")
        .arg(half.arg(QStringLiteral("<tie type=\"start\"/><notations><tied type=\"start\"/>"
                                     "</notations>")),
             half.arg(QStringLiteral("<tie type=\"stop\"/><notations><tied type=\"stop\"/>"
                                     "</notations>")))
        .toUtf8();
}

// Gives null when the part's first label widget is of another type. The pointer is good until the
// next re-show, so callers ask again after waitForReshow().
TPartLabelButtons *buttonsOf(const TNotation *notation, int part)
{
    return qobject_cast<TPartLabelButtons *>(notation->part(part)->labelButtons[0].data());
}

TNotation *notationOf(const QWidget &dialog)
{
    return child<TNotation>(dialog, "notation");
}

// Spells the buttons offered for the first part as letters in a fixed order: "VR" means the view
// and percussion buttons are there and the play and edit buttons are hidden. It asks isHidden()
// and not isVisible(), because in a dialog not yet shown isVisible() is false for all of them.
QString toggles(const TNotation *notation)
{
    const TPartLabelButtons *buttons = buttonsOf(notation, 0);
    QString text;
    const QList<QPair<QToolButton *, char>> kinds = {{buttons->playButton(), 'P'},
                                                      {buttons->viewButton(), 'V'},
                                                      {buttons->editButton(), 'E'},
                                                      {buttons->percussionButton(), 'R'}};
    for (const auto &kind : kinds) {
        if (!kind.first->isHidden())
            text += QLatin1Char(kind.second);
    }
    return text;
}

// The dialog's reshow runs 10 ms after the change that asks for it: the
// notation's part buttons are made again then.
bool waitForReshow(const TNotation *notation)
{
    // The guarded pointer turns null when the old buttons are deleted, which marks the re-show.
    // Call this straight after the change, before events are processed: otherwise it would take
    // hold of the new buttons and wait out the full 2000 ms.
    const QPointer<TPartLabelButtons> before = buttonsOf(notation, 0);
    // The wait runs the event loop, without which the dialog's timer could not fire.
    return QTest::qWaitFor([&] { return before.isNull(); }, reshowWaitMs);
}

} // namespace

void TestQuestionExtractOptions::initTestCase()
{
    QVERIFY(m_helpViewer.install());
}

// Qt Test calls this before each data row too, so no row sees the questions or selections of
// another.
void TestQuestionExtractOptions::init()
{
    m_media = std::make_unique<QuestionMediaFixture>();
    QVERIFY2(m_media->isValid(), qPrintable(m_media->errorText()));
}

// The borrowed pointers are dropped before the fixture that owns their targets. The dialogs are
// local to the test functions and so are already gone when this runs, even after a failed check.
void TestQuestionExtractOptions::cleanup()
{
    m_question = nullptr;
    m_link = nullptr;
    m_media.reset();
}

// The set-up function runs between adding the question and loading the dialog, as the dialog fills
// its widgets from the question's fields at load time; a field set later would not show. The
// dialog comes back loaded but not shown, so tests that click in it show it first.
std::unique_ptr<TQuestionExtractOptions>
TestQuestionExtractOptions::open(int questionType, int usage, const QString &options,
                                 const std::function<void(TContentQuestion *)> &setUp)
{
    m_question = m_media->addQuestion(questionType, usage, QuestionMediaFixture::choraleWhole,
                                      options);
    if (setUp)
        setUp(m_question);
    m_link = m_question->questionExtract(usage, 0);
    auto dialog = std::make_unique<TQuestionExtractOptions>(nullptr);
    dialog->loadSelections(&m_media->session(), m_question, m_link,
                           contentFiles().findExtract(QuestionMediaFixture::choraleWhole), false);
    return dialog;
}

// The first four columns set up the question, the others are what the dialog must then offer. Rows
// that differ in one input show its effect: with highlightType going from 0 to 1, selectable goes
// from 40 to 15 and granularity from 3 to 2.
void TestQuestionExtractOptions::usageRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("highlightType");
    QTest::addColumn<int>("durations");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("toggles");
    QTest::addColumn<int>("selectable");
    QTest::addColumn<int>("granularity");
    QTest::addColumn<QString>("firstAction");
    QTest::addColumn<bool>("displayGroup");
    QTest::addColumn<QString>("helpPage");

    const QString shownText = QStringLiteral("Select one or more parts to be shown.");
    QTest::newRow("shown") << notate << int(shown) << 0 << 0 << shownText << "VR" << 47 << 1
                           << "First part visible" << true
                           << "/admin/notation_selections_display.html";
    QTest::newRow("played") << notate << int(played) << 0 << 0
                            << "Select one or more parts to be played." << "PR" << 0 << 1
                            << "First part playable" << false
                            << "/admin/notation_selections_playback.html";
    // Differs from the row above in its buttons: without "R", a played result offers no percussion
    // switch.
    QTest::newRow("result played") << notate << int(TMediaUsage::ResultNotationPlayed) << 0 << 0
                                   << "Select one or more parts to be played." << "P" << 0 << 1
                                   << "First part playable" << false
                                   << "/admin/notation_selections_playback.html";
    QTest::newRow("chord question") << chord << int(questionNotation) << 0 << 0 << shownText
                                    << "VR" << 47 << 1 << "First part visible" << true
                                    << "/admin/notation_selections_question_chord.html";
    QTest::newRow("highlight notes")
        << highlight << int(questionNotation) << 0 << 0
        << "Select one or more parts to be shown or highlighted.  You must highlight at least "
           "one note."
        << "VER" << 40 << 3 << "First part visible" << true
        << "/admin/notation_selections_question_highlight.html";
    QTest::newRow("highlight bars")
        << highlight << int(questionNotation) << 1 << 0
        << "Select one or more parts to be shown or highlighted.  You must highlight at least "
           "one bar or part."
        << "VER" << 15 << 2 << "First part visible" << true
        << "/admin/notation_selections_question_highlight.html";
    const QString notateText = QStringLiteral(
        "Select one or more parts to be shown or edited.  You must highlight at least one note.");
    QTest::newRow("notate") << notate << int(questionNotation) << 0 << 0 << notateText << "VER"
                            << 47 << 1 << "First part visible" << true
                            << "/admin/notation_selections_question_notate.html";
    // The durations alone differ from the row before, and the granularity rises from 1 to 3, the
    // value that highlighting notes has.
    QTest::newRow("notate with durations") << notate << int(questionNotation) << 0 << 1
                                           << notateText << "VER" << 47 << 3
                                           << "First part visible" << true
                                           << "/admin/notation_selections_question_notate.html";
    QTest::newRow("assessed tapping")
        << tapping << int(compared) << 0 << 0
        << "Select one or more parts to be shown in the results.  Select only one of the shown "
           "parts to assess for tapping."
        << "VER" << 0 << 1 << "First part visible" << true
        << "/admin/notation_selections_assessment.html";
    // Chords have no edit button here, so no part can be picked for assessment and the
    // instructions leave that sentence out.
    QTest::newRow("assessed chords")
        << chord << int(compared) << 0 << 0
        << "Select one or more parts to be shown in the results." << "VR" << 0 << 1
        << "First part visible" << true << "/admin/notation_selections_assessment.html";
    QTest::newRow("assessed notation")
        << notate << int(compared) << 0 << 0
        << "Select one or more parts to be shown in the results.  Select a part to assess for "
           "each editable part in the question."
        << "VER" << 0 << 1 << "First part visible" << true
        << "/admin/notation_selections_assessment.html";
}

void TestQuestionExtractOptions::usageRules()
{
    QFETCH(int, type);
    QFETCH(int, usage);
    QFETCH(int, highlightType);
    QFETCH(int, durations);
    QFETCH(QString, instructions);
    QFETCH(QString, toggles);
    QFETCH(int, selectable);
    QFETCH(int, granularity);
    QFETCH(QString, firstAction);
    QFETCH(bool, displayGroup);
    QFETCH(QString, helpPage);

    m_question = m_media->addQuestion(type, usage, QuestionMediaFixture::choraleWhole, QString());
    // Set before loadSelections(), which derives the selection rules from these fields.
    m_question->ENTER_HIGHLIGHT_TYPE = highlightType;
    m_question->EDIT_MODE_DURATIONS = durations;
    TQuestionExtractOptions dialog(nullptr);
    // In place before the load, so that a message raised while loading is counted below.
    TMessageBoxRecorder boxes;
    dialog.loadSelections(&m_media->session(), m_question, m_question->questionExtract(usage, 0),
                          contentFiles().findExtract(QuestionMediaFixture::choraleWhole), false);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(child<QLabel>(dialog, "windowCaption")->text(), QStringLiteral("Modify Selections"));
    QCOMPARE(child<QLabel>(dialog, "instructions")->text(), instructions);
    const TNotation *notation = notationOf(dialog);
    QCOMPARE(notation->partCount(), 2);
    // The qualifier picks the function: the fetched column of the same name hides it in this
    // scope.
    QCOMPARE(::toggles(notation), toggles);
    QCOMPARE(notation->mouseMode, TNotationMouseMode::SelectSticky);
    QCOMPARE(notation->stickyPlayMode, selectable);
    QCOMPARE(notation->selectionStyle, granularity);
    QCOMPARE(child<QAction>(dialog, "actionFirstPartVisible")->text(), firstAction);
    // The dialog is not shown in this test, so isVisible() would be false throughout;
    // isVisibleTo() tells what would be seen if it were.
    QCOMPARE(child<QWidget>(dialog, "groupAllParts")->isVisibleTo(&dialog), displayGroup);
    // True for the two "notate" rows alone; the same question type used for display or comparison
    // has no editing settings.
    QCOMPARE(child<QWidget>(dialog, "groupEditable")->isVisibleTo(&dialog),
             type == notate && usage == questionNotation);
    // Of the compared rows, tapping and notation have the edit button and so get the assess
    // command, while chords do not.
    QCOMPARE(child<QWidget>(dialog, "btnPartAssess")->isVisibleTo(&dialog),
             toggles.contains(QLatin1Char('E')) && usage == compared);
    QCOMPARE(child<QWidget>(dialog, "btnPartHighlight")->isVisibleTo(&dialog),
             toggles.contains(QLatin1Char('E')) && type == highlight);

    child<QToolButton>(dialog, "btnHelp")->click();
    QTRY_VERIFY(m_helpViewer.received(helpPage.toUtf8()));
}

// The combo has no item for 3 and shows another text in its place. Storing without a choice by the
// user must therefore keep the 3 and not write the value of the item on display.
void TestQuestionExtractOptions::storedVoicesThreeIsKept()
{
    auto dialog = open(notate, questionNotation, QString(),
                       [](TContentQuestion *question) { question->EDIT_ALLOWED_VOICES = 3; });
    auto *voices = child<TComboBox>(*dialog, "comboVoices");
    QCOMPARE(voices->currentText(), QStringLiteral("Voice 1 only, stems auto"));
    // Cleared so that the flag below can be set by storeSelections() alone.
    m_question->modified = false;
    dialog->storeSelections();
    QCOMPARE(m_question->EDIT_ALLOWED_VOICES, 3);
    QVERIFY(!m_question->modified);

    dialog->show();
    // Now the user chooses, and the value is written. The choice of 0 afterwards starts from a
    // stored 1, so it too is a real change, and shows that 0 is stored like other values.
    QVERIFY(chooseComboValue(voices, 1));
    dialog->storeSelections();
    QCOMPARE(m_question->EDIT_ALLOWED_VOICES, 1);
    QVERIFY(m_question->modified);
    QVERIFY(chooseComboValue(voices, 0));
    dialog->storeSelections();
    QCOMPARE(m_question->EDIT_ALLOWED_VOICES, 0);
}

// A language change writes the item texts again, which could reset the current items or lose their
// values. The event is sent and not posted, so it has been handled when sendEvent() returns.
void TestQuestionExtractOptions::languageChangeKeepsTheCombos()
{
    auto dialog = open(notate, questionNotation, QString(), [](TContentQuestion *question) {
        question->EDIT_ALLOWED_VOICES = 1;
        question->EDIT_MODE_DURATIONS = 2;
    });
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog.get(), &change);
    auto *voices = child<TComboBox>(*dialog, "comboVoices");
    QList<int> values;
    for (int i = 0; i < voices->count(); ++i)
        values << voices->itemData(i).toInt();
    // The items stand in this order and not by value, so an index must not be taken for a stored
    // value: index 1 holds 4.
    QCOMPARE(values, QList<int>({0, 4, 1, 2}));
    QCOMPARE(voices->currentValue(-1), 1);
    // The stored durations value 2 is spread over two combos: "Display" in this one and "Rhythm"
    // in the next, both at index 1.
    QCOMPARE(child<TComboBox>(*dialog, "comboSelections")->currentIndex(), 1);
    QCOMPARE(child<TComboBox>(*dialog, "comboLocked")->currentIndex(), 1);
    QCOMPARE(child<TComboBox>(*dialog, "comboNotate")->itemText(1),
             QStringLiteral("Replace existing note(s)"));
    // The rebuilt combos must also store what was loaded, not just look right.
    dialog->storeSelections();
    QCOMPARE(m_question->EDIT_ALLOWED_VOICES, 1);
    QCOMPARE(m_question->EDIT_MODE_DURATIONS, 2);
}

// One stored number drives two combos: 0 is "Replace with rests", while 1, 2 and 3 are all
// "Display" and differ in what is locked. The wording of the notate item follows it too: 1 and 2
// replace existing notes, 0 and 3 add single ones.
void TestQuestionExtractOptions::durationsAndTheNotateText_data()
{
    QTest::addColumn<int>("durations");
    QTest::addColumn<QString>("selections");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("notateItem");
    QTest::newRow("rests") << 0 << "Replace with rests" << "None" << "Add single notes only";
    QTest::newRow("display, none") << 1 << "Display" << "None" << "Replace existing note(s)";
    QTest::newRow("display, rhythm") << 2 << "Display" << "Rhythm" << "Replace existing note(s)";
    QTest::newRow("display, rhythm and pitches")
        << 3 << "Display" << "Rhythm & pitches" << "Add single notes only";
}

void TestQuestionExtractOptions::durationsAndTheNotateText()
{
    QFETCH(int, durations);
    QFETCH(QString, selections);
    QFETCH(QString, locked);
    QFETCH(QString, notateItem);
    auto dialog = open(notate, questionNotation, QString(), [durations](TContentQuestion *question) {
        question->EDIT_MODE_DURATIONS = durations;
        // Selects the second notate item, the one whose wording depends on the durations.
        question->EDIT_MODE_PITCHES = 1;
    });
    QCOMPARE(child<TComboBox>(*dialog, "comboSelections")->currentText(), selections);
    QCOMPARE(child<TComboBox>(*dialog, "comboLocked")->currentText(), locked);
    // With 0 there is nothing to lock, so that combo is off.
    QCOMPARE(child<TComboBox>(*dialog, "comboLocked")->isEnabled(), durations != 0);
    QCOMPARE(child<TComboBox>(*dialog, "comboNotate")->currentText(), notateItem);
    // Loading and storing with no choice in between must give back the same numbers and leave the
    // question unmodified.
    m_question->modified = false;
    dialog->storeSelections();
    QCOMPARE(m_question->EDIT_MODE_DURATIONS, durations);
    QCOMPARE(m_question->EDIT_MODE_PITCHES, 1);
    QVERIFY(!m_question->modified);
}

// Going from "Display" with "Rhythm" (2) back to rests must store 0. The combos react at once, and
// the re-show that follows must agree with them.
void TestQuestionExtractOptions::replaceWithRestsStoresZero()
{
    auto dialog = open(notate, questionNotation, QString(),
                       [](TContentQuestion *question) { question->EDIT_MODE_DURATIONS = 2; });
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *selections = child<TComboBox>(*dialog, "comboSelections");
    auto *locked = child<TComboBox>(*dialog, "comboLocked");
    QVERIFY(chooseComboValue(selections, 0));
    QVERIFY(!locked->isEnabled());
    QCOMPARE(locked->currentText(), QStringLiteral("None"));
    // Read by index and not as the current text, since this test sets no pitches value and the
    // second item need not be the chosen one.
    QCOMPARE(child<TComboBox>(*dialog, "comboNotate")->itemText(1),
             QStringLiteral("Add single notes only"));
    QVERIFY(waitForReshow(notationOf(*dialog)));
    // The re-show stored the choice and loaded it back.
    QCOMPARE(m_question->EDIT_MODE_DURATIONS, 0);
    // Had the round trip turned the 0 into 1, the combo would be back at "Display", index 1, with
    // the locked combo enabled.
    QCOMPARE(selections->currentIndex(), 0);
    QVERIFY(!locked->isEnabled());
}

// Switches the staff lines off first and makes a part percussion afterwards, to see that the later
// change respects the earlier one.
void TestQuestionExtractOptions::hiddenStaffLinesReachRhythmParts()
{
    auto dialog = open(notate, shown, QString());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    clickIndicator(child<QCheckBox>(*dialog, "displayStaffLines"));
    QVERIFY(waitForReshow(notationOf(*dialog)));
    // The re-show has written the switch to the link by itself; storeSelections() has not been
    // called yet.
    QVERIFY(m_link->OPTIONS.contains(QStringLiteral("XSLN;")));
    QVERIFY(!child<QCheckBox>(*dialog, "displayStaffLines")->isChecked());

    TNotation *notation = notationOf(*dialog);
    // Buttons fetched after the re-show, as the earlier ones are deleted.
    QTest::mouseClick(buttonsOf(notation, 1)->percussionButton(), Qt::LeftButton);
    const TNotationPart *part = notation->part(1);
    QCOMPARE(part->staffLines, 0);
    // Each measure has a staff line count of its own beside the part's, so a count changed on the
    // part alone would leave lines in the bars.
    for (int m = 0; m < part->measureCount(); ++m)
        QCOMPARE(part->measureAt(m)->staffLines, 0);
    dialog->storeSelections();
    QVERIFY(m_link->OPTIONS.contains(QStringLiteral("Percussion 1;")));
}

// The last two columns tell which of the two parts must be on after the command. The played rows
// use the same actions as the shown ones; the dialog gives them other texts there.
void TestQuestionExtractOptions::partsCommands_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("all hidden") << int(shown) << "actionAllPartsHidden" << false << false;
    QTest::newRow("all visible") << int(shown) << "actionAllPartsVisible" << true << true;
    QTest::newRow("first visible") << int(shown) << "actionFirstPartVisible" << true << false;
    QTest::newRow("none playable") << int(played) << "actionAllPartsHidden" << false << false;
    QTest::newRow("first playable") << int(played) << "actionFirstPartVisible" << true << false;
}

void TestQuestionExtractOptions::partsCommands()
{
    QFETCH(int, usage);
    QFETCH(QString, action);
    QFETCH(bool, first);
    QFETCH(bool, second);
    // Part 1 starts hidden, so every command has a part to change.
    auto dialog = open(notate, usage,
                       usage == played ? QStringLiteral("Play 0;") : QStringLiteral("View 0;"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const TNotation *notation = notationOf(*dialog);
    // Looks the buttons up at each call, so it stays right if a command has them made again, and
    // takes the play or the view button to suit the usage.
    const auto toggle = [&](int part) {
        const TPartLabelButtons *buttons = buttonsOf(notation, part);
        return usage == played ? buttons->playButton() : buttons->viewButton();
    };
    // Confirms the starting point, part 0 on and part 1 off, without which a command that did
    // nothing could pass for one that worked.
    QVERIFY(toggle(0)->isChecked());
    QVERIFY(!toggle(1)->isChecked());
    child<QAction>(*dialog, qPrintable(action))->trigger();
    QCOMPARE(toggle(0)->isChecked(), first);
    QCOMPARE(toggle(1)->isChecked(), second);
    dialog->storeSelections();
    QStringList parts;
    if (first)
        parts << QStringLiteral("0");
    if (second)
        parts << QStringLiteral("1");
    // Builds the expected item: "View 0,1" for both parts, "View 0" for the first, and the bare
    // word "View" when none is left.
    const QString list = (usage == played ? QStringLiteral("Play") : QStringLiteral("View"))
        + (parts.isEmpty() ? QString() : QLatin1Char(' ') + parts.join(QLatin1Char(',')));
    // The item has to stand at the start or right after a semicolon, so that the word is not
    // matched in the middle of another item.
    QVERIFY2(m_link->OPTIONS.startsWith(list) || m_link->OPTIONS.contains(QLatin1Char(';') + list),
             qPrintable(m_link->OPTIONS));
}

void TestQuestionExtractOptions::marksANoteWithTheMouse()
{
    auto dialog = open(highlight, questionNotation, QString());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Stored once before the click, because the question began with empty options and storing may
    // write items of its own. The text compared with is thus one the dialog wrote, and the
    // difference comes from the click.
    dialog->storeSelections();
    const QString before = m_link->OPTIONS;
    // The anacrusis note of the soprano, D above middle C's octave.
    clickStaffNote(notationOf(*dialog), 0, 0, TNoteName(TNoteNameClass::nnD), 5,
                   TClefTypeClass::ctTreble);
    dialog->storeSelections();
    QVERIFY2(m_link->OPTIONS != before, qPrintable(m_link->OPTIONS));
    QVERIFY2(m_link->OPTIONS.contains(QStringLiteral(";0,0,")), qPrintable(m_link->OPTIONS));
}

// An empty message means that the dialog closes without asking.
void TestQuestionExtractOptions::closeCheckWarns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("message");
    QTest::newRow("shown, no part visible") << notate << shown << "View 0;"
                                            << "You must have at least one visible part.";
    QTest::newRow("played, no part playable") << notate << played << "Play 0;"
                                              << "You must choose at least one part to be "
                                                 "played.";
    // Chord symbols are assessed without a part.
    QTest::newRow("assessed chords, no part") << chord << compared << "View 0;" << QString();
}

void TestQuestionExtractOptions::closeCheckWarns()
{
    QFETCH(int, type);
    QFETCH(int, usage);
    QFETCH(QString, options);
    QFETCH(QString, message);
    auto dialog = open(type, usage, options);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The options start with part 0 on, so the command is what leaves no part at all.
    child<QAction>(*dialog, "actionAllPartsHidden")->trigger();

    TMessageBoxRecorder boxes;
    // The first close is answered with No and must leave the dialog open, the second with Yes and
    // must close it.
    boxes.setAnswers({QMessageBox::No, QMessageBox::Yes});
    // The recorder is already in place, so a box shown by mistake is counted here and does not
    // stop the run.
    if (message.isEmpty()) {
        QVERIFY(dialog->close());
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Validate selections"));
    QCOMPARE(boxes.last().text, message);
    // The user sees these texts and not Yes and No, so the wording is part of the check.
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Exit anyway")));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Return to selections")));
    QVERIFY(dialog->close());
    // The check runs again at each close; having answered once does not silence it.
    QCOMPARE(boxes.count(), 2);
    // What was chosen is stored all the same.
    QVERIFY(!m_link->OPTIONS.contains(QStringLiteral(" 0;")));
}

// Uses a score of its own, since the test must know where a tied pair lies; open() loads the
// chorale, so its steps are repeated here for the other extract.
void TestQuestionExtractOptions::aSplitTiedPairWarns()
{
    m_media->addNotation(tiedFile, tiedWhole, tiedPairMusicXml(), 2);
    m_question = m_media->addQuestion(notate, questionNotation, tiedWhole, QString());
    // Durations 1 is the "Display" mode, in which the dialog has the finer selection style, so
    // that a click can take one note of the pair without the other.
    m_question->EDIT_MODE_DURATIONS = 1;
    m_link = m_question->questionExtract(questionNotation, 0);
    TQuestionExtractOptions dialog(nullptr);
    dialog.loadSelections(&m_media->session(), m_question, m_link,
                          contentFiles().findExtract(tiedWhole), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TNotation *notation = notationOf(dialog);
    // Makes sure the import linked the two notes; without a tie partner the warning could not come
    // up and the test would fail for an unclear reason.
    QVERIFY(notation->barAt(0)->measure(0)->voiceAt(0)->event(0)->tiePartner);

    // The first note of the pair alone (the staff counts MusicXML's octave
    // 4 as its 5).
    clickStaffNote(notation, 0, 0, TNoteName(TNoteNameClass::nnG), 5, TClefTypeClass::ctTreble);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No, QMessageBox::No});
    // The No sends the user back to the selections, so the dialog stays open for the second click.
    QVERIFY(!dialog.close());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("For tied notes, both notes must be selected or "
                                               "unselected.  You have selected only one note of "
                                               "a tied pair."));
    // Its partner too: the engine's own check speaks next, if at all.
    clickStaffNote(notation, 0, 1, TNoteName(TNoteNameClass::nnG), 5, TClefTypeClass::ctTreble);
    dialog.storeSelections();
    dialog.close();
    QVERIFY(!boxes.last().text.startsWith(QStringLiteral("For tied notes")));
}

// One unknown item makes the whole text unusable: the "View 0,1" before it is not applied either.
// Storing afterwards has to leave the link alone, or the default state on screen would overwrite
// selections that could not be read.
void TestQuestionExtractOptions::unknownItemKeepsTheStoredOptions()
{
    const QString stored = QStringLiteral("View 0,1;Sparkle;");
    // Set up before open(), as the message is shown during the load.
    TMessageBoxRecorder boxes;
    auto dialog = open(notate, shown, stored);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("There was an issue loading an extract;  the "
                                               "content may not appear or sound correctly."));
    QVERIFY2(boxes.last().detail.contains(QStringLiteral("Unrecognised notation option item "
                                                         "'Sparkle'")),
             qPrintable(boxes.last().detail));
    // The notation shows without the stored selections, which survive.
    QCOMPARE(notationOf(*dialog)->partCount(), 2);
    // Cleared so that storing and closing are what the last check judges.
    m_link->modified = false;
    dialog->storeSelections();
    QVERIFY(dialog->close());
    QCOMPARE(m_link->OPTIONS, stored);
    QVERIFY(!m_link->modified);
}

void TestQuestionExtractOptions::lockedQuestionIsOnlyShown()
{
    m_question = m_media->addQuestion(notate, shown, QuestionMediaFixture::choraleWhole,
                                      QStringLiteral("View 0;"));
    // Set before the load, which is when the dialog decides between modifying and viewing.
    m_question->usedByCourseResults = true;
    m_link = m_question->questionExtract(shown, 0);
    TQuestionExtractOptions dialog(nullptr);
    dialog.loadSelections(&m_media->session(), m_question, m_link,
                          contentFiles().findExtract(QuestionMediaFixture::choraleWhole), false);
    QCOMPARE(child<QLabel>(dialog, "windowCaption")->text(), QStringLiteral("View Selections"));
    // The group and the menu action are checked separately, because disabling a group box does not
    // disable an action.
    QVERIFY(!child<QWidget>(dialog, "groupParts")->isEnabled());
    QVERIFY(!child<QAction>(dialog, "actionAllPartsVisible")->isEnabled());
    QVERIFY(!child<QWidget>(dialog, "instructions")->isVisibleTo(&dialog));
    // Clicks on the staff are off as well, so the notes cannot be marked past the disabled
    // controls.
    QCOMPARE(notationOf(dialog)->mouseMode, TNotationMouseMode::Nothing);
    // The stored selection shows: part 1 is hidden.
    QVERIFY(!buttonsOf(notationOf(dialog), 1)->viewButton()->isChecked());
    dialog.show();
    QVERIFY(dialog.close());
    // Even an explicit store must write nothing for a locked question: the text stays as it was,
    // and the link does not become modified.
    dialog.storeSelections();
    QCOMPARE(m_link->OPTIONS, QStringLiteral("View 0;"));
    QVERIFY(!m_link->modified);
}

void TestQuestionExtractOptions::pictureOnScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("usage");
    QTest::newRow("notate") << notate << int(questionNotation);
    QTest::newRow("highlight") << highlight << int(questionNotation);
    QTest::newRow("played") << notate << int(played);
}

void TestQuestionExtractOptions::pictureOnScreen()
{
    // Text sizes depend on the platform's fonts, so the row is skipped elsewhere before a dialog
    // is built.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, type);
    QFETCH(int, usage);
    // Kept in a named object, so that it lives until the function ends, and created before the
    // dialog, so that the widgets are measured with the style applied.
    const StyleSheetInForce style;
    auto dialog = open(type, usage, QString());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Lets pending layout work finish before the widgets are measured.
    QCoreApplication::processEvents();
    // Compared with an empty string and not just tested, so that a failure prints what the helper
    // returned.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(dialog.get())), QString());
    // The row's tag goes into the name, as in questionextractoptions-notate, so that the three
    // pictures do not overwrite each other.
    QVERIFY(saveScreenshot(dialog.get(), QStringLiteral("questionextractoptions-%1")
                                             .arg(QString::fromLatin1(QTest::currentDataTag()))));
}

// The class has Q_OBJECT in a source file and not in a header, so its moc output has to be
// included below, after the class is defined.
KORVEL_TEST_MAIN(TestQuestionExtractOptions)
#include "tst_questionextractoptions.moc"
