// The labels editor with real clicks and typing: an empty set, inserted,
// removed and moved labels, rich text kept apart from the plain fields, OK
// writing the set back and Cancel leaving it alone, and the editor opened
// from the notation editor's measure panel.

#include "admin/notation/labelseditor.h"
#include "admin/notation/notationeditor.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/texteditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A set of the given label texts, plain, in that place.
TNotationLabels labelSet(const QStringList &texts, int position = TNotationLabel::Below)
{
    TNotationLabels labels;
    labels.position = position;
    for (const QString &text : texts)
        labels.addLabel()->content = text;
    return labels;
}

// The contents in index order, so one comparison with a string list checks count, order and text
// together.
QStringList textsOf(const TNotationLabels &labels)
{
    QStringList texts;
    for (int i = 0; i < labels.count(); ++i)
        texts << labels.at(i)->content;
    return texts;
}

// Holds the dialog and reaches its widgets by object name, so the names passed in must match those
// the dialog gives them. rows() reads what the list shows, while the tests read the model through
// writeLabels(); the two are checked apart because they can differ.
struct Editor
{
    // The labels go in before show(), so the dialog first appears with its rows and buttons
    // already settled.
    explicit Editor(const TNotationLabels &labels) : dialog(nullptr)
    {
        dialog.setLabels(labels);
        dialog.show();
        // The focus checks need the dialog to be the active window.
        QApplication::setActiveWindow(&dialog);
    }
    // findChild() gives null when name or type does not match; click(), list() and text() use the
    // result at once.
    template <class T>
    T *child(const char *name) const
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }
    QToolButton *button(const char *name) const { return child<QToolButton>(name); }
    QListWidget *list() const { return child<QListWidget>("listWidget"); }
    // The widget that takes the keys is a QTextEdit inside the TTextEditor, looked up by type
    // alone.
    QTextEdit *text() const { return child<TTextEditor>("textEditor")->findChild<QTextEdit *>(); }
    // Row captions, which are not always the contents: a rich label's row reads "<html>" while its
    // content holds the markup.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    // The click goes to the widget itself, and a disabled button ignores it. movesStopAtTheEnds
    // relies on that at both ends of the list.
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // With everything selected, the first key replaces the old text: "rich" typed over "plain"
    // leaves "rich".
    void typeOver(const QString &typed) const
    {
        text()->setFocus();
        text()->selectAll();
        QTest::keyClicks(text(), typed);
    }
    TLabelsEditor dialog;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot named without that ending. The class has no fields, so no test depends on what another left
// behind.
class TestLabelsEditor : public QObject
{
    Q_OBJECT

private slots:
    void emptySetThenInsert();
    void removalSelectsTheRowThatTookItsPlace_data();
    void removalSelectsTheRowThatTookItsPlace();
    void movesStopAtTheEnds_data();
    void movesStopAtTheEnds();
    void richTextKeepsThePlainFields();
    void okWritesAndCancelLeavesTheSet();
    void titlesNameThePlace();
    void measurePanelEditsTheMeasureLabels();

    void pictureOnScreen();
};

// Starts where Insert is the one enabled button of the four, then goes through the whole path:
// insert, type, insert again, write.
void TestLabelsEditor::emptySetThenInsert()
{
    Editor editor(labelSet({}));
    QCOMPARE(editor.list()->count(), 0);
    QVERIFY(!editor.text()->isEnabled());
    QVERIFY(!editor.button("LabelRemove")->isEnabled());
    QVERIFY(!editor.button("LabelMoveUp")->isEnabled());
    QVERIFY(!editor.button("LabelMoveDown")->isEnabled());
    QVERIFY(editor.button("LabelInsert")->isEnabled());

    editor.click("LabelInsert");
    // The new row must arrive with its text selected and focused, or the typing below would add to
    // "New label" instead of replacing it.
    QCOMPARE(editor.rows(), QStringList{"New label"});
    QVERIFY(editor.text()->isEnabled());
    QCOMPARE(editor.text()->textCursor().selectedText(), QStringLiteral("New label"));
    QVERIFY(editor.text()->hasFocus());
    // Typing replaces the selected text at once.
    QTest::keyClicks(editor.text(), QStringLiteral("Allegro"));
    // The second insert moves the selection while "Allegro" is still being edited, so the first
    // label must have taken the typed text by then.
    editor.click("LabelInsert");
    QCOMPARE(editor.rows(), (QStringList{"Allegro", "New label"}));
    QCOMPARE(editor.list()->currentRow(), 1);
    TNotationLabels written;
    editor.dialog.writeLabels(written);
    QCOMPARE(textsOf(written), (QStringList{"Allegro", "New label"}));
    // No format was chosen in this test, so these are the values a label inserted by the editor
    // ends up with.
    QCOMPARE(written.at(0)->fontFamily, QStringLiteral("Arial"));
    QCOMPARE(written.at(0)->size, 10);
    QVERIFY(!written.at(0)->bold);
}

