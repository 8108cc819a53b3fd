#include "widgets/textedit.h"

#include "core/base/boundedtextdocument.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTextDocument>

TTextEdit::TTextEdit(QWidget *parent) : QTextEdit(parent)
{
    // A text from outside (a licence page, a stored description) loads no
    // picture from outside.
    setDocument(new TBoundedTextDocument(this));
    if (QStyle *barStyle = QStyleFactory::create(QStringLiteral("fusion"))) {
        barStyle->setParent(this);
        verticalScrollBar()->setStyle(barStyle);
    }
}

QSize TTextEdit::sizeHint() const
{
    return QSize(20, 20);
}

QSize TTextEdit::minimumSizeHint() const
{
    return QSize(20, 20);
}

void TTextEdit::setMaxLength(int length)
{
    m_maxLength = length;
}

void TTextEdit::keyPressEvent(QKeyEvent *event)
{
    const int before = textLength();
    QTextEdit::keyPressEvent(event);
    dropExcess(before);
}

void TTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const int before = textLength();
    QTextEdit::inputMethodEvent(event);
    dropExcess(before);
}

namespace {

// The toolkit's own rich-text format, which its paste takes before HTML.
const QLatin1String toolkitRichText("application/x-qrichtext");

bool nestsTooDeep(const QMimeData *source)
{
    return (source->hasHtml() && TBoundedTextDocument::nestsTooDeep(source->html()))
        || (source->hasFormat(toolkitRichText)
            && TBoundedTextDocument::nestsTooDeep(
                QString::fromUtf8(source->data(toolkitRichText))));
}

} // namespace

void TTextEdit::insertFromMimeData(const QMimeData *source)
{
    const int before = textLength();
    if (acceptRichText() && nestsTooDeep(source)) {
        // Tables nested past the bound are pasted as their text.
        QMimeData text;
        text.setText(source->text());
        QTextEdit::insertFromMimeData(&text);
    } else {
        QTextEdit::insertFromMimeData(source);
    }
    dropExcess(before);
}

int TTextEdit::textLength() const
{
    // The document counts one character more than its plain text: the
    // closing paragraph separator.
    return document()->characterCount() - 1;
}

void TTextEdit::dropExcess(int lengthBefore)
{
    if (m_maxLength <= 0)
        return;
    const int length = textLength();
    // A text already over the limit may still lose characters, never gain.
    const int excess = length - qMax(m_maxLength, lengthBefore);
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    const int end = cursor.position();
    int start = qMax(0, end - excess);
    // Never half of a character of two units.
    if (start > 0 && document()->characterAt(start).isLowSurrogate())
        --start;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}
