/*
 * Reads and clicks the check boxes in columns 0 and 1 of the editor. The states come from the
 * model, the click position from the item's geometry and the style, and the offsets from the
 * pixels of a picture.
 */
#include "support/namedefaultprobe.h"

#include "support/widgetpicture.h"
#include "widgets/namedefaulteditor.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace NameDefaultProbe {

States includeStates(const TNameDefaultEditor &editor)
{
    States states;
    for (int row = 0; row < editor.rowCount(); ++row)
        states.append(editor.cellCheckState(row, 0));
    return states;
}

States defaultStates(const TNameDefaultEditor &editor)
{
    States states;
    for (int row = 0; row < editor.rowCount(); ++row) {
        const QVariant state = editor.item(row, 1)->data(Qt::CheckStateRole);
        // A cell without check state data and one that is not checkable both count as None.
        const bool shown = state.isValid() && editor.isCellCheckable(row, 1);
        states.append(shown ? state.toInt() : None);
    }
    return states;
}

void clickBox(TNameDefaultEditor *editor, int row, int column)
{
    const QRect cell = editor->visualItemRect(editor->item(row, column));
    QPoint point = cell.center();
    if (column == 0) {
        // The name cell keeps its check box at the left of the text.
        QStyleOptionViewItem option;
        option.initFrom(editor);
        option.rect = cell;
        // The style places the indicator according to these features, so they must describe a cell
        // with both a box and text.
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        point = editor->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, editor)
                    .center();
    }
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the editor.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, point);
}

QList<int> defaultBoxOffsets(const WidgetPicture &picture, const TNameDefaultEditor &editor)
{
    QList<int> offsets;
    for (int row = 0; row < editor.rowCount(); ++row) {
        const QImage cell = picture.part(editor.viewport(), editor.visualItemRect(editor.item(row, 1)));
        // The pixel at (1, 1) stands for the background, so the box must not reach that corner.
        const QRect box = WidgetPicture::inkBounds(cell, cell.pixelColor(1, 1));
        if (box.isNull()) {
            offsets.append(None);
            continue;
        }
        // Half the difference of the two margins: in a cell 41 wide, a box from 12 to 32 has
        // margins 12 and 8, so the offset is 2. A difference of one pixel rounds down to 0.
        const int offset = qAbs(box.left() - (cell.width() - 1 - box.right())) / 2;
        offsets.append(offset);
    }
    return offsets;
}

} // namespace NameDefaultProbe
