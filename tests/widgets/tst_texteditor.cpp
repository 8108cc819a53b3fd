/*
 * Drives a TTextEditor, and the TTextEdit fields beside it, with setters, key presses and mouse
 * clicks, then reads the result back from the text document, the tool bar actions or a picture of
 * the widget. Before each test init shows a fresh editor and finds its inner QTextEdit;
 * selectRange places the cursor there, and action, buttonOf and click reach the tools by object
 * name. The clipboard is shared by the process, so tests that paste fill it themselves first. In
 * plain mode a character format covers the whole text, in rich mode the selection or what is typed
 * next.
 */
#include "support/modalwidget.h"
#include "support/outsiderichtext.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/textedit.h"
#include "widgets/texteditor.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>


// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once for each row, with init and cleanup around every row.
class TestTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textEditSizeHintsAndScrollBar();
    void textEditTakesAtMostItsLength_data();
    void textEditTakesAtMostItsLength();
    void toolBarsAsBuilt();
    void loadsAndReturnsHtml();
    void boldInPlainAndRichMode();
    void shortcutFormatsTheSelection();
    void htmlOffSpreadsTheFormatAtTheCursor();
    void alignmentInPlainAndRichMode();
    void toolBarsFollowTheCursor();
    void colourDialog_data();
    void colourDialog();
    void loadingLeavesTheDocumentUnmodified();
    void cutAndCopyFollowTheSelection();
    void pasteFollowsTheClipboard();
    void loadedAndPastedTextShowNoPictureFromOutside_data();
    void loadedAndPastedTextShowNoPictureFromOutside();
    void nestedTablesLoadAndPasteAsText();
    void pastedByTheKeyShowsNoPictureFromOutside_data();
    void pastedByTheKeyShowsNoPictureFromOutside();
    void savedPasteLoadsAsSaved();
    void typedFontSizeApplies_data();
    void typedFontSizeApplies();
    void fontFamilyFromTheBox();
    void plainLabelRoundTrip();
    void styledPictureShowsTheFormatsAndTheTools();

private:
    QToolButton *buttonOf(const char *actionName) const;
    QAction *action(const char *name) const;
    void click(const char *actionName) const;
    void selectRange(int from, int to) const;

    // Owned here: made in init, deleted in cleanup, so no state of one row reaches the next.
    TTextEditor *m_editor = nullptr;
    // The box inside m_editor, which owns it; usable only between init and cleanup.
    QTextEdit *m_text = nullptr;
    // Lives as long as the test object, so both picture tests draw their rows from the same
    // source.
    TOutsideRichText m_outside;
};

void TestTextEditor::init()
{
    m_editor = new TTextEditor;
    m_editor->resize(640, 320);
    m_text = m_editor->findChild<QTextEdit *>(QStringLiteral("textEdit"));
    // A failed check in init keeps the test itself from running, so the tests may use m_text
    // without asking again.
    QVERIFY(m_text);
    m_editor->show();
    // Clicks, focus and key presses need a window that is really on the screen; show() alone only
    // asks for one.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
}

void TestTextEditor::cleanup()
{
    // Takes the tool bars, actions and the text box along, as they are children of the editor.
    delete m_editor;
    m_editor = nullptr;
}

QAction *TestTextEditor::action(const char *name) const
{
    // Searches the whole tree below the editor by object name and gives null for a name it doesn't
    // find, so the strings in the tests must match the object names letter for letter.
    return m_editor->findChild<QAction *>(QLatin1String(name));
}

QToolButton *TestTextEditor::buttonOf(const char *actionName) const
{
    QAction *wanted = action(actionName);
    // An action sits in one of several bars, and widgetForAction gives null for a bar without it,
    // so each is asked in turn. The cast also passes over actions shown by some other kind of
    // widget. Null means that no bar has a button for the action.
    for (QToolBar *bar : m_editor->findChildren<QToolBar *>()) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(wanted)))
            return button;
    }
    return nullptr;
}

