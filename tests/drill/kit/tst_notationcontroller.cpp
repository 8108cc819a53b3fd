/*
 * Plays the part of a user answering chord questions: it clicks palette buttons and chord slots on
 * a small score and checks what the controller writes into the slots, which one it selects next
 * and what the palette shows. The reference data is loaded once, while score, palettes and
 * controller are built for each run. A test calls buildScore() first and then setupBarChords(),
 * since the controller's slot list, which clickSlot() indexes, is filled from the score by that
 * second call. After that a palette click answers the selected slot and a slot click changes the
 * selection.
 */
#include "core/base/taskresult.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/chordcombo.h"
#include "drill/instruments/choprobuttons.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "drill/kit/notationcontroller.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationchordwidget.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchord.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The answerSlots of the test score, bar and offset, in time order.
const QList<QPair<int, int>> kSlots{
    {0, 0}, {0, 2 * Music::NotationTicksPerQuarter}, {1, 0}, {2, Music::NotationTicksPerQuarter}};
constexpr int kMajorTonality = 1;
// A catalogue chord with a button on the jazz palette.
constexpr int kMinorSeventh = 14;

} // namespace

class TestNotationController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstAnswerableSlotSelected_data();
    void firstAnswerableSlotSelected();
    void figuredChoiceFillsSlotAndMovesOn();
    void sameChordKeepsModifiedFlag();
    void afterLastSlotNothingIsSelected();
    void clickedSlotShowsItsChord();
    void givenSlotIsShownButNeverOverwritten();
    void paletteSignalWhileShowingIsNotWrittenBack();
    void jazzSymbolNeedsRootAndChord();
    void replacedPaletteNoLongerAnswers();

private:
    // Three bars of crotchets with one row of answerSlots of the kind.
    void buildScore(bool jazz);
    void clickSlot(int index);
    QAbstractButton *figuredButton(const QString &name) const;
    TChordButton *jazzButton(int chordNum) const;
    int figuredChecked() const;

    // Lives as long as the test object, so the copy of the seed is made once and serves the
    // loading in initTestCase().
    SeedDatabase m_seed;
    // Parent of the notation and both palettes, which are deleted with it. The plain pointers
    // below are therefore valid only from init() to cleanup(), and init() sets them again before
    // the next test uses them.
    std::unique_ptr<QWidget> m_host;
    TNotation *m_notation = nullptr;
    TChoProButtons *m_figured = nullptr;
    TJazChoProButtons *m_jazz = nullptr;
    TNotationController *m_controller = nullptr;
};

// Time signatures, chord catalogue and harmony data go into shared places that init() and the
// tests read without loading again. The last loader reports through a list of messages, so an
// empty list stands for success.
void TestNotationController::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
    QStringList messages;
    loadHarmonyData(THarData::instance(), m_seed.database(), messages);
    QCOMPARE(messages, QStringList());
}

void TestNotationController::init()
{
    m_host = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_host.get());
    m_notation = new TNotation(m_host.get());
    m_notation->setMinimumSize(900, 260);
    m_figured = new TChoProButtons(m_host.get());
    m_jazz = new TJazChoProButtons(m_host.get());
    layout->addWidget(m_notation);
    layout->addWidget(m_figured);
    layout->addWidget(m_jazz);
    m_controller = new TNotationController(m_notation, m_host.get());
    // Both palettes are connected here, before a test decides by the jazz argument of
    // setupBarChords() which kind of slot it answers.
    m_controller->setFiguredPalette(m_figured);
    m_controller->setJazzPalette(m_jazz);
    // Editor mode offers the applied chords too.
    m_figured->setupChords({}, {}, TChoProSymbolStyle(), kMajorTonality, true);
    m_jazz->setupChords(TChordCatalogue::instance()->chordSymbolTexts({}), false);
}

void TestNotationController::cleanup()
{
    m_host.reset();
}

