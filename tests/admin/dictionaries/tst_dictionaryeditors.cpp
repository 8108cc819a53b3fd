// What every dictionary editor does the same way, driven with real clicks
// and typing on each of them: closing unchanged writes nothing, an entry
// inserted and deleted writes nothing, a built-in entry only warns on
// delete, the list text follows typing, and an entry refused by its check
// keeps the selection, the typed values and the window.

#include "admin/adminform.h"
#include "support/dictionaryeditorfixture.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "data/settings/programsettings.h"
#include "widgets/listwidget.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// One row of the table below: what the shared tests need to reach an editor without knowing its
// class. The table name does double duty, as the label of the data row and as the table whose
// writes are refused or counted.
struct EditorNames
{
    // Passed to the fixture's open() to choose the editor. addRows() also compares it with 56 to
    // recognise the composer editor.
    int key;
    QString table;
    QString list;
    QString nameEdit;
    QString insertButton;
    QString deleteButton;
};

// The widget strings have to equal the object names in the forms, because child() finds the
// widgets with findChild(). Renaming a widget in a form means changing it here too.
const QList<EditorNames> editors{
    {56, "C_COMPOSER", "lwComposers", "leNameLast", "btnInsertComposer", "btnDeleteComposer"},
    {50, "C_SCALE", "lwScales", "leScaleName", "btnInsertScale", "btnDeleteScale"},
    {51, "C_CHORD", "lwChords", "leChordName", "btnNewChord", "btnDeleteChord"},
    {52, "C_CONCEPT", "lwConcepts", "leConceptQuestion", "btnInsertConcept", "btnDeleteConcept"},
    {54, "C_TERM", "lwTerms", "leTermQuestion", "btnInsertTerm", "btnDeleteTerm"},
};

} // namespace

// Lets a QVariant hold the struct, which addColumn() and QFETCH rely on. The macro specialises a
// Qt template, so it stands at file scope after the closed unnamed namespace.
Q_DECLARE_METATYPE(EditorNames)

class TestDictionaryEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closingUnchangedWritesNothing_data();
    void closingUnchangedWritesNothing();
    void anEntryInsertedAndDeletedWritesNothing_data();
    void anEntryInsertedAndDeletedWritesNothing();
    void aBuiltInEntryOnlyWarnsOnDelete_data();
    void aBuiltInEntryOnlyWarnsOnDelete();
    void theListTextFollowsTyping_data();
    void theListTextFollowsTyping();
    void aRefusedEntryKeepsSelectionValuesAndWindow_data();
    void aRefusedEntryKeepsSelectionValuesAndWindow();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    static void addRows(bool refusing);
    TListWidget *list(const EditorNames &names) const;
    // findChild() searches the whole tree below the form and matches both type and name. It gives
    // null if either differs, so T must be the widget's class or a base of it.
    template <class T>
    T *child(const QString &name) const
    {
        return m_form->findChild<T *>(name);
    }

    // Copied once in initTestCase() and put back by init(), so a setting changed in one data row
    // does not reach the next.
    TProgramSettings m_savedSettings;
    // Declared before the form, so that member destruction also takes the form down first, in the
    // same order as cleanup().
    std::unique_ptr<DictionaryEditorFixture> m_fixture;
    std::unique_ptr<TAdminForm> m_form;
};

void TestDictionaryEditors::initTestCase()
{
    // Static, so the home outlives this function and serves all the tests that follow until the
    // program ends.
    static TemporaryHome home;
    QVERIFY(home.isValid());
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

// Qt Test runs this before each data row, so each editor gets its own fixture and sees no rows
// left by another. If the check here fails, Qt Test skips the test function for that row.
void TestDictionaryEditors::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_fixture = std::make_unique<DictionaryEditorFixture>();
    QVERIFY2(m_fixture->errorText().isEmpty(), qPrintable(m_fixture->errorText()));
}

void TestDictionaryEditors::cleanup()
{
    // The form goes before the fixture that opened it. A failed check returns early from a test
    // and may leave the form open; since it is a member and not a local, it is still taken down
    // here.
    m_form.reset();
    m_fixture.reset();
}

