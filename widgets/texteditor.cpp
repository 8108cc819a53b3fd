/*
 * Puts a text box under toolbars for editing, fonts, alignment and a switch between rich and plain
 * text. A style action builds a format holding one property and passes it to mergeFormat, which
 * applies it to the selection in rich mode and to the whole document in plain mode. The other way
 * round, signals of the box, its document and the clipboard update the buttons and combo boxes.
 * The check mark of the Html action is the sole record of the mode, and setRichText keeps the rest
 * in step with it.
 */
#include "widgets/texteditor.h"

#include "core/base/boundedtextdocument.h"
#include "widgets/textedit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

namespace {

// Enough for every fragment the fuzzing found, which held after two.
constexpr int mostRereads = 4;

} // namespace

TTextEditor::TTextEditor(QWidget *parent)
    : QMainWindow(parent), m_textEdit(new TTextEdit(this))
{
    // Lives inside its parent rather than as a window of its own.
    setWindowFlags(Qt::Widget);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));

    // These come before the connections and the first font, colour and alignment, because the
    // slots run by those use the actions and combo boxes.
    setupEditActions();
    setupTextActions();
    setupFontBoxes();

    connect(m_textEdit, &QTextEdit::currentCharFormatChanged, this,
            &TTextEditor::currentCharFormatChanged);
    connect(m_textEdit, &QTextEdit::cursorPositionChanged, this,
            &TTextEditor::cursorPositionChanged);
    const QFont font(QStringLiteral("Arial"), 10);
    m_textEdit->setFont(font);
    m_textEdit->setTextColor(Qt::black);
    m_textEdit->setAlignment(Qt::AlignLeft);
    m_textEdit->document()->setDefaultFont(font);
    setCentralWidget(m_textEdit);
    m_textEdit->setFocus();

    // Brings the toolbars in line by hand, without counting on a change signal for values that
    // were already set.
    fontChanged(m_textEdit->font());
    colorChanged(m_textEdit->textColor());
    alignmentChanged(m_textEdit->alignment());

    QTextDocument *document = m_textEdit->document();
    // Tied to the document object itself, so replacing the document of the box would leave undo
    // and redo following the old one.
    connect(document, &QTextDocument::undoAvailable, m_actionUndo, &QAction::setEnabled);
    connect(document, &QTextDocument::redoAvailable, m_actionRedo, &QAction::setEnabled);
    m_actionUndo->setEnabled(document->isUndoAvailable());
    m_actionRedo->setEnabled(document->isRedoAvailable());
    m_actionCut->setEnabled(false);
    m_actionCopy->setEnabled(false);
    connect(m_textEdit, &QTextEdit::copyAvailable, m_actionCut, &QAction::setEnabled);
    connect(m_textEdit, &QTextEdit::copyAvailable, m_actionCopy, &QAction::setEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TTextEditor::clipboardDataChanged);

    setRichText(true);
}

QAction *TTextEditor::newAction(const QString &image, const QString &text, const char *name)
{
    QIcon icon;
    // The names begin with a slash: :/images/mac and /editundo.png make :/images/mac/editundo.png.
    // Without a name the icon stays null and the button shows its text.
    if (!image.isEmpty())
        icon = QIcon(imagePath() + image);
    auto *action = new QAction(icon, text, this);
    action->setObjectName(QLatin1String(name));
    return action;
}

