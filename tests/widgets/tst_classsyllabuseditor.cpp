/*
 * Tests a table editor that shows which syllabi a class includes, in column 0, and which one is
 * its default, in column 1. showClass() loads one class and mergeClass() adds another on top, so
 * rows on which the classes disagree are partly marked. storeClass() then writes the marks back to
 * one class at a time and leaves alone what the user did not settle. The tests click boxes or
 * refresh the syllabus list between loading and storing, and compare the box states, the stored
 * classes or the drawn picture.
 */
#include "data/session/class.h"
#include "support/namedefaultprobe.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/classsyllabuseditor.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>

using namespace NameDefaultProbe;

namespace {

QList<TIntText> syllabusNames(const QList<int> &numbers)
{
    QList<TIntText> items;
    for (int number : numbers)
        items.append(TIntText(number, QStringLiteral("Syllabus %1").arg(number)));
    return items;
}

// A class holding the syllabi and the default; classes are not copied.
struct SchoolClass : TClass
{
    SchoolClass(const QList<int> &syllabi, int defaultSyllabus)
    {
        // The parameter hides the member of the same name, hence this->.
        this->syllabi = syllabi;
        SYLLABUS_NUM = defaultSyllabus;
    }
};

} // namespace

class TestClassSyllabusEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storingKeepsWhatDidNotChange();
    void storingNothingFallsBackToSyllabus15();
    void storingTheUsersChoice();
    void refreshKeepsTheUsersMarks();
    void refreshKeepsPartlyMarkedMemberships();
    void namesAndCurrentSyllabus();
    void pictureShowsCentredDefaultBoxesOnIncludedRows();
    void everyWordOfANameFitsAtTheLeastWidth();

private:
    // The qualified name is required: inside the class the plain name would find this member,
    // which takes no argument, and not the function of the namespace.
    States includeStates() const { return NameDefaultProbe::includeStates(*m_editor); }
    States defaultStates() const { return NameDefaultProbe::defaultStates(*m_editor); }

    TClassSyllabusEditor *m_editor = nullptr;
};

void TestClassSyllabusEditor::init()
{
    m_editor = new TClassSyllabusEditor;
    // Syllabus n stands on row n - 1, which the row numbers in the clicks below rely on.
    m_editor->setSyllabi(syllabusNames({1, 2, 3, 4}));
    m_editor->resize(320, 200);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
}

void TestClassSyllabusEditor::cleanup()
{
    delete m_editor;
    m_editor = nullptr;
}

void TestClassSyllabusEditor::storingKeepsWhatDidNotChange()
{
    SchoolClass first({1, 2}, 1);
    SchoolClass second({2, 3}, 3);
    m_editor->showClass(first);
    // Syllabus 2 is in both classes, 1 and 3 in one each, and the defaults differ, so a single set
    // of marks cannot describe both classes.
    m_editor->mergeClass(second);
    QCOMPARE(m_editor->horizontalHeaderItem(0)->text(), QStringLiteral("Syllabus"));

    // Nothing was clicked, so each class must get back its own list and default and must not count
    // as changed.
    m_editor->storeClass(first);
    m_editor->storeClass(second);
    QCOMPARE(first.syllabi, (QList<int>{1, 2}));
    QCOMPARE(first.SYLLABUS_NUM, 1);
    QCOMPARE(second.syllabi, (QList<int>{2, 3}));
    QCOMPARE(second.SYLLABUS_NUM, 3);
    QVERIFY(!first.isDirty());
    QVERIFY(!second.isDirty());
}

void TestClassSyllabusEditor::storingNothingFallsBackToSyllabus15()
{
    SchoolClass edited({2}, 2);
    m_editor->showClass(edited);
    // Row 1 is syllabus 2, the only one included; the click takes it out and leaves the class with
    // none.
    NameDefaultProbe::clickBox(m_editor, 1, 0);
    m_editor->storeClass(edited);
    QCOMPARE(edited.syllabi, QList<int>());
    // With no syllabus left to be the default, the number stored is 15, although the list shown
    // here has no such syllabus.
    QCOMPARE(edited.SYLLABUS_NUM, 15);
    QVERIFY(edited.modified);
}

void TestClassSyllabusEditor::storingTheUsersChoice()
{
    SchoolClass edited({1, 2}, 7);
    m_editor->showClass(edited);
    // The default 7 is not among the syllabi 1 to 4, so no row carries it.
    QCOMPARE(m_editor->defaultRow(), -1);
    // The order matters: a row has a default box only while it is included, so row 3 is included
    // first and made the default second.
    NameDefaultProbe::clickBox(m_editor, 3, 0);
    NameDefaultProbe::clickBox(m_editor, 3, 1);
    m_editor->storeClass(edited);
    QCOMPARE(edited.syllabi, (QList<int>{1, 2, 4}));
    QCOMPARE(edited.SYLLABUS_NUM, 4);
}

void TestClassSyllabusEditor::refreshKeepsTheUsersMarks()
{
    // The class is a temporary that is gone after this statement, so the refresh below has to work
    // from what the editor itself holds.
    m_editor->showClass(SchoolClass({2}, 2));
    NameDefaultProbe::clickBox(m_editor, 2, 0);
    // Drops 1 and 4, adds 5 and changes the order, so marks must follow the syllabus number and
    // not the row.
    m_editor->refreshSyllabi(syllabusNames({3, 5, 2}));
    QCOMPARE(m_editor->cellText(1, 0), QStringLiteral("Syllabus 5"));
    // Row 0 is 3, included by the click; row 1 is the new 5; row 2 is 2, included from the start.
    QCOMPARE(includeStates(), (States{Checked, Unchecked, Checked}));
    // 5 has no default box as it is not included, 3 has an empty one, and 2 is still the default.
    QCOMPARE(defaultStates(), (States{Unchecked, None, Checked}));
}