void TestNotationController::buildScore(bool jazz)
{
    for (int b = 0; b < 3; ++b) {
        // The part is added on the first pass only; later passes append a bar to it, so the bar
        // just inserted is measure b.
        if (m_notation->partCount() == 0)
            m_notation->addPart(-1);
        m_notation->insertBar(-1);
        m_notation->part(0)->measure(b)->voice(0)->setMusicString(QStringLiteral("L4 CDEF"), 0);
    }
    // Slots 0 to 3 fall on the first and third crotchet of bar 0, the first of bar 1 and the
    // second of bar 2. The tests use these numbers as indexes into barChords().
    for (const auto &slot : kSlots) {
        auto *chord = new TNotationBarChord;
        chord->isJazz = jazz;
        chord->offset = slot.second;
        // Not zero, so that a slot emptied by setupBarChords() can be told from a given one that
        // keeps its chord.
        chord->chordNumber = 1;
        m_notation->addBarChord(slot.first, chord);
    }
    m_notation->relayout();
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

// Needs a score that is laid out and shown, and an index into the controller's slots, so
// buildScore() and setupBarChords() come first. The mouse events go to the notation's content
// widget at the centre of the slot's frame, so the notation itself has to find which slot was hit.
void TestNotationController::clickSlot(int index)
{
    const TNotationBarChord *chord = m_controller->barChords().at(index);
    QVERIFY(chord->hasWidget());
    const QPoint centre = chord->widget()->frame()->geometry().center();
    QTest::mouseMove(m_notation->contentWidget(), centre);
    QTest::mouseClick(m_notation->contentWidget(), Qt::LeftButton, {}, centre);
}

QAbstractButton *TestNotationController::figuredButton(const QString &name) const
{
    return m_figured->findChild<QAbstractButton *>(name);
}

// In the jazz palette the chord number is the button's id in its group, not part of its name.
// Buttons outside a group are passed over, and nullptr means that no button has that chord.
TChordButton *TestNotationController::jazzButton(int chordNum) const
{
    for (TChordButton *button : m_jazz->findChildren<TChordButton *>()) {
        if (button->group() && button->group()->id(button) == chordNum)
            return button;
    }
    return nullptr;
}

// Reads the number from the name of the checked button: "chord_5" without its first 6 characters
// gives 5. It returns 0 when no such button is checked, which matches the chord number of an empty
// slot. Buttons with other names, such as "applied_base_V", are not counted.
int TestNotationController::figuredChecked() const
{
    for (QAbstractButton *button : m_figured->findChildren<QAbstractButton *>()) {
        if (button->isChecked() && button->objectName().startsWith(QLatin1String("chord_")))
            return button->objectName().mid(6).toInt();
    }
    return 0;
}

void TestNotationController::firstAnswerableSlotSelected_data()
{
    QTest::addColumn<bool>("jazz");
    QTest::addColumn<bool>("showFirst");
    QTest::addColumn<int>("selected");

    QTest::newRow("figured, all answered") << false << false << 0;
    // With the first symbol given, slot 0 needs no answer and the selection starts at slot 1.
    QTest::newRow("figured, first given") << false << true << 1;
    QTest::newRow("jazz, first given") << true << true << 1;
}

void TestNotationController::firstAnswerableSlotSelected()
{
    QFETCH(bool, jazz);
    QFETCH(bool, showFirst);
    QFETCH(int, selected);

    buildScore(jazz);
    m_controller->setupBarChords(jazz, showFirst);
    QCOMPARE(m_controller->isJazz(), jazz);
    QCOMPARE(m_notation->mouseMode, jazz ? TNotationMouseMode::DrillJazzChords
                                         : TNotationMouseMode::DrillFiguredChords);
    const QList<TNotationBarChord *> &answerSlots = m_controller->barChords();
    QCOMPARE(answerSlots.size(), kSlots.size());
    QCOMPARE(m_controller->currentIndex(), selected);
    for (int i = 0; i < answerSlots.size(); ++i) {
        QCOMPARE(answerSlots.at(i)->isSelected(), i == selected);
        // A given symbol keeps its chord; the others are emptied for the answer.
        const bool given = showFirst && i == 0;
        QCOMPARE(answerSlots.at(i)->widgetEnabled(), !given);
        QCOMPARE(answerSlots.at(i)->chordNumber, given ? 1 : 0);
    }

    // Clearing drops the slot list and the selection together; -1 is the index for no selection.
    m_controller->clear();
    QVERIFY(m_controller->barChords().isEmpty());
    QCOMPARE(m_controller->currentIndex(), -1);
}

void TestNotationController::figuredChoiceFillsSlotAndMovesOn()
{
    buildScore(false);
    m_controller->setupBarChords(false, true);
    // The spy starts after the setup, so the single signal counted below comes from the answer
    // alone.
    QSignalSpy modified(m_notation, &TNotation::ModifiedChanged);
    QTest::mouseClick(figuredButton(QStringLiteral("chord_5")), Qt::LeftButton);

    const TNotationBarChord *answered = m_controller->barChords().at(1);
    QCOMPARE(answered->chordNumber, 5);
    // The slot takes its text from the palette, so both show the same symbol for chord 5.
    QCOMPARE(answered->text(), m_figured->chordSymbolText(5));
    QVERIFY(!answered->text().isEmpty());
    QCOMPARE(modified.count(), 1);
    QVERIFY(m_notation->isModified());
    // The next slot is selected and the palette shows its (empty) chord.
    QCOMPARE(m_controller->currentIndex(), 2);
    QVERIFY(m_controller->barChords().at(2)->isSelected());
    QVERIFY(!answered->isSelected());
    QCOMPARE(figuredChecked(), 0);
}

void TestNotationController::sameChordKeepsModifiedFlag()
{
    buildScore(false);
    m_controller->setupBarChords(false, false);
    QTest::mouseClick(figuredButton(QStringLiteral("chord_4")), Qt::LeftButton);
    QCOMPARE(m_controller->currentIndex(), 1);
    // The first answer has set the flag. It is put back so that a second, equal answer would show
    // if it set the flag again.
    m_notation->setModified(false);

    clickSlot(0);
    QCOMPARE(m_controller->currentIndex(), 0);
    QCOMPARE(figuredChecked(), 4);
    QSignalSpy modified(m_notation, &TNotation::ModifiedChanged);
    // Choosing the chord that is already there is still an answer: the selection moves on to slot
    // 1, but no modification is signalled.
    QTest::mouseClick(figuredButton(QStringLiteral("chord_4")), Qt::LeftButton);
    QCOMPARE(modified.count(), 0);
    QVERIFY(!m_notation->isModified());
    QCOMPARE(m_controller->barChords().at(0)->chordNumber, 4);
    QCOMPARE(m_controller->currentIndex(), 1);
}

void TestNotationController::afterLastSlotNothingIsSelected()
{
    buildScore(false);
    m_controller->setupBarChords(false, true);
    // Three answers for the three open slots: slot 0 keeps its given chord 1 and slots 1 to 3 take
    // 2, 4 and 5, hence the list 1, 2, 4, 5 below.
    const QStringList answers{QStringLiteral("chord_2"), QStringLiteral("chord_4"),
                              QStringLiteral("chord_5")};
    for (const QString &answer : answers)
        QTest::mouseClick(figuredButton(answer), Qt::LeftButton);

    QCOMPARE(m_controller->currentIndex(), -1);
    QVERIFY(!m_controller->currentBarChord());
    for (const TNotationBarChord *chord : m_controller->barChords())
        QVERIFY(!chord->isSelected());
    QCOMPARE(figuredChecked(), 0);
    QList<int> numbers;
    for (const TNotationBarChord *chord : m_controller->barChords())
        numbers << chord->chordNumber;
    QCOMPARE(numbers, (QList<int>{1, 2, 4, 5}));

    // With no slot selected a palette click only clears the palette.
    QTest::mouseClick(figuredButton(QStringLiteral("chord_6")), Qt::LeftButton);
    QCOMPARE(figuredChecked(), 0);
    numbers.clear();
    for (const TNotationBarChord *chord : m_controller->barChords())
        numbers << chord->chordNumber;
    QCOMPARE(numbers, (QList<int>{1, 2, 4, 5}));
}

void TestNotationController::clickedSlotShowsItsChord()
{
    buildScore(false);
    m_controller->setupBarChords(false, false);
    QTest::mouseClick(figuredButton(QStringLiteral("chord_2")), Qt::LeftButton);
    QTest::mouseClick(figuredButton(QStringLiteral("chord_5")), Qt::LeftButton);
    QCOMPARE(m_controller->currentIndex(), 2);

    // Slot 0 was answered with chord 2 and slot 3 not at all, so the palette must go from button 2
    // to no button as the selection changes.
    clickSlot(0);
    QCOMPARE(m_controller->currentIndex(), 0);
    QVERIFY(m_controller->barChords().at(0)->isSelected());
    QCOMPARE(figuredChecked(), 2);
    clickSlot(3);
    QCOMPARE(m_controller->currentIndex(), 3);
    QCOMPARE(figuredChecked(), 0);
}

void TestNotationController::givenSlotIsShownButNeverOverwritten()
{
    buildScore(false);
    m_controller->setupBarChords(false, true);
    const TNotationBarChord *given = m_controller->barChords().at(0);
    // A given slot can be selected by a click although the setup passes over it.
    clickSlot(0);
    // The palette shows the given chord ...
    QCOMPARE(figuredChecked(), 1);
    // ... but a choice now does not replace it.
    QTest::mouseClick(figuredButton(QStringLiteral("chord_5")), Qt::LeftButton);
    QCOMPARE(given->chordNumber, 1);
    QVERIFY(!m_notation->isModified());
    // The refused choice does not stay checked on the palette, where it would look like an
    // accepted answer.
    QCOMPARE(figuredChecked(), 0);
}

void TestNotationController::paletteSignalWhileShowingIsNotWrittenBack()
{
    buildScore(false);
    m_controller->setupBarChords(false, false);
    auto *appliedCombo = m_figured->findChild<TChordCombo *>(QStringLiteral("appliedCombo"));
    QVERIFY(appliedCombo);
    // Two different applied types are needed, or the change of type between the slots below could
    // not happen.
    QVERIFY(appliedCombo->count() > 1);
    const THarData &data = THarData::instance();

    // Slot 0 gets the first applied type on V, slot 1 the second on ii.
    appliedCombo->setCurrentIndex(0);
    QTest::mouseClick(figuredButton(QStringLiteral("applied_base_V")), Qt::LeftButton);
    const int firstApplied = m_controller->barChords().at(0)->chordNumber;
    QVERIFY(data.findApplied(firstApplied));
    appliedCombo->setCurrentIndex(1);
    QTest::mouseClick(figuredButton(QStringLiteral("applied_base_ii")), Qt::LeftButton);
    const int secondApplied = m_controller->barChords().at(1)->chordNumber;
    QVERIFY(data.findApplied(secondApplied));
    QVERIFY(firstApplied != secondApplied);
    QCOMPARE(m_controller->currentIndex(), 2);

    // Showing slot 0 checks base V; showing slot 1 then changes the type
    // while V is still checked, and the palette names that chord by itself.
    clickSlot(0);
    // Placed between the two slot clicks, so that it records just what the palette emits while it
    // changes from slot 0 to slot 1.
    QSignalSpy named(m_figured, &TChoProButtons::chordClicked);
    clickSlot(1);
    QCOMPARE(named.count(), 1);
    // The palette passes through a mixed state, the second type still on base V, and announces
    // that chord. Taken as an answer, it would overwrite the ii chord in slot 1 and move the
    // selection on to slot 2; the checks below rule out both.
    QVERIFY(named.first().first().toInt() != secondApplied);
    QCOMPARE(m_controller->barChords().at(1)->chordNumber, secondApplied);
    QCOMPARE(m_controller->barChords().at(0)->chordNumber, firstApplied);
    QCOMPARE(m_controller->currentIndex(), 1);
}

void TestNotationController::jazzSymbolNeedsRootAndChord()
{
    buildScore(true);
    m_notation->jazzSymbolMap = TChordCatalogue::instance()->chordSymbolTexts({});
    m_controller->setupBarChords(true, false);
    // Qt gives the keyboard focus only to a widget in the active window, so the window is
    // activated and waited for before setFocus().
    QApplication::setActiveWindow(m_host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    m_jazz->setFocus();

    // A root alone is no symbol: the slot stays empty and selected.
    QTest::keyClick(m_jazz, Qt::Key_E);
    const TNotationBarChord *first = m_controller->barChords().at(0);
    QCOMPARE(first->chordNumber, 0);
    QVERIFY(first->text().isEmpty());
    QCOMPARE(m_controller->currentIndex(), 0);
    QVERIFY(!m_notation->isModified());

    // The palette has kept the root from the key press, and the chord type now completes the
    // symbol. E is the third degree counted from C, hence root degree 3; slash degree 0 stands for
    // no separate bass note.
    QTest::mouseClick(jazzButton(kMinorSeventh), Qt::LeftButton);
    QCOMPARE(first->chordNumber, kMinorSeventh);
    QCOMPARE(first->jazzRootDegree, 3);
    QCOMPARE(first->jazzSlashDegree, 0);
    QVERIFY(!first->text().isEmpty());
    QVERIFY(m_notation->isModified());
    QCOMPARE(m_controller->currentIndex(), 1);

    // Back on the answered slot the palette shows its chord again.
    clickSlot(0);
    TJazzChord shown;
    // Reads the palette's state back as a chord in the notation's key, so the root can be compared
    // by degree and not by note name.
    m_jazz->details(shown, m_notation->chordKey());
    QVERIFY(shown.chord);
    QCOMPARE(shown.chord->CHORD_NUM, kMinorSeventh);
    QCOMPARE(shown.root.scaleDegree, 3);
}

void TestNotationController::replacedPaletteNoLongerAnswers()
{
    buildScore(false);
    auto *other = new TChoProButtons(m_host.get());
    other->setupChords({}, {}, TChoProSymbolStyle(), kMajorTonality, false);
    m_host->layout()->addWidget(other);
    m_controller->setupBarChords(false, false);

    // The palette is exchanged after the setup, with slot 0 already selected, and setupBarChords()
    // is not called again: the new palette must answer the running question.
    m_controller->setFiguredPalette(other);
    // The old palette is still on the form and can be clicked, but its signal must no longer reach
    // the controller, so slot 0 stays at 0. The same button on the new palette then fills it with
    // 5 and moves the selection to slot 1.
    QTest::mouseClick(figuredButton(QStringLiteral("chord_5")), Qt::LeftButton);
    QCOMPARE(m_controller->barChords().at(0)->chordNumber, 0);
    QTest::mouseClick(other->findChild<QAbstractButton *>(QStringLiteral("chord_5")),
                      Qt::LeftButton);
    QCOMPARE(m_controller->barChords().at(0)->chordNumber, 5);
    QCOMPARE(m_controller->currentIndex(), 1);
}

KORVEL_TEST_MAIN(TestNotationController)
#include "tst_notationcontroller.moc"
