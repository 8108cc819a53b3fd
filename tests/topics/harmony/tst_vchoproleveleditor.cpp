/*
 * Drives the level editor the way a user does and compares the level behind it. A test calls
 * open(), may change fields of m_level, has loadLevel() carry them into the widgets, clicks or
 * types, and has storeLevel() carry the result back into the same level object. Widgets are found
 * by their object names, so renaming one in the editor breaks the tests that ask for it. The
 * fixture holds the database, topic and level that the editor works on, and therefore has to
 * outlive it.
 */
#include "core/base/taskresult.h"
#include "data/levels/levelharmonytonality.h"
#include "editors/panels/leveleditorharmony.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choprotopic.h"
#include "topics/harmony/vchoproleveleditor.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int chordProgressions = TChoProTopic::chordProgressionNumber;
constexpr int advancedChordProgressions = TChoProTopic::advancedChordProgressionNumber;
constexpr int partDictation = TChoProTopic::partDictationNumber;

// A seeded chord-progression level of 8 bars with internal cadences.
constexpr int eightBarLevel = 21304;

bool onScreen()
{
    // Any platform plugin other than "offscreen" counts as a screen, a virtual one included.
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void clickRadio(QAbstractButton *button)
{
    // A radio button reacts only within the area of its indicator and label, and the default click
    // in the middle can miss that when the button is stretched. Five pixels from the left edge
    // hits the indicator. The height is read from the layout, so callers show the editor first.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// The values of the checked rows of the panel's internal cadence lists.
QList<int> checkedInternalCadences(const QWidget *editor)
{
    QList<int> values;
    for (const char *name :
         {"internal_perfect", "internal_plagal", "internal_interrupted", "internal_imperfect"}) {
        // A list that is not found is passed over, unlike in child(), which ends the run. An empty
        // result can thus also mean that there are no lists, so a test expecting one should first
        // see a result that is not empty.
        if (const auto *list = editor->findChild<TCheckBoxList *>(QLatin1String(name)))
            values += list->checkedValues();
    }
    return values;
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// The level editor of the chord-progression and part-dictation topics:
// every seeded level loads and stores back unchanged, the lengths follow
// the time signature and the advanced topics, the cadence count follows
// the length and reaches the harmony panel's internal cadences, and the
// options follow the elements entered.
class TestVChoProLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void advancedLengthInChordsInThreeFour();
    void threeCadencesInEightBars();
    void shorterLengthLeavesOneCadence();
    void lengthRangesFollowTheTimeSignature_data();
    void lengthRangesFollowTheTimeSignature();
    void optionsFollowTheEnteredElements();
    void rowWithEnterAndHideStoresHide();
    void chordProgressionsHideTheElementGrid();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // The editor over the topic's level of the number (a new level for 0).
    void open(int topic, int levelDefNum);
    // The type is part of the search, so a widget of the right name but another class counts as
    // missing. qFatal() ends the whole run, and callers can use the pointer without testing it.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    // Declared before the editor, so that members destroyed in reverse order also take the editor
    // down first.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Points into the fixture and is not owned. It is valid between open() and cleanup().
    TChoProLevel *m_level = nullptr;
};

void TestVChoProLevelEditor::cleanup()
{
    // Qt Test calls this after every test function and every data row. The editor goes first
    // because it still refers to the level and topic of the fixture.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVChoProLevelEditor::open(int topic, int levelDefNum)
{
    if (levelDefNum > 0) {
        // A seeded level is looked up in the fixture by its number, while a new one is the
        // fixture's own level member.
        m_fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
        QVERIFY(m_fixture);
        m_level = qobject_cast<TChoProLevel *>(m_fixture->seededLevel(levelDefNum));
    } else {
        m_fixture = std::make_unique<TopicFixture>(topic);
        QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
        m_level = qobject_cast<TChoProLevel *>(m_fixture->level.get());
    }
    QVERIFY(m_level);
    // Created without a parent, so the unique_ptr is its only owner and show() makes it a window
    // of its own.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVChoProLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    // The editor must work on this very object and not on a copy. Otherwise changes to m_level
    // would not reach the widgets, and storeLevel() would not show in it.
    QCOMPARE(m_editor->level(), m_level);
}

void TestVChoProLevelEditor::seededLevelsStoreUnchanged_data()
{
    // This database serves only to list the levels and is gone before the first row runs. Each row
    // opens its own through the fixture.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The helper supplies both the rows and the columns that the test fetches. The count must be
    // positive, so that a filter matching nothing is reported.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (213, 219, 248, 249)"))
            > 0);
}

// Loaded and stored back, a seeded level writes the rows it was read from.
void TestVChoProLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    open(topic, levelDefNum);
    QCOMPARE(m_level->check(), QString());
    // Taken before the editor touches anything, as the reference for the rows written below.
    const QStringList before = m_fixture->storedRows(levelDefNum);
    m_editor->loadLevel();
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // Marked as changed by hand, so that the result does not depend on whether storeLevel() saw a
    // reason to mark the level.
    m_level->modified = m_level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    const QStringList after = m_fixture->storedRows(levelDefNum);
    QStringList changed;
    // Comparing in both directions shows a changed row twice, once as lost with its old values and
    // once as gained with its new ones. The order of the rows plays no part.
    for (const QString &row : before) {
        if (!after.contains(row))
            changed << QStringLiteral("lost ") + row;
    }
    for (const QString &row : after) {
        if (!before.contains(row))
            changed << QStringLiteral("gained ") + row;
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
}

// An advanced level of 24 chords in 3/4: the chord count's range is 16 to
// 32, and the count comes back.
void TestVChoProLevelEditor::advancedLengthInChordsInThreeFour()
{
    open(advancedChordProgressions, 0);
    m_level->harmony.timeSig = TTimeSigClass::ts34;
    // With the length given in chords, the chord count is open for input and the bar count is
    // locked. This must be set before loadLevel(), which passes it on to the widgets.
    m_level->harmony.lengthInBars = false;
    m_level->harmony.numberOfChords = 24;
    m_editor->loadLevel();
    auto *chords = child<QSpinBox>("number_chord");
    QCOMPARE(chords->minimum(), 16);
    QCOMPARE(chords->maximum(), 32);
    QCOMPARE(chords->value(), 24);
    QVERIFY(chords->isEnabled());
    QVERIFY(!child<QSpinBox>("number_bar")->isEnabled());
    // A length in chords allows one cadence.
    QCOMPARE(child<TComboBox>("number_cadences")->count(), 1);
    // Overwritten in the level but not in the widget, so that the 24 expected after storing can
    // only come from the spin box.
    m_level->harmony.numberOfChords = 0;
    m_editor->storeLevel();
    QCOMPARE(m_level->harmony.numberOfChords, 24);
    QVERIFY(!m_level->harmony.lengthInBars);
    QCOMPARE(m_level->harmony.timeSig, TTimeSigClass::ts34);
}

// Three cadences in eight bars: "3 Cadences" among four items, the
// internal cadences kept.
void TestVChoProLevelEditor::threeCadencesInEightBars()
{
    open(chordProgressions, eightBarLevel);
    m_level->harmony.numberOfCadences = 3;
    // A copy and not a reference, since storeLevel() writes to the list it is compared with at the
    // end.
    const QList<int> internal = m_level->harmony.tonalities().first()->internalCadences;
    QVERIFY(!internal.isEmpty());
    m_editor->loadLevel();
    auto *cadences = child<TComboBox>("number_cadences");
    // The items depend on the length: eight bars offer up to four cadences, while three bars leave
    // only the final one, as the next test shows.
    QCOMPARE(itemTexts(cadences),
             (QStringList{"1 Cadence (final)", "2 Cadences", "3 Cadences", "4 Cadences"}));
    QCOMPARE(cadences->currentText(), QStringLiteral("3 Cadences"));
    QVERIFY(cadences->isEnabled());
    QVERIFY(!checkedInternalCadences(m_editor.get()).isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->harmony.numberOfCadences, 3);
    QCOMPARE(m_level->harmony.tonalities().first()->internalCadences, internal);
}

// From 8 bars to 3: one cadence, the choice disabled and, with the cadence
// area on the panel, the internal cadences unchecked.
void TestVChoProLevelEditor::shorterLengthLeavesOneCadence()
{
    open(chordProgressions, eightBarLevel);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // Makes sure that something is checked beforehand, or the empty list expected after shortening
    // would prove nothing.
    QVERIFY(!checkedInternalCadences(m_editor.get()).isEmpty());
    auto *bars = child<QSpinBox>("number_bar");
    QCOMPARE(bars->value(), 8);
    // The keys go to the spin box as from a user, so the editor hears of each step through the
    // signals of the widget and not through loadLevel().
    bars->setFocus();
    // Five steps of one bar lead from 8 over 7, 6, 5 and 4 to 3.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(bars, Qt::Key_Down);
    QCOMPARE(bars->value(), 3);
    auto *cadences = child<TComboBox>("number_cadences");
    QCOMPARE(itemTexts(cadences), QStringList{"1 Cadence (final)"});
    QVERIFY(!cadences->isEnabled());
    QVERIFY(checkedInternalCadences(m_editor.get()).isEmpty());
    m_editor->storeLevel();
    // The seeded level had internal cadences, so the single cadence stored here comes from the
    // shortened length.
    QCOMPARE(m_level->harmony.numberOfCadences, 1);
    QCOMPARE(m_level->harmony.numberOfBars, 3);
}

void TestVChoProLevelEditor::lengthRangesFollowTheTimeSignature_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("timeButton");
    // The two list columns hold the minimum and maximum of a spin box. The chord range depends on
    // the topic alone, 3 to 10 or 16 to 32, while the bar range depends on the time signature as
    // well.
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<QList<int>>("chords");
    QTest::newRow("2/4") << chordProgressions << "time_2_4" << QList<int>{2, 16}
                         << QList<int>{3, 10};
    QTest::newRow("3/4") << chordProgressions << "time_3_4" << QList<int>{2, 8}
                         << QList<int>{3, 10};
    QTest::newRow("4/4") << chordProgressions << "time_4_4" << QList<int>{1, 8}
                         << QList<int>{3, 10};
    QTest::newRow("advanced 2/4") << advancedChordProgressions << "time_2_4"
                                  << QList<int>{8, 16} << QList<int>{16, 32};
    QTest::newRow("advanced 3/4") << advancedChordProgressions << "time_3_4"
                                  << QList<int>{5, 8} << QList<int>{16, 32};
    QTest::newRow("advanced 4/4") << advancedChordProgressions << "time_4_4"
                                  << QList<int>{4, 16} << QList<int>{16, 32};
}

// A click on a time signature sets the lengths' ranges, pulling the
// values into them.
void TestVChoProLevelEditor::lengthRangesFollowTheTimeSignature()
{
    QFETCH(int, topic);
    QFETCH(QString, timeButton);
    QFETCH(QList<int>, bars);
    QFETCH(QList<int>, chords);
    open(topic, 0);
    // The level starts with another signature than the one clicked, because a click on a radio
    // button that is already checked changes nothing. The 4/4 rows start from 2/4, the others from
    // 4/4.
    m_level->harmony.timeSig = timeButton == QLatin1String("time_4_4") ? TTimeSigClass::ts24
                                                                         : TTimeSigClass::ts44;
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    clickRadio(child<QRadioButton>(qPrintable(timeButton)));
    auto *barBox = child<QSpinBox>("number_bar");
    auto *chordBox = child<QSpinBox>("number_chord");
    QCOMPARE((QList<int>{barBox->minimum(), barBox->maximum()}), bars);
    QCOMPARE((QList<int>{chordBox->minimum(), chordBox->maximum()}), chords);
    // The starting value may lie outside the new range, so only its place within the limits is
    // checked and not a fixed number.
    QVERIFY(barBox->value() >= bars.first() && barBox->value() <= bars.last());
    m_editor->storeLevel();
    QCOMPARE(m_level->harmony.numberOfBars, barBox->value());
}

// With no voice entered the note options are off and unchecked; without
// the chord names entered the first chord option is.
void TestVChoProLevelEditor::optionsFollowTheEnteredElements()
{
    open(partDictation, 0);
    // Both options are switched on before loading, so that their being unchecked later is the work
    // of the clicks. The new level enters bass and soprano, which is why they start enabled.
    m_level->displayFirstNote = true;
    m_level->answerPlayback = true;
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    auto *firstNote = child<QCheckBox>("displayFirstNote");
    auto *playAnswer = child<QCheckBox>("allowPlayAnswer");
    auto *firstChord = child<QCheckBox>("displayFirstChord");
    QVERIFY(firstNote->isEnabled() && firstNote->isChecked());
    QVERIFY(playAnswer->isEnabled() && playAnswer->isChecked());
    QVERIFY(!firstChord->isEnabled());

    // The soprano is still entered, so one voice is enough to keep the note options.
    clickRadio(child<QRadioButton>("showBass"));
    QVERIFY(firstNote->isEnabled());
    // Now no voice is entered. The options are unchecked as well as disabled, so no stale choice
    // is stored.
    clickRadio(child<QRadioButton>("hideSoprano"));
    QVERIFY(!firstNote->isEnabled() && !firstNote->isChecked());
    QVERIFY(!playAnswer->isEnabled() && !playAnswer->isChecked());

    // Entering the chord names opens the first chord option, although no voice is entered.
    clickRadio(child<QRadioButton>("enterChords"));
    QVERIFY(firstChord->isEnabled());
    QTest::mouseClick(firstChord, Qt::LeftButton, {}, QPoint(5, firstChord->height() / 2));
    QVERIFY(firstChord->isChecked());
    clickRadio(child<QRadioButton>("showChords"));
    QVERIFY(!firstChord->isEnabled() && !firstChord->isChecked());

    // At this point nothing is entered at all. Storing takes the state over as it is, and it is
    // left to check() to refuse such a level.
    m_editor->storeLevel();
    QVERIFY(!m_level->displayFirstNote && !m_level->answerPlayback && !m_level->displayFirstChord);
    QVERIFY(m_level->elements[TChoProLevel::Bass].show);
    QVERIFY(m_level->elements[TChoProLevel::Soprano].hide);
    QVERIFY(!m_level->entersAnything());
}

// A row with enter and hide set for the bass shows Hide and stores hide
// alone: one flag per element.
void TestVChoProLevelEditor::rowWithEnterAndHideStoresHide()
{
    open(partDictation, 0);
    // The values stand for enter, show and hide in this order. check() accepts the pair, so a
    // stored row may contain it.
    m_level->elements[TChoProLevel::Bass] = {true, false, true};
    m_editor->loadLevel();
    // Radio buttons can show only one of the two flags, and hide wins over enter.
    QVERIFY(child<QRadioButton>("hideBass")->isChecked());
    m_editor->storeLevel();
    const THar_VoiceOption &bass = m_level->elements[TChoProLevel::Bass];
    QVERIFY(!bass.enter && !bass.show && bass.hide);
    for (const THar_VoiceOption &option : m_level->elements)
        QCOMPARE(option.anySet(), 1);
}

// Chord progressions enter the chord names only: the grid and the note
// options stay hidden, and the harmony panel offers the topics' chords.
void TestVChoProLevelEditor::chordProgressionsHideTheElementGrid()
{
    open(chordProgressions, 0);
    m_editor->loadLevel();
    // The editor is not shown in this test, so isVisible() would be false for all its widgets.
    // isHidden() reports only those that were hidden explicitly.
    QVERIFY(child<QGroupBox>("questionType")->isHidden());
    QVERIFY(child<QCheckBox>("displayFirstNote")->isHidden());
    QVERIFY(child<QCheckBox>("allowPlayAnswer")->isHidden());
    QVERIFY(!child<QCheckBox>("displayFirstChord")->isHidden());
    QCOMPARE(m_editor->count(), 2);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(m_editor->tabText(1), QStringLiteral("Chords and Cadences"));
    QVERIFY(child<TLevelEditorHarmony>("levelEditorHarmony")->showVocab());
    // Both counts are fixed numbers, so adding or removing an offered chord means changing them
    // here.
    QCOMPARE(TVChoProLevelEditor::offeredChords(false).size(), 34);
    QCOMPARE(TVChoProLevelEditor::offeredChords(true).size(), 37);
}

void TestVChoProLevelEditor::pictureOnScreen_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("levelDefNum");
    // The tab is an index into the editor's pages: 0 is "Custom Level" and 1 is "Chords and
    // Cadences".
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("picture");
    QTest::newRow("part dictation, custom level") << partDictation << 24905 << 0
                                                  << "vchoproleveleditor-custom";
    QTest::newRow("part dictation, chords and cadences")
        << partDictation << 24905 << 1 << "vchoproleveleditor-chords";
    QTest::newRow("chord progressions, custom level")
        << chordProgressions << eightBarLevel << 0 << "vchoproleveleditor-chopro";
}