void TestTextEditor::click(const char *actionName) const
{
    QToolButton *button = buttonOf(actionName);
    // A failure here leaves only this helper: the test is marked as failed, but the calling
    // function runs on.
    QVERIFY2(button, actionName);
    // Pressing the button instead of triggering the action means that a disabled tool does
    // nothing, just as for the user.
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestTextEditor::selectRange(int from, int to) const
{
    // textCursor() returns a copy, so the moved cursor has to be set back. The anchor stays at
    // from and the cursor ends at to; equal values, as in selectRange(4, 4), place the cursor
    // without a selection.
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    m_text->setTextCursor(cursor);
}

void TestTextEditor::textEditSizeHintsAndScrollBar()
{
    TTextEdit edit;
    // A long text shows that the size hints don't grow with the content.
    edit.setPlainText(QString(2000, QLatin1Char('x')));
    QCOMPARE(edit.sizeHint(), QSize(20, 20));
    QCOMPARE(edit.minimumSizeHint(), QSize(20, 20));
    QVERIFY(edit.verticalScrollBar()->style()->inherits("QFusionStyle"));
    // Compared by pointer: the scroll bar must have a style object of its own, not share the one
    // of the edit.
    QVERIFY(edit.verticalScrollBar()->style() != edit.style());
}

// What the user types or pastes beyond the limit is left out where it went
// in, never half of a character of two units; a text set from outside is
// kept whole, and may lose characters but gains none.
void TestTextEditor::textEditTakesAtMostItsLength_data()
{
    // The limit is 4 units in every row. The test sets start, puts the cursor at its position,
    // sends typed key by key, with \b standing for Backspace, and then pastes pasted if it isn't
    // empty.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");

    // Two places are free: c and d go in, e and f are dropped.
    QTest::newRow("typed at the end") << "ab" << 2 << "cdef" << "" << "abcd";
    // X fills the last place at position 1; Y and Z find none. The b and c behind the cursor are
    // not pushed out.
    QTest::newRow("typed in the middle") << "abc" << 1 << "XYZ" << "" << "aXbc";
    QTest::newRow("pasted at the end") << "abc" << 3 << "" << "12345" << "abc1";
    // One of the five pasted characters fits. The cut falls on the pasted part, so the old text
    // stays complete behind it.
    QTest::newRow("pasted at the start") << "abc" << 0 << "" << "12345" << "1abc";
    // The character takes two UTF-16 units, and 3 + 2 is over 4. One unit is free but stays empty,
    // since half a pair is no character.
    QTest::newRow("a pair of units that does not fit") << "abc" << 3 << ""
                                                       << QString::fromUtf8("\xf0\x9f\x8e\xb5")
                                                       << "abc";
    // Six units stand against a limit of four, so nothing typed is taken, yet nothing is cut
    // either.
    QTest::newRow("set from outside, over the limit") << "abcdef" << 6 << "gh" << "" << "abcdef";
    // Deleting has to work above the limit: 6 - 2 leaves 4.
    QTest::newRow("set from outside, shortened")
        << "abcdef" << 6 << "\b\b" << "" << "abcd";
}

void TestTextEditor::textEditTakesAtMostItsLength()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    TTextEdit edit;
    // The limit is set before the text, so the next check proves that setPlainText isn't cut by a
    // limit already in force.
    edit.setMaxLength(4);
    edit.setPlainText(start);
    QCOMPARE(edit.toPlainText(), start);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTextCursor at = edit.textCursor();
    at.setPosition(cursor);
    edit.setTextCursor(at);
    // One key at a time, so that the limit is met anew at each character and Backspace can stand
    // among them.
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(&edit, QString(c));
    }
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(edit.toPlainText(), result);
}

