/*
 * Drives the interval comparison level editor with clicks and keys and compares its widgets with
 * the level behind it. EditorOnLevel ties the two together: the level is the drill's current one
 * and the drill is the editor's topic. Data moves only on request, into the widgets with
 * loadLevel() and back into the level with storeLevel(), so a test sets the level's fields before
 * the first and reads them after the second. The start distance is held in semitones in the level
 * and as a list index one lower in the box.
 */
#include "data/topics/registeredtopic.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomleveleditor.h"
#include "topics/intervals/vintcomtopic.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <memory>

// Needed for the Items columns of the data tests, since Qt knows a QList once its element type is
// declared.
Q_DECLARE_METATYPE(TLevelIntervalItem)

// The interval comparison level editor with real clicks and keys: what it
// shows of a level, what it writes back, and the boxes it enables.
class TestVIntComLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void topicMakesTheEditor();
    void loadAndStoreUnchanged_data();
    void loadAndStoreUnchanged();
    void chosenDistanceIsStoredInSemitones_data();
    void chosenDistanceIsStoredInSemitones();
    void startNoteButtonsEnableTheDistance();
    void naturalStartNoteIsLoadedAndStored();
    void tickingAMelodicIntervalEnablesTheDirection();
    void retranslateKeepsTheChosenDistance();
    void pictureOnScreen();
};

namespace {

using I = TIntervalNameClass;
using Items = QList<TLevelIntervalItem>;

// The cast is needed because the registry hands out the base topic, while the drill's constructor
// and createLevelEditor() are used through the registered type. It gives null for a topic that is
// absent or of another type.
TRegisteredTopic *comparisonTopic()
{
    return dynamic_cast<TRegisteredTopic *>(
        findTopic(TRegisteredTopic::registry(), TVIntComTopic::number).data());
}

// An editor shown over a drill whose current level the test holds.
struct EditorOnLevel
{
    // The drill gets its level before the editor gets the drill. Nothing is loaded yet: tests
    // first fill in the level and then call loadLevel() themselves.
    EditorOnLevel() : drill(comparisonTopic(), nullptr), editor(nullptr)
    {
        drill.setTopicLevel(&level, {});
        editor.setTopic(&drill);
    }

    void show()
    {
        editor.show();
        // A failed QVERIFY returns from this helper only. The test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
    }

    // Declared so that the editor is destroyed first and the level last, as the editor is given
    // the drill's address and the drill the level's.
    TVIntComLevel level;
    TVIntComDrill drill;
    TVIntComLevelEditor editor;
};

} // namespace

void TestVIntComLevelEditor::topicMakesTheEditor()
{
    // Created without a parent, so the test owns the editor and the smart pointer deletes it.
    std::unique_ptr<TLevelEditor> editor(comparisonTopic()->createLevelEditor(nullptr));
    auto *comparison = qobject_cast<TVIntComLevelEditor *>(editor.get());
    QVERIFY(comparison);
    QCOMPARE(comparison->objectName(), QStringLiteral("TVIntComEditForm"));
    QCOMPARE(comparison->count(), 1);
    QCOMPARE(comparison->tabText(0), QStringLiteral("Custom Level"));
    QVERIFY(!comparison->startNoteIntervalBox()->isEnabled());
    QCOMPARE(comparison->startNoteIntervalBox()->count(), 12);
    // The list runs in semitone steps from a minor second, so index 5 is 6 semitones, the tritone,
    // and index 11 is 12, the octave.
    QCOMPARE(comparison->startNoteIntervalBox()->itemText(5), QStringLiteral("Tritone"));
    QCOMPARE(comparison->startNoteIntervalBox()->itemText(11), QStringLiteral("Perfect 8ve"));
    QCOMPARE(comparison->intervals()->minimumSize(),
             QSize(TVIntComLevelEditor::gridWidth, TVIntComLevelEditor::gridHeight));
}