// Makes one data row per editor: five with false, four with true.
void TestDictionaryEditors::addRows(bool refusing)
{
    QTest::addColumn<EditorNames>("names");
    for (const EditorNames &names : editors) {
        // A composer has no required field: nothing refuses it.
        if (refusing && names.key == 56)
            continue;
        // The label is the table name, so a single editor can be run from the command line as
        // function:C_SCALE.
        QTest::newRow(qPrintable(names.table)) << names;
    }
}

TListWidget *TestDictionaryEditors::list(const EditorNames &names) const
{
    return child<TListWidget>(names.list);
}

void TestDictionaryEditors::closingUnchangedWritesNothing_data()
{
    addRows(false);
}

// Every write to the table fails, yet the close shows no error: no
// statement reached it.
void TestDictionaryEditors::closingUnchangedWritesNothing()
{
    QFETCH(EditorNames, names);
    // refuseWrites() gives back an error text that is empty on success, and QCOMPARE prints that
    // text if the setup fails. It comes before open(), so a write made while opening would be
    // refused as well.
    QCOMPARE(m_fixture->refuseWrites(names.table), QString());
    TMessageBoxRecorder boxes;
    m_form = m_fixture->open(names.key);
    QVERIFY(m_form);
    // Two entries are needed, because the clicks below go to row 1 and back to row 0. That makes
    // the editor leave an unchanged entry before the close.
    QVERIFY(list(names)->count() > 1);
    clickListRow(list(names), 1);
    clickListRow(list(names), 0);
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
}

void TestDictionaryEditors::anEntryInsertedAndDeletedWritesNothing_data()
{
    addRows(false);
}

void TestDictionaryEditors::anEntryInsertedAndDeletedWritesNothing()
{
    QFETCH(EditorNames, names);
    const QString countSql = QStringLiteral("select count(*) from %1").arg(names.table);
    const int rowsBefore = m_fixture->count(countSql);
    QCOMPARE(m_fixture->refuseWrites(names.table), QString());
    TMessageBoxRecorder boxes;
    m_form = m_fixture->open(names.key);
    QVERIFY(m_form);
    const int listed = list(names)->count();
    QTest::mouseClick(child<QAbstractButton>(names.insertButton), Qt::LeftButton);
    QCOMPARE(list(names)->count(), listed + 1);
    // The new entry goes to the end of the list and is selected. With 12 entries listed as rows 0
    // to 11, the new one is row 12, which equals the old count.
    QCOMPARE(list(names)->currentRow(), listed);

    // No keeps it; Yes takes it out of the list without storing it first.
    boxes.setAnswers({QMessageBox::No, QMessageBox::Yes});
    QTest::mouseClick(child<QAbstractButton>(names.deleteButton), Qt::LeftButton);
    QCOMPARE(list(names)->count(), listed + 1);
    QTest::mouseClick(child<QAbstractButton>(names.deleteButton), Qt::LeftButton);
    QCOMPARE(list(names)->count(), listed);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);

    QVERIFY(m_form->close());
    // Writes to the table are refused, so an attempt to store the deleted entry at close would
    // show up as a third box.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(m_fixture->count(countSql), rowsBefore);
}

void TestDictionaryEditors::aBuiltInEntryOnlyWarnsOnDelete_data()
{
    addRows(false);
}

void TestDictionaryEditors::aBuiltInEntryOnlyWarnsOnDelete()
{
    QFETCH(EditorNames, names);
    TMessageBoxRecorder boxes;
    m_form = m_fixture->open(names.key);
    QVERIFY(m_form);
    const int listed = list(names)->count();
    // Row 1 has to be a built-in entry in all five editors; with a school's own entry the box
    // would be a question instead.
    clickListRow(list(names), 1);
    const QString shown = list(names)->currentItem()->text();
    QTest::mouseClick(child<QAbstractButton>(names.deleteButton), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // A lone Ok button makes this a notice and not a question, which is why no answer is queued
    // beforehand.
    QCOMPARE(boxes.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("You may not delete")),
             qPrintable(boxes.last().text));
    QCOMPARE(list(names)->count(), listed);
    QCOMPARE(list(names)->currentItem()->text(), shown);
}

void TestDictionaryEditors::theListTextFollowsTyping_data()
{
    addRows(false);
}