void TTextEditor::setupEditActions()
{
    QToolBar *bar = addToolBar(tr("Edit Actions"));
    bar->setObjectName(QStringLiteral("editActions"));
    const struct
    {
        // The address of the member to fill, so the loop below creates the action and stores it
        // where the other methods look for it.
        QAction **action;
        const char *image;
        QString text;
        QKeySequence::StandardKey key;
        void (QTextEdit::*slot)();
        const char *name;
    } rows[] = {
        {&m_actionUndo, "/editundo.png", tr("&Undo"), QKeySequence::Undo, &QTextEdit::undo,
         "actionUndo"},
        {&m_actionRedo, "/editredo.png", tr("&Redo"), QKeySequence::Redo, &QTextEdit::redo,
         "actionRedo"},
        {&m_actionCut, "/editcut.png", tr("Cu&t"), QKeySequence::Cut, &QTextEdit::cut,
         "actionCut"},
        {&m_actionCopy, "/editcopy.png", tr("&Copy"), QKeySequence::Copy, &QTextEdit::copy,
         "actionCopy"},
        {&m_actionPaste, "/editpaste.png", tr("&Paste"), QKeySequence::Paste, &QTextEdit::paste,
         "actionPaste"},
    };
    for (const auto &row : rows) {
        QAction *action = newAction(QLatin1String(row.image), row.text, row.name);
        action->setShortcut(row.key);
        connect(action, &QAction::triggered, m_textEdit, row.slot);
        bar->addAction(action);
        *row.action = action;
    }
    m_actionPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TTextEditor::setupTextActions()
{
    QToolBar *bar = addToolBar(tr("Format Actions"));
    bar->setObjectName(QStringLiteral("formatActions"));

    const struct
    {
        QAction **action;
        const char *image;
        QString text;
        QKeySequence shortcut;
        void (TTextEditor::*slot)();
        const char *name;
    } styleRows[] = {
        {&m_actionTextBold, "/textbold.png", tr("&Bold"), QKeySequence(Qt::CTRL | Qt::Key_B),
         &TTextEditor::textBold, "actionTextBold"},
        {&m_actionTextItalic, "/textitalic.png", tr("&Italic"),
         QKeySequence(Qt::CTRL | Qt::Key_I), &TTextEditor::textItalic, "actionTextItalic"},
        {&m_actionTextUnderline, "/textunder.png", tr("&Underline"),
         QKeySequence(Qt::CTRL | Qt::Key_U), &TTextEditor::textUnderline,
         "actionTextUnderline"},
        // No images exist for these two, so their buttons show the texts.
        {&m_actionTextSubscript, "", tr("&Subscript"), QKeySequence(), &TTextEditor::textSub,
         "actionTextSubscript"},
        {&m_actionTextSuperscript, "", tr("&Superscript"), QKeySequence(),
         &TTextEditor::textSuper, "actionTextSuperscript"},
    };
    for (const auto &row : styleRows) {
        QAction *action = newAction(QLatin1String(row.image), row.text, row.name);
        action->setShortcut(row.shortcut);
        action->setCheckable(true);
        // triggered comes after the action has toggled, so the slots take no argument and read the
        // new state from isChecked.
        connect(action, &QAction::triggered, this, row.slot);
        bar->addAction(action);
        *row.action = action;
    }
    QFont bold;
    bold.setWeight(QFont::Bold);
    m_actionTextBold->setFont(bold);
    QFont italic;
    italic.setItalic(true);
    m_actionTextItalic->setFont(italic);
    QFont underline;
    underline.setUnderline(true);
    m_actionTextUnderline->setFont(underline);

    // The group is exclusive: checking one alignment unchecks the rest, which alignmentChanged
    // relies on. Its triggered signal names the action, so one slot serves all four.
    auto *alignments = new QActionGroup(this);
    connect(alignments, &QActionGroup::triggered, this, &TTextEditor::textAlignment);
    const struct
    {
        QAction **action;
        const char *image;
        QString text;
        Qt::Key key;
        const char *name;
    } alignRows[] = {
        {&m_actionAlignLeft, "/textleft.png", tr("&Left"), Qt::Key_L, "actionAlignLeft"},
        {&m_actionAlignCenter, "/textcenter.png", tr("C&enter"), Qt::Key_E,
         "actionAlignCenter"},
        {&m_actionAlignRight, "/textright.png", tr("&Right"), Qt::Key_R, "actionAlignRight"},
        {&m_actionAlignJustify, "/textjustify.png", tr("&Justify"), Qt::Key_J,
         "actionAlignJustify"},
    };
    for (const auto &row : alignRows) {
        QAction *action = newAction(QLatin1String(row.image), row.text, row.name);
        action->setShortcut(QKeySequence(Qt::CTRL | row.key));
        action->setCheckable(true);
        alignments->addAction(action);
        bar->addAction(action);
        *row.action = action;
    }

    m_actionTextColor = newAction(QString(), tr("&Color..."), "actionTextColor");
    connect(m_actionTextColor, &QAction::triggered, this, &TTextEditor::textColor);
    bar->addAction(m_actionTextColor);

    m_actionTextHtml = newAction(QStringLiteral("/texthtml.png"), tr("&Html"), "actionTextHtml");
    m_actionTextHtml->setCheckable(true);
    // triggered, unlike toggled, is not sent by setChecked, so setRichText can set the mark
    // without calling textHtml again.
    connect(m_actionTextHtml, &QAction::triggered, this, &TTextEditor::textHtml);
    bar->addAction(m_actionTextHtml);
}

void TTextEditor::setupFontBoxes()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("fontActions"));
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    bar->setWindowTitle(tr("Format Actions"));
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(bar);

    m_comboFont = new QFontComboBox(bar);
    m_comboFont->setObjectName(QStringLiteral("comboFont"));
    bar->addWidget(m_comboFont);
    // Sent for a choice by the user and not for setCurrentIndex, so fontChanged can update the box
    // without changing the text.
    connect(m_comboFont, &QComboBox::textActivated, this, &TTextEditor::textFamily);

    m_comboSize = new QComboBox(bar);
    m_comboSize->setObjectName(QStringLiteral("comboSize"));
    m_comboSize->setEditable(true);
    bar->addWidget(m_comboSize);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_comboSize->addItem(QString::number(size));
    connect(m_comboSize, &QComboBox::textActivated, this, &TTextEditor::textSize);
    m_comboSize->setCurrentIndex(
        m_comboSize->findText(QString::number(QApplication::font().pointSize())));
}