void TestTextEditor::toolBarsAsBuilt()
{
    QWidget host;
    // The host owns this editor. With a parent it must be an ordinary child widget, while
    // m_editor, made without one, is a window of its own.
    auto *embedded = new TTextEditor(&host);
    QVERIFY(!embedded->isWindow());
    QCOMPARE(m_editor->imagePath(), QStringLiteral(":/images/mac"));
    const QList<QToolBar *> bars = m_editor->findChildren<QToolBar *>();
    // Two bars bear the same title, so the titles are counted and not just looked up.
    QCOMPARE(bars.size(), 3);
    QStringList titles;
    for (QToolBar *bar : bars)
        titles << bar->windowTitle();
    QCOMPARE(titles.count(QStringLiteral("Format Actions")), 2);
    QVERIFY(titles.contains(QStringLiteral("Edit Actions")));

    // Images where the folder has them; Subscript and Superscript show text.
    for (const char *name : {"actionUndo", "actionRedo", "actionCut", "actionCopy",
                             "actionPaste", "actionTextBold", "actionTextItalic",
                             "actionTextUnderline", "actionAlignLeft", "actionAlignCenter",
                             "actionAlignRight", "actionAlignJustify", "actionTextHtml",
                             "actionTextColor"})
        QVERIFY2(!action(name)->icon().isNull(), name);
    QVERIFY(action("actionTextSubscript")->icon().isNull());
    QVERIFY(action("actionTextSuperscript")->icon().isNull());
    QCOMPARE(action("actionTextBold")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    QCOMPARE(action("actionAlignCenter")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    // Built from the standard key, so the expected shortcut is the one of the platform the test
    // runs on.
    QCOMPARE(action("actionUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(action("actionTextBold")->font().bold());

    // Rich mode at start, left aligned, Arial 10 by default.
    QVERIFY(m_editor->isRichText());
    QVERIFY(action("actionTextSubscript")->isEnabled());
    QVERIFY(action("actionAlignLeft")->isChecked());
    QCOMPARE(m_text->document()->defaultFont().family(), QStringLiteral("Arial"));
    auto *sizes = m_editor->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QVERIFY(sizes && sizes->isEditable());
    QCOMPARE(sizes->currentText(), QStringLiteral("10"));
    // With no selection there is nothing to cut.
    QVERIFY(!action("actionCut")->isEnabled());
}

void TestTextEditor::loadsAndReturnsHtml()
{
    m_editor->setHtml(QStringLiteral("<p>Sing <b>loud</b></p><p align=\"center\">then soft</p>"));
    QVERIFY(m_editor->isRichText());
    // Each paragraph becomes one line of the plain text, divided by a newline.
    QCOMPARE(m_editor->toPlainText(), QStringLiteral("Sing loud\nthen soft"));
    const QString html = m_editor->toHtml();
    // The document writes its own HTML from its formats: the b tag comes back as a numeric weight
    // in a style, so the checks look for parts and not for the markup that went in.
    QVERIFY(html.contains(QStringLiteral("font-weight:600")));
    QVERIFY(html.contains(QStringLiteral("align=\"center\"")));
    QVERIFY(!html.contains(QStringLiteral("charset"), Qt::CaseInsensitive));

    // Edited with real keys, the HTML carries the edit.
    QTextCursor cursor = m_text->textCursor();
    // Goes behind "soft", so the typed "ly" completes the last word. The cursor is a copy and
    // counts only once it is set back.
    cursor.movePosition(QTextCursor::End);
    m_text->setTextCursor(cursor);
    QTest::keyClicks(m_text, QStringLiteral("ly"));
    QCOMPARE(m_editor->toPlainText(), QStringLiteral("Sing loud\nthen softly"));
    QVERIFY(m_editor->toHtml().contains(QStringLiteral("then softly")));
}

void TestTextEditor::boldInPlainAndRichMode()
{
    m_editor->setPlainText(QStringLiteral("one two three"));
    QVERIFY(!m_editor->isRichText());
    // Only a cursor, no selection: in plain mode the button must still reach the whole text.
    selectRange(4, 4);
    click("actionTextBold");
    // The text has no newline, so the first block is all of it. Its fragments are the runs of
    // equal format, and each one has to be bold.
    for (QTextBlock::iterator it = m_text->document()->begin().begin(); !it.atEnd(); ++it)
        QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Bold));
    // Formatting everything must not leave the text selected or move the user's cursor.
    QCOMPARE(m_text->textCursor().position(), 4);
    QVERIFY(!m_text->textCursor().hasSelection());

    m_editor->setHtml(QStringLiteral("one two three"));
    // Positions 4 to 7 are the word "two".
    selectRange(4, 7);
    click("actionTextBold");
    QTextCursor probe(m_text->document());
    // charFormat() at a position tells the format of the character before it: position 2 reads the
    // n of "one", 6 the w of "two" and 11 an r in "three".
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    probe.setPosition(6);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    probe.setPosition(11);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));

    // Without a selection only what is typed next is bold.
    selectRange(13, 13);
    // Moving the cursor out of the bold word has to bring the button up again, otherwise the next
    // click would turn bold off instead of on.
    QVERIFY(!action("actionTextBold")->isChecked());
    click("actionTextBold");
    QVERIFY(action("actionTextBold")->isChecked());
    probe.setPosition(11);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    QTest::keyClicks(m_text, QStringLiteral("!"));
    // The "!" went in at 13, so position 14 reads it and 13 still reads the last e of "three".
    probe.setPosition(14);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    probe.setPosition(13);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
}