// Under Xvfb, at the size of the level edit form: every group of the tab
// and its buttons shown whole.
void TestVChoProLevelEditor::pictureOnScreen()
{
    // Comes before the style sheet and the editor are set up, so a run without a screen skips the
    // test at no cost.
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    QFETCH(int, topic);
    QFETCH(int, levelDefNum);
    QFETCH(int, tab);
    QFETCH(QString, picture);
    // A named object that lives to the end of the function, and made before the editor, so that
    // the style sheet covers its creation, its layout and the picture.
    const StyleSheetInForce styleSheet;
    open(topic, levelDefNum);
    m_editor->loadLevel();
    m_editor->setCurrentIndex(tab);
    // At the size a host's layout gives it once the style sheet has
    // polished it (adjustSize would hold a window to two thirds of the
    // screen).
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // Takes the larger of hint and minimum for width and height separately. The events are
    // processed afterwards so that the layout has settled before the picture is taken.
    m_editor->resize(m_editor->sizeHint().expandedTo(m_editor->minimumSizeHint()));
    QApplication::processEvents();
    QVERIFY(m_editor->width() <= 1280 && m_editor->height() <= 1024);
    const WidgetPicture shot(m_editor.get(), picture);
    QVERIFY(!shot.image().isNull());
    QList<const QWidget *> shown;
    // The lists follow the tab, because widgets on the page behind are not visible and could not
    // be shown whole.
    const QList<const char *> names =
        tab == 0 ? QList<const char *>{"box_startingPitch", "selectKeySigs", "selectChordSymbols",
                                       "box_options", "box_tempolength", "numCadBox",
                                       "LMDGroupBox8", "LMDGroupBox1", "tempo",
                                       "number_cadences", "number_bar", "number_chord",
                                       "displayFirstChord", "starting_tonic_chord",
                                       "starting_cadence", "length_bar", "length_chord"}
                 : QList<const char *>{"levelEditorHarmony"};
    for (const char *name : names)
        shown << child<QWidget>(name);
    if (tab == 0) {
        // These buttons are found by their type and not by name, so a button added to the group is
        // covered without a change here.
        for (const QAbstractButton *button :
             child<QWidget>("selectChordSymbols")->findChildren<QAbstractButton *>())
            shown << button;
    }
    // The chord progressions hide the element grid and the note options, so these widgets can be
    // asked for only with part dictation.
    if (tab == 0 && topic == partDictation) {
        for (const char *name : {"questionType", "enterSoprano", "hideBass", "displayFirstNote",
                                 "allowPlayAnswer", "lblChords", "lblQuestionTypeNote"})
            shown << child<QWidget>(name);
    }
    // The text is empty when all the widgets are shown whole. Otherwise it serves as the failure
    // message.
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

KORVEL_TEST_MAIN(TestVChoProLevelEditor)
#include "tst_vchoproleveleditor.moc"