void TTextEditor::setHtml(const QString &html)
{
    setRichText(true);
    m_textEdit->setHtml(TBoundedTextDocument::shownHtml(html));
    m_textEdit->document()->setModified(false);
}

void TTextEditor::setPlainText(const QString &text)
{
    setRichText(false);
    m_textEdit->setPlainText(text);
    // Stays last, because leaving rich mode reformats the document, which marks it modified.
    m_textEdit->document()->setModified(false);
}

QString TTextEditor::toHtml() const
{
    // The toolkit reads some of what it writes (an empty paragraph in a cell
    // before a rule, from a pasted fragment) one line shorter each time: what
    // goes out is read back until it holds, so that a saved label loads as
    // it was saved.
    QString html = m_textEdit->document()->toHtml(QByteArray());
    // Html that is stable at once costs one reread. If four rereads do not settle it, the result
    // of the last one is returned.
    for (int round = 0; round < mostRereads; ++round) {
        // A scratch document takes the reread, so the text, cursor and undo history of the box
        // stay untouched.
        TBoundedTextDocument reread;
        reread.setHtml(html);
        const QString again = reread.toHtml(QByteArray());
        if (again == html)
            break;
        html = again;
    }
    return html;
}

QString TTextEditor::toPlainText() const
{
    return m_textEdit->document()->toPlainText();
}

bool TTextEditor::isRichText() const
{
    return m_actionTextHtml->isChecked();
}

QTextCharFormat TTextEditor::currentCharFormat() const
{
    // Follows the character before the cursor, or the one after it at the start of a paragraph
    // that is not empty.
    return m_textEdit->textCursor().charFormat();
}

void TTextEditor::mergeFormat(const QTextCharFormat &format)
{
    if (isRichText()) {
        // The selection, if any, and whatever is typed next.
        m_textEdit->mergeCurrentCharFormat(format);
        return;
    }
    // Plain text carries one format over the whole document.
    QTextCursor cursor = m_textEdit->textCursor();
    // Selecting the document moves the cursor, so its place is kept and put back; a selection made
    // by the user ends here.
    const int position = cursor.position();
    // The full format is needed, because setCharFormat replaces instead of merging: bold text
    // given a format with italic alone becomes bold and italic.
    QTextCharFormat merged = cursor.charFormat();
    merged.merge(format);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(merged);
    cursor.setPosition(position);
    cursor.endEditBlock();
    m_textEdit->setTextCursor(cursor);
    // Comes after the cursor is back, since moving a cursor drops the format set for the next
    // input. It also covers an empty document, where there is no character to format.
    m_textEdit->setCurrentCharFormat(merged);
}

Qt::Alignment TTextEditor::alignment() const
{
    return m_textEdit->alignment();
}

void TTextEditor::setAlignment(Qt::Alignment alignment)
{
    if (isRichText()) {
        m_textEdit->setAlignment(alignment);
    } else {
        // Plain text has one alignment for every paragraph.
        QTextCursor cursor = m_textEdit->textCursor();
        const int position = cursor.position();
        // The whole block format of the cursor's paragraph is spread, indents and margins
        // included, not the alignment alone.
        QTextBlockFormat blockFormat = cursor.blockFormat();
        const QTextCharFormat charFormat = cursor.charFormat();
        blockFormat.setAlignment(alignment);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.setBlockFormat(blockFormat);
        // Repeats the format at the cursor over the text, which keeps the rule of one character
        // format in plain mode.
        cursor.setCharFormat(charFormat);
        cursor.setPosition(position);
        cursor.endEditBlock();
        m_textEdit->setTextCursor(cursor);
    }
    // A call from code triggers no action, so the button is checked here.
    alignmentChanged(alignment);
}

void TTextEditor::selectAllAndFocus()
{
    m_textEdit->selectAll();
    m_textEdit->setFocus(Qt::OtherFocusReason);
}

void TTextEditor::setEditorEnabled(bool enabled)
{
    m_textEdit->setEnabled(enabled);
}

void TTextEditor::setModified(bool modified)
{
    m_textEdit->document()->setModified(modified);
}

bool TTextEditor::isModified() const
{
    return m_textEdit->document()->isModified();
}

QString TTextEditor::imagePath() const
{
    return QStringLiteral(":/images/mac");
}