// The selected column is the current row expected after the removal; -1 is Qt's value for no
// current row.
void TestLabelsEditor::removalSelectsTheRowThatTookItsPlace_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected");
    QTest::newRow("the only label") << QStringList{"a"} << 0 << QStringList{} << -1;
    // No row follows the removed one, so the selection falls back from 2 to 1, the new last row.
    QTest::newRow("the last of several") << QStringList{"a", "b", "c"} << 2
                                         << QStringList{"a", "b"} << 1;
    QTest::newRow("the first") << QStringList{"a", "b", "c"} << 0 << QStringList{"b", "c"} << 0;
    // "c" moves up from row 2 to row 1, and the selection stays on row 1.
    QTest::newRow("a middle one") << QStringList{"a", "b", "c"} << 1 << QStringList{"a", "c"}
                                  << 1;
}

void TestLabelsEditor::removalSelectsTheRowThatTookItsPlace()
{
    QFETCH(QStringList, start);
    QFETCH(int, removed);
    QFETCH(QStringList, left);
    QFETCH(int, selected);
    Editor editor(labelSet(start));
    clickListRow(editor.list(), removed);
    editor.click("LabelRemove");
    QCOMPARE(editor.rows(), left);
    QCOMPARE(editor.list()->currentRow(), selected);
    QCOMPARE(editor.text()->isEnabled(), !left.isEmpty());
    QCOMPARE(editor.button("LabelRemove")->isEnabled(), !left.isEmpty());
    // With no rows left, selected is -1 and there is no text to look up.
    if (selected >= 0)
        QCOMPARE(editor.text()->toPlainText(), left.at(selected));
    // Checked besides the rows because a label could leave the list widget and still be in the set
    // that is written.
    TNotationLabels written;
    editor.dialog.writeLabels(written);
    QCOMPARE(textsOf(written), left);
}

void TestLabelsEditor::movesStopAtTheEnds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    // "a" and "b" change places, and the selection follows the moved label to row 1.
    QTest::newRow("down from the first") << 0 << "LabelMoveDown" << QStringList{"b", "a", "c"}
                                         << 1;
    QTest::newRow("up from the last") << 2 << "LabelMoveUp" << QStringList{"a", "c", "b"} << 1;
    // From here on the click falls on a disabled button, so the order and the selected row must
    // equal the starting ones.
    QTest::newRow("up from the first") << 0 << "LabelMoveUp" << QStringList{"a", "b", "c"} << 0;
    QTest::newRow("down from the last") << 2 << "LabelMoveDown" << QStringList{"a", "b", "c"}
                                        << 2;
}

void TestLabelsEditor::movesStopAtTheEnds()
{
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    Editor editor(labelSet({"a", "b", "c"}));
    clickListRow(editor.list(), row);
    // Of rows 0 to 2, the first has nothing above it and the last nothing below it.
    QCOMPARE(editor.button("LabelMoveUp")->isEnabled(), row > 0);
    QCOMPARE(editor.button("LabelMoveDown")->isEnabled(), row < 2);
    editor.click(qPrintable(button));
    QCOMPARE(editor.rows(), order);
    QCOMPARE(editor.list()->currentRow(), selected);
    QCOMPARE(editor.text()->toPlainText(), order.at(selected));
    TNotationLabels written;
    editor.dialog.writeLabels(written);
    QCOMPARE(textsOf(written), order);
}

// Takes one label from plain to rich and back. While it is rich, the font, size, colour and
// alignment set beforehand must come through unchanged, although the text is now markup.
void TestLabelsEditor::richTextKeepsThePlainFields()
{
    TNotationLabels labels = labelSet({"plain", "other"});
    // Different from the Arial 10 a new label gets, so a reset to the defaults would show.
    labels.at(0)->fontFamily = QStringLiteral("Serif");
    labels.at(0)->size = 14;
    labels.at(0)->colour = Qt::blue;
    labels.at(0)->alignment = Qt::AlignRight;
    Editor editor(labels);
    QAction *html = editor.child<QAction>("actionTextHtml");
    QVERIFY(html);
    // No row is clicked first: the test counts on the editor opening with row 0 selected.
    html->trigger();
    editor.typeOver(QStringLiteral("rich"));
    // Leaving the row before the checks shows that its text was kept when the selection moved on.
    clickListRow(editor.list(), 1);
    QCOMPARE(editor.rows().first(), QStringLiteral("<html>"));
    TNotationLabels written;
    editor.dialog.writeLabels(written);
    const TNotationLabel *rich = written.at(0);
    QVERIFY(rich->html);
    // Looks for the word inside the content, since the html of a text document wraps it in markup.
    QVERIFY(rich->content.contains(QStringLiteral("rich")));
    QCOMPARE(rich->fontFamily, QStringLiteral("Serif"));
    QCOMPARE(rich->size, 14);
    QCOMPARE(rich->colour, QColor(Qt::blue));
    QCOMPARE(rich->alignment, int(Qt::AlignRight));

    // Back in plain mode the label takes the text and the cursor's format.
    clickListRow(editor.list(), 0);
    html->trigger();
    editor.typeOver(QStringLiteral("plain again"));
    clickListRow(editor.list(), 1);
    // The same set is written a second time, so the html flag left by the first write has to be
    // cleared.
    editor.dialog.writeLabels(written);
    QVERIFY(!written.at(0)->html);
    QCOMPARE(written.at(0)->content, QStringLiteral("plain again"));
    QCOMPARE(editor.rows().first(), QStringLiteral("plain again"));
}