void TestDictionaryEditors::theListTextFollowsTyping()
{
    QFETCH(EditorNames, names);
    TMessageBoxRecorder boxes;
    m_form = m_fixture->open(names.key);
    QVERIFY(m_form);
    QTest::mouseClick(child<QAbstractButton>(names.insertButton), Qt::LeftButton);
    auto *edit = child<QLineEdit>(names.nameEdit);
    // The trailing space shows that the list takes the text untrimmed: "Typed " must come back
    // with its space, or as "Typed , " with the composer's remaining text after it.
    typeIntoLineEdit(edit, QStringLiteral("Typed "));
    const QString text = list(names)->currentItem()->text();
    // The composer's list text puts the last name first.
    QVERIFY2(text == QStringLiteral("Typed ") || text.startsWith(QStringLiteral("Typed , ")),
             qPrintable(text));
}

void TestDictionaryEditors::aRefusedEntryKeepsSelectionValuesAndWindow_data()
{
    addRows(true);
}

// A new entry is refused until it is complete: leaving it, inserting
// another and closing all warn and keep it selected with what was typed.
void TestDictionaryEditors::aRefusedEntryKeepsSelectionValuesAndWindow()
{
    QFETCH(EditorNames, names);
    TMessageBoxRecorder boxes;
    m_form = m_fixture->open(names.key);
    QVERIFY(m_form);
    QTest::mouseClick(child<QAbstractButton>(names.insertButton), Qt::LeftButton);
    const int newRow = list(names)->currentRow();
    auto *edit = child<QLineEdit>(names.nameEdit);
    typeIntoLineEdit(edit, QStringLiteral("Unfinished"));

    clickListRow(list(names), 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // The selection may go back only once control returns to the event loop, so this check keeps
    // processing events until the row matches or the wait runs out.
    QTRY_COMPARE(list(names)->currentRow(), newRow);
    QCOMPARE(edit->text(), QStringLiteral("Unfinished"));
    QCOMPARE(list(names)->currentItem()->text(), QStringLiteral("Unfinished"));

    // Counted with the unfinished entry already in the list, so an equal count after the click
    // means that no second entry was added.
    const int listed = list(names)->count();
    QTest::mouseClick(child<QAbstractButton>(names.insertButton), Qt::LeftButton);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(list(names)->count(), listed);

    // close() returns false when the form ignores the close event. cleanup() later destroys the
    // form directly, and a widget's destructor sends no close event, so no further warning comes
    // from it.
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.count(), 3);
    QVERIFY(m_form->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("Unfinished"));
}

void TestDictionaryEditors::pictureOnScreen_data()
{
    addRows(false);
}

// Under Xvfb: each editor with a built-in entry and with a school's own
// new entry selected, every text shown whole.
void TestDictionaryEditors::pictureOnScreen()
{
    QFETCH(EditorNames, names);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Held in a named local so that the style lasts to the end of the test; an unnamed temporary
    // would be gone before the form opens.
    const StyleSheetInForce style;
    // Set before the form is opened. init() puts the saved settings back ahead of the next row.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TMessageBoxRecorder boxes;
    m_form = m_fixture->open(names.key);
    QVERIFY(m_form);
    // Drops the "C_" prefix: C_COMPOSER becomes "composer", and the first picture is named
    // dictionaryeditor-composer-builtin.
    const QString base = names.table.toLower().mid(2);
    clickListRow(list(names), 1);
    QVERIFY(saveScreenshot(m_form.get(), QStringLiteral("dictionaryeditor-%1-builtin").arg(base)));
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(m_form.get())), QString());
    QTest::mouseClick(child<QAbstractButton>(names.insertButton), Qt::LeftButton);
    typeIntoLineEdit(child<QLineEdit>(names.nameEdit), QStringLiteral("School entry"));
    QVERIFY(saveScreenshot(m_form.get(), QStringLiteral("dictionaryeditor-%1-school").arg(base)));
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(m_form.get())), QString());
    // The test ends without closing the form, because most editors would refuse the unfinished
    // entry and show a warning.
    QCOMPARE(boxes.texts(), QStringList());
}

KORVEL_TEST_MAIN(TestDictionaryEditors)
#include "tst_dictionaryeditors.moc"