void TestTextEditor::shortcutFormatsTheSelection()
{
    m_editor->setHtml(QStringLiteral("sharp and flat"));
    m_text->setFocus();
    selectRange(0, 5);
    QTest::keyClick(m_text, Qt::Key_I, Qt::ControlModifier);
    QTextCursor probe(m_text->document());
    // Position 3 lies in "sharp", which is selected; position 8 lies in "and", which must stay
    // upright.
    probe.setPosition(3);
    QVERIFY(probe.charFormat().fontItalic());
    probe.setPosition(8);
    QVERIFY(!probe.charFormat().fontItalic());
    QVERIFY(action("actionTextItalic")->isChecked());
}

void TestTextEditor::htmlOffSpreadsTheFormatAtTheCursor()
{
    m_editor->setHtml(
        QStringLiteral("plain <span style=\"color:#ff0000\">red</span> word"));
    click("actionTextSuperscript");
    QVERIFY(action("actionTextSuperscript")->isChecked());
    // The text reads "plain red word", so position 8 is inside "red", and its colour is the one to
    // spread.
    selectRange(8, 8);
    QCOMPARE(m_text->textCursor().charFormat().foreground().color(), QColor(Qt::red));

    click("actionTextHtml");
    QVERIFY(!m_editor->isRichText());
    // Plain mode knows neither of the two, so they must be released as well as disabled.
    for (const char *name : {"actionTextSubscript", "actionTextSuperscript"}) {
        QVERIFY2(!action(name)->isChecked(), name);
        QVERIFY2(!action(name)->isEnabled(), name);
    }
    QTextCursor probe(m_text->document());
    // One position in each of the three former runs: before, inside and after the red word.
    for (int position : {1, 8, 13}) {
        probe.setPosition(position);
        QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::red));
    }

    // Back on, later changes apply to selections again.
    click("actionTextHtml");
    QVERIFY(m_editor->isRichText());
    QVERIFY(action("actionTextSubscript")->isEnabled());
    // Selects "plain". Position 3 lies inside it; 13 lies in "word" and shows that the underline
    // stops at the selection.
    selectRange(0, 5);
    click("actionTextUnderline");
    probe.setPosition(3);
    QVERIFY(probe.charFormat().fontUnderline());
    probe.setPosition(13);
    QVERIFY(!probe.charFormat().fontUnderline());
}

void TestTextEditor::alignmentInPlainAndRichMode()
{
    m_editor->setPlainText(QStringLiteral("first\nsecond\nthird"));
    // Position 8 is in "second", which starts at 6; the first and third lines have to follow
    // although the cursor isn't in them.
    selectRange(8, 8);
    click("actionAlignRight");
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment(), Qt::AlignRight);
    QVERIFY(action("actionAlignRight")->isChecked());
    QVERIFY(!action("actionAlignLeft")->isChecked());
    QCOMPARE(m_editor->alignment(), Qt::AlignRight);

    m_editor->setHtml(QStringLiteral("<p>first</p><p>second</p><p>third</p>"));
    // The same position, but in rich mode only the paragraph with the cursor changes.
    selectRange(8, 8);
    click("actionAlignCenter");
    const QTextDocument *document = m_text->document();
    QCOMPARE(document->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignHCenter);
    // Tests just the centre bit, so the neighbours pass with whatever side they have by default.
    QVERIFY(!(document->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHCenter));
    QVERIFY(!(document->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHCenter));

    // Set from code and not by a click: the cursor is still in the second paragraph, and the
    // button has to follow too.
    m_editor->setAlignment(Qt::AlignJustify);
    QVERIFY(action("actionAlignJustify")->isChecked());
    QCOMPARE(document->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignJustify);
}

