/*
 * Small helpers without state of their own for forms that host a level editor. The first two set
 * up an editor already among the form's descendants; recentredPosition only computes, and moving
 * the window is left to the form.
 */
#include "student/leveleditorhosting.h"

#include "core/formutilities.h"
#include "editors/leveleditor.h"
#include "sound/audiosystem.h"

#include <QResizeEvent>
#include <QTabBar>
#include <QtMath>

namespace {
// The editor settles its size within this time after the form opens.
constexpr qint64 settlingMs = 1000;
} // namespace

void nameHostedLevelEditor(QWidget *form, TLevelEditor *editor)
{
    if (auto *tabBar = form->findChild<QTabBar *>()) {
        tabBar->setObjectName(QStringLiteral("editorTabBar"));
        if (tabBar->count() == 1) {
            tabBar->hide();
            editor->setObjectName(QStringLiteral("editorNoTabs"));
        } else {
            editor->setObjectName(QStringLiteral("editorTabs"));
        }
    }
    QSizePolicy policy = editor->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::MinimumExpanding);
    policy.setVerticalPolicy(QSizePolicy::MinimumExpanding);
    // sizePolicy() returns a copy, so the change takes effect only once it is set back.
    editor->setSizePolicy(policy);
    editor->updateGeometry();
}

void focusHostedLevelEditor(TLevelEditor *editor)
{
    if (editor->count() == 1)
        editor->setFocusPolicy(Qt::NoFocus);
    focusFirstChild(editor);
}

bool recentredPosition(const QResizeEvent *event, qint64 elapsedMs, const QPoint &position,
                       QPoint &target)
{
    // The first resize has no valid old size to measure growth from, and from 1000 ms on the
    // window stays where it is.
    if (elapsedMs >= settlingMs || !event->oldSize().isValid())
        return false;
    const QSize growth = event->size() - event->oldSize();
    // Growing from 400x300 to 500x340 at (200, 150) gives the target (150, 130).
    target = position - QPoint(qRound(growth.width() / 2.0), qRound(growth.height() / 2.0));
    return true;
}

void stopHostedPlayback()
{
    TAudioSystem::instance()->midiPlay.stop();
}