void TestClassSyllabusEditor::refreshKeepsPartlyMarkedMemberships()
{
    SchoolClass first({1, 2}, 1);
    SchoolClass second({2, 3}, 3);
    m_editor->showClass(first);
    m_editor->mergeClass(second);

    // A syllabus was renamed and one added meanwhile.
    QList<TIntText> syllabi = syllabusNames({1, 2, 3, 4, 5});
    syllabi[0].text = QStringLiteral("Syllabus one");
    m_editor->refreshSyllabi(syllabi);

    QCOMPARE(m_editor->cellText(0, 0), QStringLiteral("Syllabus one"));
    // 1 and 3 belong to one class each and are partly marked, 2 belongs to both, 4 and 5 to
    // neither.
    QCOMPARE(includeStates(), (States{Partly, Checked, Partly, Unchecked, Unchecked}));
    // 1 and 3 are each the default of one class; 2 is included but nobody's default; the last two
    // have no box.
    QCOMPARE(defaultStates(), (States{Partly, Unchecked, Partly, None, None}));

    // The partly marked rows must still mean "leave as it is" after the refresh, so each class
    // keeps its own syllabi.
    m_editor->storeClass(first);
    m_editor->storeClass(second);
    QCOMPARE(first.syllabi, (QList<int>{1, 2}));
    QCOMPARE(first.SYLLABUS_NUM, 1);
    QCOMPARE(second.syllabi, (QList<int>{2, 3}));
    QCOMPARE(second.SYLLABUS_NUM, 3);

    // The partly checked row can still be settled after the refresh.
    NameDefaultProbe::clickBox(m_editor, 0, 0);
    // The click turns the partly marked row into a full one for both classes, while row 2 stays
    // undecided.
    QCOMPARE(includeStates(), (States{Checked, Checked, Partly, Unchecked, Unchecked}));
    QCOMPARE(m_editor->defaultRow(), 0);
}

void TestClassSyllabusEditor::namesAndCurrentSyllabus()
{
    QSignalSpy changed(m_editor, &TNameDefaultEditor::detailsChanged);
    // The rename goes by syllabus number: 3 is on row 2.
    m_editor->renameSyllabus(3, QStringLiteral("Jazz"));
    QCOMPARE(m_editor->cellText(2, 0), QStringLiteral("Jazz"));
    m_editor->setCurrentCell(2, 1);
    QCOMPARE(m_editor->currentSyllabus(), 3);
    // Neither a rename from outside nor a move of the current cell is an edit by the user, so no
    // change is reported.
    QCOMPARE(changed.count(), 0);
}

void TestClassSyllabusEditor::pictureShowsCentredDefaultBoxesOnIncludedRows()
{
    m_editor->showClass(SchoolClass({1, 2}, 1));
    m_editor->mergeClass(SchoolClass({2, 3}, 3));
    const WidgetPicture picture(m_editor, QStringLiteral("classsyllabuseditor"));
    // The three included rows draw their default box without any offset; row 3, included in
    // neither class, draws none.
    QCOMPARE(defaultBoxOffsets(picture, *m_editor), (QList<int>{0, 0, 0, None}));
}


// Squeezed to its least width in a layout, as on the People page, the
// editor wraps a long name between its words and cuts none of them short
// ("Programme standard" was shown as "Program…").
void TestClassSyllabusEditor::everyWordOfANameFitsAtTheLeastWidth()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *editor = new TClassSyllabusEditor;
    // The layout hands the editor to the page, which deletes it at the end of the test.
    layout->addWidget(editor);
    editor->setSyllabi({TIntText(15, QStringLiteral("Programme standard")),
                        TIntText(16, QStringLiteral("Programme d'harmonie élargi"))});
    editor->showClass(SchoolClass({15, 16}, 15));
    page.resize(page.minimumSizeHint().width(), 240);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Makes sure the window system did not widen the page, which would make the fit below too
    // easy.
    QCOMPARE(page.width(), page.minimumSizeHint().width());
    // The stretched name column takes the room the fixed one leaves.
    QTRY_COMPARE(editor->horizontalHeader()->length(), editor->viewport()->width());
    const QFontMetrics metrics(editor->font());
    for (int row = 0; row < editor->rowCount(); ++row) {
        const QTableWidgetItem *cell = editor->item(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(editor->viewport());
        option.rect = editor->visualItemRect(cell);
        option.font = editor->font();
        option.text = cell->text();
        // The check box takes part of the cell, so without its flag the style would report more
        // room for the text than there is.
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator
                          | QStyleOptionViewItem::WrapText;
        option.checkState = cell->checkState();
        const QRect text =
            editor->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, editor);
        // Text wraps only between words here, so a word wider than the text area would be cut
        // short.
        for (const QString &word : cell->text().split(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(word) <= text.width(),
                     qPrintable(QStringLiteral("%1 in %2 px").arg(word).arg(text.width())));
        // Every wrapped line is in the row's height.
        QVERIFY(metrics.boundingRect(text, Qt::TextWordWrap, cell->text()).height()
                <= option.rect.height());
    }
}

KORVEL_TEST_MAIN(TestClassSyllabusEditor)
#include "tst_classsyllabuseditor.moc"
