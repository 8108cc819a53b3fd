/*
 * Finds a form's help button, checks it, presses it with a simulated left click and returns the
 * first problem as text.
 */
#include "support/formhelpbutton.h"

#include "support/helpviewerstandin.h"

#include <QTest>
#include <QToolButton>

namespace {

// Starting the viewer on a loaded machine under the sanitizers.
constexpr int helpViewerTimeoutMs = 30000;

} // namespace

QString clickHelpFor(QWidget *form, const HelpViewerStandIn &viewer, const QByteArray &page)
{
    auto *help = form->findChild<QToolButton *>(QStringLiteral("btnHelp"));
    if (!help)
        return QStringLiteral("no help button");
    // A button also counts as hidden while its form has not been shown.
    if (!help->isVisible())
        return QStringLiteral("the help button is hidden");
    if (help->toolTip() != QLatin1String("Help"))
        return QStringLiteral("the help button's tooltip reads \"%1\"").arg(help->toolTip());
    QTest::mouseClick(help, Qt::LeftButton);
    // The wait keeps processing events while it polls, and ends as soon as the page has arrived.
    if (!QTest::qWaitFor([&] { return viewer.received(page); }, helpViewerTimeoutMs))
        return QStringLiteral("the viewer was sent %1")
            .arg(QString::fromUtf8(viewer.commands().join(" | ")));
    return QString();
}
