#ifndef TESTS_SUPPORT_FORMHELPBUTTON_H
#define TESTS_SUPPORT_FORMHELPBUTTON_H

#include <QByteArray>
#include <QString>

class HelpViewerStandIn;
class QWidget;

// Clicks the help tool button (btnHelp) of a shown form as a user does and
// waits for the stand-in viewer to be sent the page (a path such as
// "/doc/general/input_range.html"): the problem met, empty when the page
// came.
QString clickHelpFor(QWidget *form, const HelpViewerStandIn &viewer, const QByteArray &page);

#endif // TESTS_SUPPORT_FORMHELPBUTTON_H
