/*
 * Drives the delegate's editors the way a user would: a partial is set in the generator, a cell is
 * opened in a visible table view, keys are sent to the editor and Return commits it. The result is
 * then read from the generator's row and often from the model's text as well. openEditor() and
 * commit() carry this cycle and both rely on editors() to tell whether an editor is open, so each
 * commit has to finish before the next cell is opened.
 */
#include "sound/audio/aminfomodel.h"
#include "sound/audio/amlevelsdelegate.h"
#include "support/hotplugwavesystem.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <memory>

// The editors of the partial table, opened in a real table view and
// committed with real keys: the note list of a note row against the factor
// of a multiplier row, the locked type of the fundamental, a note beyond
// the list, and the amplitude's range.
class TestAMLevelsDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frequencyEditorFollowsTheRowsType();
    void fundamentalsTypeCannotBeSelectedOrEdited();
    void noteBeyondTheListShowsItsNameButNoEntry();
    void amplitudeAndWaveFormEditors();

private:
    // The editor the view opens on the cell, in the cell's rectangle.
    QWidget *openEditor(int row, int column);
    QList<QWidget *> editors() const;
    void commit(QWidget *editor);

    std::unique_ptr<HotPlugWaveSystem> m_system;
    std::unique_ptr<TToneGen> m_tone;
    std::unique_ptr<QTableView> m_view;
    TAMInfoModel *m_model = nullptr;
};

void TestAMLevelsDelegate::init()
{
    m_system = std::make_unique<HotPlugWaveSystem>(QStringList(), QStringList());
    m_tone = std::make_unique<TToneGen>(m_system.get());
    m_model = m_tone->createInfoModel();
    m_view = std::make_unique<QTableView>();
    m_view->setModel(m_model);
    // setItemDelegate() does not take ownership; the view as parent deletes the delegate.
    m_view->setItemDelegate(new AMLevelsDelegate(m_view.get()));
    m_view->resize(600, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->activateWindow();
    // Key input and focus need an active window, so a test does not start before the view has
    // become one.
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    // openEditor() counts widgets and expects one, which holds only if the viewport starts out
    // with none.
    QVERIFY(editors().isEmpty());
}

// Users go before what they use: the view shows the generator's model, and the generator was built
// on the wave system.
void TestAMLevelsDelegate::cleanup()
{
    m_view.reset();
    m_tone.reset();
    m_system.reset();
}

// Item views make their editors children of the viewport. Looking at direct children only leaves
// out an editor's inner widgets, such as the line edit inside a spin box, which would upset the
// count.
QList<QWidget *> TestAMLevelsDelegate::editors() const
{
    return m_view->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Returns null unless exactly one editor is open and it covers the cell exactly. Callers pass the
// result through qobject_cast, which turns both null and a widget of the wrong class into null, so
// one QVERIFY catches every case.
QWidget *TestAMLevelsDelegate::openEditor(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    const QList<QWidget *> open = editors();
    // An editor's geometry and visualRect() are both in viewport coordinates and can be compared
    // directly.
    if (open.size() != 1 || open.first()->geometry() != m_view->visualRect(index))
        return nullptr;
    return open.first();
}

// Return makes the delegate write the value to the model and close the editor. Waiting until the
// viewport is empty lets the pending events run; after that the editor pointer is dangling and
// must not be used again.
void TestAMLevelsDelegate::commit(QWidget *editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    // The view closes the editor and deletes it later.
    QTRY_VERIFY(editors().isEmpty());
}

void TestAMLevelsDelegate::frequencyEditorFollowsTheRowsType()
{
    m_tone->setPartial(1, false, 20, TToneGen::Sine, 69.0F);

    auto *notes = qobject_cast<QComboBox *>(openEditor(1, 1));
    QVERIFY(notes);
    // Notes 0 to 120 make 121 entries, so the index in the list is the note number and the last
    // entry is 120 / 12, C10.
    QCOMPARE(notes->count(), 121);
    QCOMPARE(notes->itemText(0), QStringLiteral("C0"));
    QCOMPARE(notes->itemText(120), QStringLiteral("C10"));
    QCOMPARE(notes->currentText(), QStringLiteral("A5"));
    QTest::keyClick(notes, Qt::Key_Down);
    commit(notes);
    // One step down the list from 69 is 70, or 5 * 12 + 10, which reads A#5.
    QCOMPARE(m_tone->partial(1).frequency, 70.0F);
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("A#5"));

    auto *type = qobject_cast<QComboBox *>(openEditor(1, 2));
    QVERIFY(type);
    QCOMPARE(type->count(), 2);
    QCOMPARE(type->currentText(), QStringLiteral("Note number"));
    QTest::keyClick(type, Qt::Key_Down);
    QCOMPARE(type->currentText(), QStringLiteral("Multiplier"));
    commit(type);
    QVERIFY(m_tone->partial(1).multiplier);

    // The next edit of the frequency takes a factor.
    auto *factor = qobject_cast<QDoubleSpinBox *>(openEditor(1, 1));
    QVERIFY(factor);
    QCOMPARE(factor->minimum(), 0.0);
    QCOMPARE(factor->maximum(), 100.0);
    // Changing the type leaves the number alone: the former note 70 now stands as the factor 70.
    QCOMPARE(factor->value(), 70.0);
    // With the old text selected, the typed digits replace it instead of being added to it.
    factor->selectAll();
    QTest::keyClicks(factor, QStringLiteral("1.5"));
    commit(factor);
    QCOMPARE(m_tone->partial(1).frequency, 1.5F);
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("1.5"));
}

