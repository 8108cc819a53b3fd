/*
 * The width is compared with the base class's one-line size hint in heightForWidth(), paintEvent()
 * and hitButton() alike, to choose between the one-line form and the wrapped one. The three tests
 * must agree, or the height reserved would not match what is drawn and clicked. Wrapped sizes
 * build on spaceBesideText(), which is measured anew on each call and so follows the current style
 * and font.
 */
#include "widgets/wrappingcheckbox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// Leaves the measuring rectangle open downwards, so that only the width limits the text.
constexpr int unboundedHeight = 1 << 20;

} // namespace

TWrappingCheckBox::TWrappingCheckBox(QWidget *parent) : QCheckBox(parent)
{
    // Narrower than its line, and then taller.
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum,
                              QSizePolicy::CheckBox));
}

QSize TWrappingCheckBox::spaceBesideText() const
{
    const QSize oneLine = QCheckBox::sizeHint();
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return QSize(std::max(0, oneLine.width() - text.width()),
                 std::max(0, oneLine.height() - text.height()));
}

int TWrappingCheckBox::textWidth(int width) const
{
    // At least one pixel, so that a box narrower than its own indicator still gives a valid
    // rectangle to wrap in.
    return std::max(1, width - spaceBesideText().width());
}

QRect TWrappingCheckBox::wrappedText(int textWidth) const
{
    return fontMetrics().boundingRect(QRect(0, 0, textWidth, unboundedHeight),
                                      Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

QSize TWrappingCheckBox::minimumSizeHint() const
{
    // The longest word beside the box, on the one line's height.
    int longestWord = 0;
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words)
        longestWord = std::max(longestWord, fontMetrics().size(Qt::TextShowMnemonic, word).width());
    return QSize(std::min(QCheckBox::sizeHint().width(), spaceBesideText().width() + longestWord),
                 QCheckBox::minimumSizeHint().height());
}

bool TWrappingCheckBox::hasHeightForWidth() const
{
    return true;
}

int TWrappingCheckBox::heightForWidth(int width) const
{
    const QSize oneLine = QCheckBox::sizeHint();
    if (width >= oneLine.width())
        return oneLine.height();
    // With a one-line hint of 120 by 20 and text of 100 by 16, 20 by 4 lies beside the text. At
    // width 80 the text gets 60; if it then takes 32 in height, the result is 36.
    return std::max(oneLine.height(),
                    wrappedText(textWidth(width)).height() + spaceBesideText().height());
}

void TWrappingCheckBox::paintEvent(QPaintEvent *event)
{
    if (width() >= QCheckBox::sizeHint().width()) {
        QCheckBox::paintEvent(event);
        return;
    }
    // The box as the style draws it, then the text in lines beside it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString shown = option.text;
    // Without its text the style draws just the indicator; otherwise the one-line label would show
    // under the wrapped one. The text is put back before the contents rectangle is asked for,
    // since a style may look at it.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    option.text = shown;
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    style()->drawItemText(&painter, contents,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap
                              | Qt::TextShowMnemonic,
                          option.palette, isEnabled(), shown, QPalette::WindowText);
}

bool TWrappingCheckBox::hitButton(const QPoint &pos) const
{
    if (width() >= QCheckBox::sizeHint().width())
        return QCheckBox::hitButton(pos);
    // Every line of the text answers a click, as the one line does.
    return rect().contains(pos);
}
