/*
 * Replaces the combo box's text with a drawn chord symbol, leaving frame and arrow to the style.
 * The list gets a delegate of its own, and setIsJazz passes the flag on so both look alike.
 */
#include "drill/instruments/chordcombo.h"

#include "drill/instruments/chorddelegate.h"
#include "drill/instruments/chordsymbolrenderer.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The symbol keeps clear of the frame and of the drop-down arrow.
constexpr int chordComboLeftInset = 1;
constexpr int chordComboTopInset = 1;
constexpr int chordComboRightInset = 20;
constexpr int chordComboBottomInset = 2;

} // namespace

TChordCombo::TChordCombo(QWidget *parent) : TComboBox(parent)
{
    view()->setItemDelegate(new TChordDelegate(this));
    // Symbols differ in size, so the list must ask for each item's size instead of reusing the
    // first one's.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(false);
}

void TChordCombo::setIsJazz(bool jazz)
{
    m_jazz = jazz;
    if (auto *delegate = qobject_cast<TChordDelegate *>(view()->itemDelegate()))
        delegate->setJazz(jazz);
    update();
}

void TChordCombo::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    // A 100 by 24 box leaves 79 by 21 for the symbol, starting at (1, 1).
    const QRect symbolRect =
        option.rect.adjusted(chordComboLeftInset, chordComboTopInset, -chordComboRightInset, -chordComboBottomInset);
    TChordSymbolRenderer renderer(&painter);
    renderer.draw(m_jazz, currentText(), !isEnabled(), symbolRect, true, Qt::black);
}