// directionEnabled is true where the entries include group 1 or 2, since harmonic intervals have
// no direction. The last column is the message check() gives for the stored level, because the
// editor keeps unfinished levels as they are.
void TestVIntComLevelEditor::loadAndStoreUnchanged_data()
{
    QTest::addColumn<bool>("sameStart");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("eitherWay");
    QTest::addColumn<Items>("entries");
    QTest::addColumn<bool>("directionEnabled");
    QTest::addColumn<QString>("check");

    const Items thirds{TLevelIntervalItem(1, I::intMin3), TLevelIntervalItem(1, I::intMaj3)};
    const Items harmonic{TLevelIntervalItem(3, I::intPer5), TLevelIntervalItem(3, I::intPer8)};
    QTest::newRow("no distance, different starts")
        << false << 0 << false << thirds << true << "You must select a maximum distance apart!";
    QTest::newRow("no distance, same start") << true << 0 << false << thirds << true << "";
    // The distance is not used with an equal start note, yet the 7 has to be loaded into the
    // disabled box and stored again.
    QTest::newRow("same start keeps a fifth") << true << 7 << true << thirds << true << "";
    // The direction box is disabled for harmonic intervals, but its choice of either way must not
    // be lost.
    QTest::newRow("only harmonic, either way kept")
        << true << 0 << true << harmonic << false << "";
    QTest::newRow("descending only, an octave apart")
        << false << 12 << false
        << Items{TLevelIntervalItem(2, I::intMin2), TLevelIntervalItem(2, I::intTritone)} << true
        << "";
    // With no intervals there is nothing to give a direction to, and an empty selection passes the
    // check.
    QTest::newRow("nothing selected") << true << 3 << false << Items() << false << "";
}

void TestVIntComLevelEditor::loadAndStoreUnchanged()
{
    QFETCH(bool, sameStart);
    QFETCH(int, distance);
    QFETCH(bool, eitherWay);
    QFETCH(Items, entries);
    QFETCH(bool, directionEnabled);
    QFETCH(QString, check);

    EditorOnLevel fixture;
    fixture.level.STARTNOTE_SAME = sameStart;
    fixture.level.STARTNOTE_INTERVAL = distance;
    fixture.level.EITHERUPDOWN = eitherWay;
    fixture.level.intervals.entries = entries;
    TVIntComLevelEditor &editor = fixture.editor;
    editor.loadLevel();
    fixture.show();

    QCOMPARE(editor.sameStartNote()->isChecked(), sameStart);
    QCOMPARE(editor.differentStartNote()->isChecked(), !sameStart);
    // A distance of 12 is index 11. A distance of 0 gives -1, a combo box's value for no
    // selection, which is why its text is then expected to be empty.
    QCOMPARE(editor.startNoteIntervalBox()->currentIndex(), distance - 1);
    QCOMPARE(editor.startNoteIntervalBox()->currentText().isEmpty(), distance == 0);
    QCOMPARE(editor.startNoteIntervalBox()->isEnabled(), !sameStart);
    QCOMPARE(editor.dirEither()->isChecked(), eitherWay);
    QCOMPARE(editor.dirSame()->isChecked(), !eitherWay);
    QCOMPARE(editor.directionBox()->isEnabled(), directionEnabled);
    // Counts the ticks group by group, so an interval ticked in the wrong column is noticed
    // although the total would be right.
    for (int group : {1, 2, 3}) {
        const int ticked = int(std::count_if(entries.cbegin(), entries.cend(),
                                             [group](const TLevelIntervalItem &item) {
                                                 return item.group == group;
                                             }));
        QCOMPARE(editor.intervals()->checkedCount(group), ticked);
    }

    // Every field is now made to differ from what was loaded. Otherwise a storeLevel() that
    // skipped one would pass unnoticed. The 5 is a distance that no data row uses.
    fixture.level.STARTNOTE_SAME = !sameStart;
    fixture.level.STARTNOTE_INTERVAL = 5;
    fixture.level.EITHERUPDOWN = !eitherWay;
    fixture.level.intervals.entries.clear();
    editor.storeLevel();
    QCOMPARE(fixture.level.STARTNOTE_SAME, sameStart);
    QCOMPARE(fixture.level.STARTNOTE_INTERVAL, distance);
    QCOMPARE(fixture.level.EITHERUPDOWN, eitherWay);
    // The grid may return entries in another order, so the number and the presence of each are
    // compared instead of the lists.
    QCOMPARE(fixture.level.intervals.entries.count(), entries.count());
    for (const TLevelIntervalItem &item : entries)
        QVERIFY(fixture.level.intervals.entries.contains(item));
    QCOMPARE(fixture.level.check(), check);
}

