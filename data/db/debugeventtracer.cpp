/*
 * Writes a timed debug line for each event an enabled tracer is given and remembers the event's
 * type and paint rectangle.
 */
#include "data/db/debugeventtracer.h"

#include "data/db/database.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>

namespace {

// Shared by all tracers, so their lines count from the same start.
QElapsedTimer debugTimer;

void writeDebugLine(const QString &line)
{
#ifdef QT_NO_DEBUG
    Q_UNUSED(line)
#else
    qCDebug(lcDatabase).noquote() << line;
#endif
}

} // namespace

void debugRestart()
{
    debugTimer.start();
    writeDebugLine(QStringLiteral("Debug restarted"));
}

QString debugLine(const TDebugEventTracer &tracer)
{
    // An unstarted stopwatch has no valid elapsed time, so 0 is shown until debugRestart() runs.
    const qint64 elapsed = debugTimer.isValid() ? debugTimer.elapsed() : 0;
    return QStringLiteral("%L1 %2").arg(elapsed, 10).arg(tracer.name(), -20);
}

void TDebugEventTracer::trace(QEvent *event)
{
    if (!m_enabled)
        return;
    writeDebugLine(debugLine(*this));
    if (event->type() == QEvent::Paint) {
        const QRect &rect = static_cast<QPaintEvent *>(event)->rect();
        if (m_lastEventType != QEvent::Paint || rect != m_lastRect)
            m_lastRect = rect;
    }
    // Stored last, because the paint check above needs the previous event's type.
    m_lastEventType = event->type();
}
