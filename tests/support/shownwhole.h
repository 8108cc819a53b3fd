#ifndef TESTS_SUPPORT_SHOWNWHOLE_H
#define TESTS_SUPPORT_SHOWNWHOLE_H

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Says which of widgets is hidden or shown smaller than its own least size
// (for a widget of wrapped text, the height its width needs), with its
// size and least size; empty when every one is shown whole.
QString widgetNotShownWhole(const QList<const QWidget *> &widgets);
// The heading sections and list rows below root whose text is cut (a
// section narrower than its heading, a row wider than its list), each as
// its view's name and text; empty when all show whole.
QStringList itemTextsNotShownWhole(const QWidget *root);
// The visible labels, buttons, combo boxes and date and time fields below
// root: what a picture test wants shown whole.
QList<const QWidget *> shownTextWidgets(const QWidget *root);
// The texts shown below root now: the visible group titles, labels,
// buttons, combo boxes' current items, spin and date boxes' texts, the
// shown rows of lists and tables and the top rows of trees; texts without a letter
// (figures, signs, blanks) read the same in every language and are left out.
QStringList shownTexts(const QWidget &root);

#endif // TESTS_SUPPORT_SHOWNWHOLE_H
