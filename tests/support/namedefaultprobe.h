#ifndef TESTS_SUPPORT_NAMEDEFAULTPROBE_H
#define TESTS_SUPPORT_NAMEDEFAULTPROBE_H

#include <QList>

class TNameDefaultEditor;

// Reads the two check boxes of each row of a name-default editor as the
// user sees them, and clicks them with the mouse.
//
//     QCOMPARE(NameDefaultProbe::includeStates(editor), (QList<int>{Qt::Checked, Qt::Unchecked}));
//     NameDefaultProbe::clickBox(&editor, 1, 0);
namespace NameDefaultProbe {

// A default box that is not shown at all.
const int NoBox = -1;

QList<int> includeStates(const TNameDefaultEditor &editor);
QList<int> defaultStates(const TNameDefaultEditor &editor);
void clickBox(TNameDefaultEditor *editor, int row, int column);

} // namespace NameDefaultProbe

#endif // TESTS_SUPPORT_NAMEDEFAULTPROBE_H
