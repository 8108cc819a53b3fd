/*
 * Starts the xdotool program once for each pointer move, click or key press. The public methods
 * only build its arguments; run waits for it and reports success.
 */
#include "support/xpointer.h"

#include "support/childprocess.h"

#include <QStandardPaths>

namespace {

const QString xdotoolProgram = QStringLiteral("xdotool");
constexpr int xdotoolTimeoutMs = 30000;

} // namespace

bool XPointer::isAvailable(QString *reason)
{
    if (!QStandardPaths::findExecutable(xdotoolProgram).isEmpty())
        return true;
    if (reason)
        *reason = QStringLiteral("xdotool is not installed (scripts/install-deps.sh installs it)");
    return false;
}

bool XPointer::moveTo(const QPoint &global) const
{
    return run({QStringLiteral("mousemove"), QString::number(global.x()),
                QString::number(global.y())});
}

bool XPointer::click() const
{
    // Button 1 is the left one. The click lands where the pointer stands, so moveTo has to come
    // first.
    return run({QStringLiteral("click"), QStringLiteral("1")});
}

bool XPointer::pressKey(const QString &key) const
{
    return run({QStringLiteral("key"), key});
}

bool XPointer::run(const QStringList &arguments) const
{
    ChildProcess process;
    process.start(xdotoolProgram, arguments);
    // The exit code means something only after a normal end, so that is tested before it.
    return process.waitForFinished(xdotoolTimeoutMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}