// The presses are counted from the top of the list, so the stored value is the presses plus one: 5
// presses reach the tritone, 6 semitones.
void TestVIntComLevelEditor::chosenDistanceIsStoredInSemitones_data()
{
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("semitones");
    QTest::newRow("Perfect 8ve") << 11 << "Perfect 8ve" << 12;
    QTest::newRow("Tritone") << 5 << "Tritone" << 6;
    QTest::newRow("minor 2nd") << 0 << "minor 2nd" << 1;
}

void TestVIntComLevelEditor::chosenDistanceIsStoredInSemitones()
{
    QFETCH(int, downPresses);
    QFETCH(QString, text);
    QFETCH(int, semitones);

    EditorOnLevel fixture;
    // Different start notes are what enable the box. Disabled, it would ignore the keys.
    fixture.level.STARTNOTE_SAME = false;
    // None of the rows expects 3, so each must really change the stored distance.
    fixture.level.STARTNOTE_INTERVAL = 3;
    fixture.editor.loadLevel();
    fixture.show();
    TComboBox *box = fixture.editor.startNoteIntervalBox();
    QVERIFY(box->isEnabled());
    box->setFocus();
    // The box opens on index 2, so Home first moves to index 0 and makes the presses count from a
    // known place.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < downPresses; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), text);
    fixture.editor.storeLevel();
    QCOMPARE(fixture.level.STARTNOTE_INTERVAL, semitones);
    QVERIFY(!fixture.level.STARTNOTE_SAME);
}

void TestVIntComLevelEditor::startNoteButtonsEnableTheDistance()
{
    EditorOnLevel fixture;
    fixture.level.STARTNOTE_SAME = true;
    fixture.level.STARTNOTE_INTERVAL = 4;
    TVIntComLevelEditor &editor = fixture.editor;
    editor.loadLevel();
    fixture.show();
    QVERIFY(!editor.startNoteIntervalBox()->isEnabled());

    // Clicks near the left edge, on the round mark. The centre of a wide radio button can lie past
    // its text, where a click has no effect.
    QTest::mouseClick(editor.differentStartNote(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, editor.differentStartNote()->height() / 2));
    QVERIFY(editor.differentStartNote()->isChecked());
    QVERIFY(!editor.sameStartNote()->isChecked());
    QVERIFY(editor.startNoteIntervalBox()->isEnabled());

    QTest::mouseClick(editor.sameStartNote(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, editor.sameStartNote()->height() / 2));
    QVERIFY(!editor.startNoteIntervalBox()->isEnabled());
    // Disabled, the box keeps its choice, which is still stored.
    QCOMPARE(editor.startNoteIntervalBox()->currentIndex(), 3);
    editor.storeLevel();
    QVERIFY(fixture.level.STARTNOTE_SAME);
    QCOMPARE(fixture.level.STARTNOTE_INTERVAL, 4);
}

void TestVIntComLevelEditor::tickingAMelodicIntervalEnablesTheDirection()
{
    EditorOnLevel fixture;
    // Only harmonic intervals to begin with, so the direction box starts out disabled.
    fixture.level.intervals.entries = {TLevelIntervalItem(3, I::intMaj3),
                                       TLevelIntervalItem(3, I::intPer5)};
    TVIntComLevelEditor &editor = fixture.editor;
    editor.loadLevel();
    fixture.show();
    QVERIFY(!editor.directionBox()->isEnabled());

    // The first row's ascending cell.
    TTableWidget *grid = editor.intervals()->grid();
    // Row 0 is the minor second and column 1 the ascending group, as the stored entry (1, intMin2)
    // confirms below.
    QTableWidgetItem *cell = grid->item(0, 1);
    QVERIFY(cell);
    const QRect rect = grid->visualItemRect(cell);
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to
    // the grid around it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTRY_COMPARE(editor.intervals()->checkedCount(1), 1);
    QVERIFY(editor.directionBox()->isEnabled());
    editor.storeLevel();
    QVERIFY(fixture.level.intervals.entries.contains(TLevelIntervalItem(1, I::intMin2)));
    // One ascending interval beside two harmonic ones: the editor stores the tick although the
    // level is not yet valid.
    QCOMPARE(fixture.level.check(), QStringLiteral("You cannot select only one ascending interval!"));
}