void TestTextEditor::toolBarsFollowTheCursor()
{
    m_editor->setHtml(QStringLiteral("<p>x <b>bold</b> <i>it</i></p>"
                                     "<p align=\"right\">r</p>"));
    m_text->setFocus();
    selectRange(0, 0);
    // The first line reads "x bold it", with b at position 2. Two steps would stop before the b
    // and read the plain space; after the third the cursor is at 3 and reads the b.
    QTest::keyClick(m_text, Qt::Key_Right);
    QTest::keyClick(m_text, Qt::Key_Right);
    QTest::keyClick(m_text, Qt::Key_Right);
    QVERIFY(action("actionTextBold")->isChecked());
    QVERIFY(!action("actionTextItalic")->isChecked());
    // End goes behind the t of "it", so the italic run is read.
    QTest::keyClick(m_text, Qt::Key_End);
    QVERIFY(action("actionTextItalic")->isChecked());
    QVERIFY(action("actionAlignLeft")->isChecked());
    QTest::keyClick(m_text, Qt::Key_Down);
    QVERIFY(action("actionAlignRight")->isChecked());
}

void TestTextEditor::colourDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("accepted") << true;
}

void TestTextEditor::colourDialog()
{
    QFETCH(bool, accept);
    m_editor->setHtml(QStringLiteral("notes"));
    selectRange(0, 5);
    // The icon of the colour action is a swatch of the current colour; it's kept as an image to
    // compare before and after.
    const QImage swatchBefore =
        action("actionTextColor")->icon().pixmap(16, 16).toImage();
    const QString htmlBefore = m_editor->toHtml();

    // Has to be in place before the click, since the dialog is answered while it is open and the
    // test goes on only after that.
    onNextModal<QColorDialog>([accept](QColorDialog *dialog) {
        if (accept) {
            // The colour comes first, because accept() closes the dialog with the colour current
            // at that moment.
            dialog->setCurrentColor(Qt::blue);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    click("actionTextColor");

    const QImage swatchAfter = action("actionTextColor")->icon().pixmap(16, 16).toImage();
    if (accept) {
        // Pixel (8, 8) is the middle of the 16 by 16 swatch, clear of any border.
        QCOMPARE(swatchAfter.pixelColor(8, 8), QColor(Qt::blue));
        QTextCursor probe(m_text->document());
        probe.setPosition(3);
        QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::blue));
    } else {
        // Cancelling has to leave no trace, neither in the swatch nor in the HTML.
        QCOMPARE(swatchBefore.pixelColor(8, 8), QColor(Qt::black));
        QCOMPARE(swatchAfter, swatchBefore);
        QCOMPARE(m_editor->toHtml(), htmlBefore);
    }
}

void TestTextEditor::loadingLeavesTheDocumentUnmodified()
{
    m_editor->setHtml(QStringLiteral("<b>x</b>"));
    QVERIFY(!m_editor->isModified());
    QTest::keyClicks(m_text, QStringLiteral("y"));
    QVERIFY(m_editor->isModified());
    // Loading a new text drops the mark that the typed "y" had set.
    m_editor->setPlainText(QStringLiteral("z"));
    QVERIFY(!m_editor->isModified());
    m_editor->setModified(true);
    QVERIFY(m_editor->isModified());
}

void TestTextEditor::cutAndCopyFollowTheSelection()
{
    m_editor->setHtml(QStringLiteral("cadence"));
    selectRange(2, 2);
    QVERIFY(!action("actionCut")->isEnabled());
    QVERIFY(!action("actionCopy")->isEnabled());
    m_text->setFocus();
    // Selects the single d at position 2, so cutting it leaves "caence".
    QTest::keyClick(m_text, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(action("actionCut")->isEnabled());
    QVERIFY(action("actionCopy")->isEnabled());
    click("actionCut");
    QCOMPARE(m_editor->toPlainText(), QStringLiteral("caence"));
    // The cut took the selection away, so Cut goes off again, while Undo now has a step to take
    // back.
    QVERIFY(!action("actionCut")->isEnabled());
    QVERIFY(action("actionUndo")->isEnabled());
    click("actionUndo");
    QCOMPARE(m_editor->toPlainText(), QStringLiteral("cadence"));
    QVERIFY(action("actionRedo")->isEnabled());
}

void TestTextEditor::pasteFollowsTheClipboard()
{
    // An empty text on the clipboard counts as nothing to paste.
    QApplication::clipboard()->setText(QString());
    QVERIFY(!action("actionPaste")->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("tonic"));
    QVERIFY(action("actionPaste")->isEnabled());
    m_editor->setHtml(QString());
    click("actionPaste");
    QCOMPARE(m_editor->toPlainText(), QStringLiteral("tonic"));
    // Nothing is done to the editor here: the action follows the clipboard alone.
    QApplication::clipboard()->clear();
    QVERIFY(!action("actionPaste")->isEnabled());
}

// A label's stored text and a pasted fragment show no device, file or web
// picture, nor one over the bound.
void TestTextEditor::loadedAndPastedTextShowNoPictureFromOutside_data() { m_outside.addRows(); }

void TestTextEditor::loadedAndPastedTextShowNoPictureFromOutside()
{
    // Each row holds a fragment and whether its picture may be seen. It goes three ways: loaded
    // into the editor, pasted by the button, and loaded into a single field.
    QFETCH(QString, html);
    QFETCH(bool, shown);
    m_editor->setHtml(html);
    QCOMPARE(TOutsideRichText::showsRed(m_text->viewport()->grab().toImage()), shown);
    // Emptied, so that a picture from the load can't be taken for one from the paste.
    m_editor->setHtml(QString());
    auto *pasted = new QMimeData;
    pasted->setHtml(html);
    pasted->setText(QStringLiteral("ab"));
    // The clipboard takes ownership of the mime data, so it isn't deleted here; the same holds for
    // the other tests that paste.
    QApplication::clipboard()->setMimeData(pasted);
    click("actionPaste");
    QCOMPARE(TOutsideRichText::showsRed(m_text->viewport()->grab().toImage()), shown);
    QApplication::clipboard()->clear();
    // The program's plain text fields too.
    TTextEdit field;
    // The field is never shown; grab() draws it all the same, at the size given here.
    field.resize(300, 200);
    field.setHtml(html);
    QCOMPARE(TOutsideRichText::showsRed(field.viewport()->grab().toImage()), shown);
}

// Tables nested past the bound, which had laid out for minutes: a label's
// stored text shows its markup, a pasted fragment comes as its text.
void TestTextEditor::nestedTablesLoadAndPasteAsText()
{
    // Thirty tables, each in a cell of the one before and none closed, with a single x in the
    // innermost.
    const QString nested = QStringLiteral("<table><tr><td>").repeated(30) + QStringLiteral("x");
    m_editor->setHtml(nested);
    QCOMPARE(m_text->toPlainText(), nested);
    auto *pasted = new QMimeData;
    pasted->setHtml(nested);
    // Differs from the markup, so the result tells which of the two formats the paste took.
    pasted->setText(QStringLiteral("pasted x"));
    QApplication::clipboard()->setMimeData(pasted);
    TTextEdit field;
    field.resize(300, 200);
    field.paste();
    QCOMPARE(field.toPlainText(), QStringLiteral("pasted x"));
    // Grabbing lays out and draws the content, which has to come to an end.
    QVERIFY(!field.viewport()->grab().isNull());
    // The editor's own box, pasted into by its key.
    m_editor->setHtml(QString());
    m_text->setFocus();
    QTest::keyClick(m_text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_text->toPlainText(), QStringLiteral("pasted x"));
    QVERIFY(!m_text->viewport()->grab().isNull());
    // The toolkit's own rich-text format, which its paste reads first.
    auto *own = new QMimeData;
    // This data has no text/html at all; a separate text again shows which format was used.
    own->setData(QStringLiteral("application/x-qrichtext"), nested.toUtf8());
    own->setText(QStringLiteral("own x"));
    QApplication::clipboard()->setMimeData(own);
    m_editor->setHtml(QString());
    QTest::keyClick(m_text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_text->toPlainText(), QStringLiteral("own x"));
    QApplication::clipboard()->clear();
}

// Pasted by the key into the editor's own box, a fragment shows no picture
// from outside, and its text comes whole.
void TestTextEditor::pastedByTheKeyShowsNoPictureFromOutside_data() { m_outside.addRows(); }

void TestTextEditor::pastedByTheKeyShowsNoPictureFromOutside()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    auto *pasted = new QMimeData;
    // The paragraph in front must survive even where the picture behind it is left out.
    pasted->setHtml(QStringLiteral("<p>before</p>") + html);
    pasted->setText(QStringLiteral("before"));
    QApplication::clipboard()->setMimeData(pasted);
    m_editor->setHtml(QString());
    m_text->setFocus();
    QTest::keyClick(m_text, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(m_text->toPlainText().startsWith(QStringLiteral("before")));
    QCOMPARE(TOutsideRichText::showsRed(m_text->viewport()->grab().toImage()), shown);
    QApplication::clipboard()->clear();
}

// A fragment the fuzzing found: an empty paragraph in a cell before a rule,
// which the toolkit read back one line shorter at each load. What the editor
// saves loads as it was saved.
void TestTextEditor::savedPasteLoadsAsSaved()
{
    auto *pasted = new QMimeData;
    pasted->setHtml(QStringLiteral("<table border=\"1\"><tr><td>C</td><td b</pre><hr>"
                                   "<a href=\"https://example.invalid/\">link</a>"));
    pasted->setText(QStringLiteral("C link"));
    QApplication::clipboard()->setMimeData(pasted);
    m_editor->setHtml(QString());
    m_text->setFocus();
    QTest::keyClick(m_text, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(m_text->toPlainText().contains(QStringLiteral("link")));
    // Two loads follow each other: saved goes into reopened, and what that returns goes into
    // again. A line lost at each load would make again shorter than reopened, so both the text and
    // the HTML are compared between them.
    const QString saved = m_editor->toHtml();
    TTextEditor reopened;
    reopened.setHtml(saved);
    const QString resaved = reopened.toHtml();
    TTextEditor again;
    again.setHtml(resaved);
    QCOMPARE(again.toPlainText(), reopened.toPlainText());
    QCOMPARE(again.toHtml(), resaved);
    QApplication::clipboard()->clear();
}

void TestTextEditor::typedFontSizeApplies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qreal>("points");
    QTest::newRow("standard size") << QStringLiteral("18") << qreal(18);
    // A size with a fraction has to arrive as it is, not rounded to 13 or 14.
    QTest::newRow("own size") << QStringLiteral("13.5") << qreal(13.5);
}

void TestTextEditor::typedFontSizeApplies()
{
    QFETCH(QString, typed);
    m_editor->setPlainText(QStringLiteral("metre"));
    auto *sizes = m_editor->findChild<QComboBox *>(QStringLiteral("comboSize"));
    // Selects the old size, so the typed one replaces it and isn't added to it.
    sizes->lineEdit()->selectAll();
    QTest::keyClicks(sizes->lineEdit(), typed);
    QFETCH(qreal, points);
    QTextCursor probe(m_text->document());
    probe.setPosition(3);
    // Typing alone must not apply the size; Return does. Applied at each key, 18 would pass
    // through 1.
    QVERIFY(probe.charFormat().fontPointSize() != points);
    QTest::keyClick(sizes->lineEdit(), Qt::Key_Return);
    probe.setPosition(3);
    QCOMPARE(probe.charFormat().fontPointSize(), points);
}

void TestTextEditor::fontFamilyFromTheBox()
{
    m_editor->setPlainText(QStringLiteral("rhythm"));
    auto *fonts = m_editor->findChild<QFontComboBox *>(QStringLiteral("comboFont"));
    QVERIFY(fonts && fonts->lineEdit());
    const QString family = QStringLiteral("DejaVu Sans Mono");
    // The test needs this family installed: findText gives -1 without it, and the test stops here.
    QVERIFY(fonts->findText(family) >= 0);
    fonts->lineEdit()->selectAll();
    QTest::keyClicks(fonts->lineEdit(), family);
    QTest::keyClick(fonts->lineEdit(), Qt::Key_Return);
    QTextCursor probe(m_text->document());
    // Looks near the start and at the end, as the family has to cover the whole plain text without
    // a selection.
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().fontFamily(), family);
    probe.movePosition(QTextCursor::End);
    QCOMPARE(probe.charFormat().fontFamily(), family);
}

void TestTextEditor::plainLabelRoundTrip()
{
    // As the labels editor shows and stores a plain label.
    m_editor->setPlainText(QStringLiteral("Allegro\nma non troppo"));
    QTextCharFormat label;
    label.setFont(QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Bold));
    label.setForeground(QColor(Qt::darkBlue));
    // The text is in plain mode and nothing is selected, so the merged format goes to both lines.
    m_editor->mergeFormat(label);
    m_editor->setAlignment(Qt::AlignHCenter);

    // Giving a plain label a font and a colour must not turn it into a rich one.
    QVERIFY(!m_editor->isRichText());
    QCOMPARE(m_editor->toPlainText(), QStringLiteral("Allegro\nma non troppo"));
    const QTextCharFormat stored = m_editor->currentCharFormat();
    QCOMPARE(stored.font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(stored.font().pointSize(), 14);
    QVERIFY(stored.font().bold());
    QCOMPARE(stored.foreground().color(), QColor(Qt::darkBlue));
    QCOMPARE(m_editor->alignment(), Qt::AlignHCenter);
    QTextCursor probe(m_text->document());
    // The end is in the second line, so this shows that format and alignment went beyond the
    // first.
    probe.movePosition(QTextCursor::End);
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::darkBlue));
    QCOMPARE(probe.blockFormat().alignment(), Qt::AlignHCenter);
}

