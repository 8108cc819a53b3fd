#ifndef TESTS_SUPPORT_NAMEDEFAULTPROBE_H
#define TESTS_SUPPORT_NAMEDEFAULTPROBE_H

#include <QList>
#include <Qt>

class TNameDefaultEditor;
class WidgetPicture;

// Reads the two check boxes of each row of a name-default editor as the
// user sees them, in the model and in a picture, and clicks them with the
// mouse.
//
//     QCOMPARE(NameDefaultProbe::includeStates(editor), (QList<int>{Qt::Checked, Qt::Unchecked}));
//     NameDefaultProbe::clickBox(&editor, 1, 0);
namespace NameDefaultProbe {

using States = QList<int>;

const int Unchecked = Qt::Unchecked;
const int Partly = Qt::PartiallyChecked;
const int Checked = Qt::Checked;
// A default box that is not shown at all.
const int None = -1;

States includeStates(const TNameDefaultEditor &editor);
States defaultStates(const TNameDefaultEditor &editor);
void clickBox(TNameDefaultEditor *editor, int row, int column);
// For each row of a picture of the editor, how far the drawn default box
// lies from the middle of its cell in pixels (0 for centred, within one
// pixel), or None for an empty cell.
QList<int> defaultBoxOffsets(const WidgetPicture &picture, const TNameDefaultEditor &editor);

} // namespace NameDefaultProbe

#endif // TESTS_SUPPORT_NAMEDEFAULTPROBE_H