void TestAMLevelsDelegate::fundamentalsTypeCannotBeSelectedOrEdited()
{
    const QModelIndex locked = m_model->index(0, 2);
    // Mouse events go to the viewport, whose coordinates visualRect() uses.
    const QPoint centre = m_view->visualRect(locked).center();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(!m_view->selectionModel()->isSelected(locked));
    QVERIFY(editors().isEmpty());
    // Asks for the editor directly, so the lock is checked apart from the mouse handling.
    m_view->edit(locked);
    QVERIFY(editors().isEmpty());
    QVERIFY(!m_tone->partial(0).multiplier);

    // The cell beside it takes a double click.
    const QModelIndex amplitude = m_model->index(1, 0);
    // The same kind of click does select a free cell, which shows that the clicks above reached
    // the table and were turned down by the lock.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_view->visualRect(amplitude).center());
    QVERIFY(m_view->selectionModel()->isSelected(amplitude));
}

void TestAMLevelsDelegate::noteBeyondTheListShowsItsNameButNoEntry()
{
    m_tone->setPartial(3, false, 10, TToneGen::Sine, 132.0F);
    QCOMPARE(m_model->index(3, 1).data().toString(), QStringLiteral("C11"));
    auto *notes = qobject_cast<QComboBox *>(openEditor(3, 1));
    QVERIFY(notes);
    // 132 lies past the last entry, 120, so no entry can be current.
    QCOMPARE(notes->currentIndex(), -1);
    // Leaving the list without a choice keeps the note.
    commit(notes);
    QCOMPARE(m_tone->partial(3).frequency, 132.0F);
}

void TestAMLevelsDelegate::amplitudeAndWaveFormEditors()
{
    m_tone->setPartial(2, true, 30, TToneGen::Sine, 3.0F);
    auto *amplitude = qobject_cast<QSpinBox *>(openEditor(2, 0));
    QVERIFY(amplitude);
    QCOMPARE(amplitude->minimum(), 0);
    QCOMPARE(amplitude->maximum(), 100);
    QCOMPARE(amplitude->value(), 30);
    // The digit that would pass 100 is refused as it is typed.
    amplitude->selectAll();
    QTest::keyClicks(amplitude, QStringLiteral("150"));
    commit(amplitude);
    // 1 and 5 are accepted and make 15; the 0 would make 150 and is dropped.
    QCOMPARE(m_tone->partial(2).amplitude, qint16(15));

    auto *waves = qobject_cast<QComboBox *>(openEditor(2, 3));
    QVERIFY(waves);
    QCOMPARE(waves->count(), 5);
    QCOMPARE(waves->itemText(4), QStringLiteral("Noise"));
    QCOMPARE(waves->currentIndex(), 0);
    // End jumps to the last of the five entries, index 4, which is stored as the wave form's
    // number.
    QTest::keyClick(waves, Qt::Key_End);
    commit(waves);
    QCOMPARE(m_tone->partial(2).waveform, int(TToneGen::Noise));
    QCOMPARE(m_model->index(2, 3).data().toString(), QStringLiteral("Noise"));
}

KORVEL_TEST_MAIN(TestAMLevelsDelegate)
#include "tst_amlevelsdelegate.moc"