void TestTextEditor::styledPictureShowsTheFormatsAndTheTools()
{
    // A named object, so it lasts to the end of the test and covers the picture taken below.
    const StyleSheetInForce sheet;
    m_editor->setHtml(QStringLiteral(
        "<p>A <b>cadence</b> ends a <i>phrase</i>; the <u>tonic</u> chord "
        "<span style=\"color:#c00000\">closes</span> it.</p><p align=\"center\">V<sup>7</sup> "
        "&ndash; I</p>"));
    // Position 4 is in "cadence". It is set before the picture is taken, so that the buttons are
    // drawn in the state for bold text.
    selectRange(4, 4);
    const WidgetPicture picture(m_editor, QStringLiteral("texteditor"));

    // The cursor stands in bold text: the bold button is down.
    QToolButton *bold = buttonOf("actionTextBold");
    QToolButton *italic = buttonOf("actionTextItalic");
    QVERIFY(bold->isChecked() && !italic->isChecked());
    // Two pixels from the left edge at half height the button's face is compared, not its image.
    QVERIFY(picture.colourAt(bold, QPoint(2, bold->height() / 2))
            != picture.colourAt(italic, QPoint(2, italic->height() / 2)));
    // Every tool on view shows its image or its text.
    for (QToolBar *bar : m_editor->findChildren<QToolBar *>()) {
        for (QAction *tool : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(tool));
            // Separators have no tool button, and buttons that don't fit into the bar are hidden;
            // both are passed over.
            if (button && button->isVisible())
                QVERIFY2(WidgetPicture::darkest(picture.part(button)) < 160, qPrintable(tool->objectName()));
        }
    }

    // The text's own colour, and the second paragraph in the middle.
    const QImage page = picture.part(m_text->viewport());
    QVERIFY(WidgetPicture::shows(page, QColor(0xc0, 0, 0), 40));
    const QTextBlock second = m_text->document()->lastBlock();
    // The rectangle is in document coordinates. It can be used on the picture of the viewport
    // because the short text isn't scrolled.
    const QRectF block = m_text->document()->documentLayout()->blockBoundingRect(second);
    const QImage line = page.copy(0, int(block.top()), page.width(), int(block.height()));
    // The corner pixel gives the background; what differs from it is ink.
    const QRect ink = WidgetPicture::inkBounds(line, line.pixelColor(0, 0));
    QVERIFY(!ink.isNull());
    // Compares the left margin with the right one. In a page 600 wide, ink from 285 to 314 leaves
    // 285 on the left and 600 - 1 - 314 = 285 on the right; up to 6 pixels of difference pass.
    QVERIFY2(qAbs(ink.left() - (page.width() - 1 - ink.right())) <= 6,
             qPrintable(QStringLiteral("%1..%2 of %3").arg(ink.left()).arg(ink.right()).arg(page.width())));
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
KORVEL_TEST_MAIN(TestTextEditor)
#include "tst_texteditor.moc"