void TTextEditor::textBold()
{
    // Holds the weight alone, so merging it changes no other property, such as family, size or
    // colour. The other style slots work alike.
    QTextCharFormat format;
    format.setFontWeight(m_actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void TTextEditor::textUnderline()
{
    QTextCharFormat format;
    format.setUnderlineStyle(m_actionTextUnderline->isChecked() ? QTextCharFormat::SingleUnderline
                                                                : QTextCharFormat::NoUnderline);
    mergeFormat(format);
}

void TTextEditor::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(m_actionTextItalic->isChecked());
    mergeFormat(format);
}

void TTextEditor::textFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormat(format);
}

void TTextEditor::textSize(const QString &size)
{
    // toFloat gives 0 for text that is no number, so an empty entry or 10,5 is dropped along with
    // 0 and negative sizes, while 10.5 passes.
    const float points = size.toFloat();
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

void TTextEditor::textColor()
{
    const QColor colour = QColorDialog::getColor(m_textEdit->textColor(), this);
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(colour);
    mergeFormat(format);
    colorChanged(colour);
}

void TTextEditor::textAlignment(QAction *action)
{
    if (action == m_actionAlignLeft)
        setAlignment(Qt::AlignLeft);
    else if (action == m_actionAlignCenter)
        setAlignment(Qt::AlignHCenter);
    else if (action == m_actionAlignRight)
        setAlignment(Qt::AlignRight);
    else if (action == m_actionAlignJustify)
        setAlignment(Qt::AlignJustify);
}

void TTextEditor::textHtml()
{
    setRichText(m_actionTextHtml->isChecked());
}

void TTextEditor::textSuper()
{
    QTextCharFormat format;
    // Superscript and subscript are two values of one property, so switching one on replaces the
    // other, and the format change reported by the box unchecks the other button.
    format.setVerticalAlignment(m_actionTextSuperscript->isChecked()
                                    ? QTextCharFormat::AlignSuperScript
                                    : QTextCharFormat::AlignNormal);
    mergeFormat(format);
}

void TTextEditor::textSub()
{
    QTextCharFormat format;
    format.setVerticalAlignment(m_actionTextSubscript->isChecked()
                                    ? QTextCharFormat::AlignSubScript
                                    : QTextCharFormat::AlignNormal);
    mergeFormat(format);
}

void TTextEditor::setRichText(bool on)
{
    // Must come first: mergeFormat below asks isRichText, and with the mark still set it would
    // reach the selection alone.
    m_actionTextHtml->setChecked(on);
    m_actionTextSubscript->setEnabled(on);
    m_actionTextSuperscript->setEnabled(on);
    if (!on) {
        m_actionTextSubscript->setChecked(false);
        m_actionTextSuperscript->setChecked(false);
        // The format at the cursor now spreads over the whole text.
        mergeFormat(m_textEdit->textCursor().charFormat());
    }
}

void TTextEditor::currentCharFormatChanged(const QTextCharFormat &format)
{
    fontChanged(format.font());
    // A format without a foreground gives the black of a default brush.
    colorChanged(format.foreground().color());
    m_actionTextSubscript->setChecked(format.verticalAlignment()
                                      == QTextCharFormat::AlignSubScript);
    m_actionTextSuperscript->setChecked(format.verticalAlignment()
                                        == QTextCharFormat::AlignSuperScript);
}

void TTextEditor::cursorPositionChanged()
{
    // Alignment belongs to the paragraph, so moving to another one can change it without a change
    // of character format.
    alignmentChanged(m_textEdit->alignment());
}

void TTextEditor::clipboardDataChanged()
{
    // Paste is on for a clipboard with text; a picture alone leaves it off.
    m_actionPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TTextEditor::fontChanged(const QFont &font)
{
    // QFontInfo names the family really used, so a missing font shows as its substitute. A family
    // not in the list gives index -1 and clears the choice.
    m_comboFont->setCurrentIndex(m_comboFont->findText(QFontInfo(font).family()));
    // 10 points become the text 10 and find the standard entry; a size not in the list, 10.5 say,
    // gives -1 and empties the box.
    m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(font.pointSizeF())));
    m_actionTextBold->setChecked(font.bold());
    m_actionTextItalic->setChecked(font.italic());
    m_actionTextUnderline->setChecked(font.underline());
}

void TTextEditor::colorChanged(const QColor &colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    m_actionTextColor->setIcon(swatch);
}

void TTextEditor::alignmentChanged(Qt::Alignment alignment)
{
    // Tests bits instead of comparing, since an alignment can carry others: AlignLeft with
    // AlignAbsolute still checks Left. With none of these bits the buttons stay as they are.
    if (alignment & Qt::AlignLeft)
        m_actionAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        m_actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        m_actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        m_actionAlignJustify->setChecked(true);
}