void TestLabelsEditor::okWritesAndCancelLeavesTheSet()
{
    // Both rounds make the same edits and differ in the closing button, so any difference in the
    // set comes from the answer.
    for (const bool ok : {true, false}) {
        TNotationLabels measure = labelSet({"a", "b"});
        TLabelsEditor dialog(nullptr);
        dialog.setLabels(measure);
        // Has to be arranged before exec(), which does not return until the dialog is closed.
        onNextModal<TLabelsEditor>([ok](TLabelsEditor *open) {
            clickIndicator(open->findChild<QCheckBox *>(QStringLiteral("between")));
            QTest::mouseClick(open->findChild<QToolButton *>(QStringLiteral("LabelMoveDown")),
                              Qt::LeftButton);
            auto *box = open->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        const int result = dialog.exec();
        QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // The caller writes the set back after an accepted dialog. On Cancel nothing is written,
        // so the check below also shows that editing left the caller's labels untouched.
        if (result == QDialog::Accepted)
            dialog.writeLabels(measure);
        // The box starts unchecked, so one click makes it true, and Cancel must leave it false.
        QCOMPARE(measure.between, ok);
        const QStringList order = ok ? QStringList{"b", "a"} : QStringList{"a", "b"};
        QCOMPARE(textsOf(measure), order);
    }
}

// The title comes from the position held in the set; labelSet() uses Below when none is given.
void TestLabelsEditor::titlesNameThePlace()
{
    Editor below(labelSet({"a"}));
    QCOMPARE(below.dialog.windowTitle(), QStringLiteral("Labels below"));
    Editor above(labelSet({"a"}, TNotationLabel::Above));
    QCOMPARE(above.dialog.windowTitle(), QStringLiteral("Labels above"));
}

void TestLabelsEditor::measurePanelEditsTheMeasureLabels()
{
    TNotationEditor page(nullptr, nullptr, nullptr);
    page.show();
    // The checks read through this pointer after the dialogs close, so the panel must write into
    // this very measure.
    TNotationMeasure *measure = page.notation()->part(0)->measure(0);
    // Added straight to the model after the page was shown, so the button must read the measure's
    // labels when it is clicked.
    measure->labelsAbove.addLabel()->content = QStringLiteral("dolce");
    onNextModal<TLabelsEditor>([](TLabelsEditor *open) {
        QCOMPARE(open->windowTitle(), QStringLiteral("Labels above"));
        QTest::mouseClick(open->findChild<QToolButton *>(QStringLiteral("LabelInsert")),
                          Qt::LeftButton);
        auto *box = open->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("MeasureLabelsAbove")),
                      Qt::LeftButton);
    QCOMPARE(textsOf(measure->labelsAbove), (QStringList{"dolce", "New label"}));
    QCOMPARE(measure->labelsBelow.count(), 0);

    // Escape rejects a QDialog, so the label inserted here must be dropped.
    onNextModal<TLabelsEditor>([](TLabelsEditor *open) {
        QCOMPARE(open->windowTitle(), QStringLiteral("Labels below"));
        QTest::mouseClick(open->findChild<QToolButton *>(QStringLiteral("LabelInsert")),
                          Qt::LeftButton);
        QTest::keyClick(open, Qt::Key_Escape);
    });
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("MeasureLabelsBelow")),
                      Qt::LeftButton);
    QCOMPARE(measure->labelsBelow.count(), 0);
}

void TestLabelsEditor::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the editor, so the style applies while the dialog is built and is removed
    // after the dialog is gone.
    const StyleSheetInForce style;
    TNotationLabels labels = labelSet({"Andante", "cresc.", "dim."}, TNotationLabel::Above);
    labels.at(1)->html = true;
    labels.at(1)->content = QStringLiteral("<p><b>cresc.</b> <i>poco a poco</i></p>");
    Editor editor(labels);
    clickListRow(editor.list(), 1);
    QVERIFY(editor.child<QAction>("actionTextHtml")->isChecked());
    // An empty string means that no widget is cut off; otherwise the failure message shows the
    // text returned.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(&editor.dialog)), QString());
    QVERIFY(saveScreenshot(&editor.dialog, QStringLiteral("labelseditor")));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output is included at the end, after the
// definition.
KORVEL_TEST_MAIN(TestLabelsEditor)
#include "tst_labelseditor.moc"