void TestVIntComLevelEditor::retranslateKeepsTheChosenDistance()
{
    EditorOnLevel fixture;
    fixture.level.STARTNOTE_SAME = false;
    fixture.level.STARTNOTE_INTERVAL = 7;
    fixture.editor.loadLevel();
    // New texts must not add to the old ones or lose the selection. The count stays at 12, and 7
    // semitones still show as index 6, the perfect fifth.
    fixture.editor.retranslate();
    QCOMPARE(fixture.editor.startNoteIntervalBox()->count(), 12);
    QCOMPARE(fixture.editor.startNoteIntervalBox()->currentText(), QStringLiteral("Perfect 5th"));
    QCOMPARE(fixture.editor.tabText(0), QStringLiteral("Custom Level"));
}

void TestVIntComLevelEditor::naturalStartNoteIsLoadedAndStored()
{
    EditorOnLevel fixture;
    TVIntComLevelEditor &editor = fixture.editor;
    fixture.level.STARTNOTE_NATURAL = true;
    editor.loadLevel();
    fixture.show();
    QVERIFY(editor.naturalStartNote()->isChecked());

    // Two pixels from the left edge hits the tick box itself, whatever the length of the text.
    QTest::mouseClick(editor.naturalStartNote(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, editor.naturalStartNote()->height() / 2));
    QVERIFY(!editor.naturalStartNote()->isChecked());
    editor.storeLevel();
    QVERIFY(!fixture.level.STARTNOTE_NATURAL);
}

void TestVIntComLevelEditor::pictureOnScreen()
{
    EditorOnLevel fixture;
    fixture.level.STARTNOTE_SAME = false;
    fixture.level.STARTNOTE_INTERVAL = 7;
    fixture.level.EITHERUPDOWN = true;
    // Two entries in each melodic group, so that the direction box is enabled and the picture
    // shows ticks in two columns.
    fixture.level.intervals.entries = {TLevelIntervalItem(1, I::intMin3),
                                       TLevelIntervalItem(1, I::intMaj3),
                                       TLevelIntervalItem(2, I::intPer5),
                                       TLevelIntervalItem(2, I::intPer8)};
    TVIntComLevelEditor &editor = fixture.editor;
    editor.loadLevel();
    fixture.show();
    const WidgetPicture picture(&editor, QStringLiteral("vintcomleveleditor"));
    QVERIFY(!picture.image().isNull());

    QVERIFY(editor.width() >= TVIntComLevelEditor::editorWidth);
    QVERIFY(editor.height() >= TVIntComLevelEditor::editorHeight);
    // Every text shows whole within its widget, every widget within the page.
    QWidget *page = editor.widget(0);
    const QList<QWidget *> widgets{editor.intervals(),         editor.sameStartNote(),
                                   editor.differentStartNote(), editor.startNoteIntervalBox(),
                                   editor.naturalStartNote(),   editor.dirSame(),
                                   editor.dirEither(),          editor.directionBox()};
    for (QWidget *widget : widgets) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // Some widgets sit inside a group box, so their positions are mapped to the page before
        // being compared with its rectangle.
        const QRect inPage(widget->mapTo(page, QPoint(0, 0)), widget->size());
        QVERIFY2(page->rect().contains(inPage), qPrintable(widget->objectName()));
    }
    // A button narrower than its size hint would cut off its text.
    for (QRadioButton *button : {editor.sameStartNote(), editor.differentStartNote(),
                                 editor.dirSame(), editor.dirEither()})
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    // Searches the whole editor for labels, including any inside other widgets. Hidden and empty
    // ones have no text to fit and are passed over.
    for (QLabel *label : editor.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // Wrapped text that needs too many lines shows in the height, a word too long for the
        // label in the width.
        const QRect text = label->fontMetrics().boundingRect(
            label->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter, label->text());
        QVERIFY2(text.height() <= label->contentsRect().height()
                     && text.width() <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
    }
    // The grid shows the twelve intervals with its ticks.
    QCOMPARE(editor.intervals()->grid()->rowCount(), 12);
    QCOMPARE(editor.intervals()->checkedCount(1), 2);
    QCOMPARE(editor.intervals()->checkedCount(2), 2);
}

KORVEL_TEST_MAIN(TestVIntComLevelEditor)
#include "tst_vintcomleveleditor.moc"
