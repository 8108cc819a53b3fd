#ifndef DATA_DB_DEBUGEVENTTRACER_H
#define DATA_DB_DEBUGEVENTTRACER_H

#include <QRect>
#include <QString>

class QEvent;

// Development aids for seeing where time goes: a process-wide stopwatch
// whose elapsed time prefixes debug lines, and a tracer a widget can own to
// follow its events. Lines are written only in debug builds.

class TDebugEventTracer
{
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Follows one event; paint events remember their rectangle when it changed.
    void trace(QEvent *event);

    int lastEventType() const { return m_lastEventType; }
    const QRect &lastRect() const { return m_lastRect; }

private:
    bool m_enabled = false;
    int m_lastEventType = 0;
    QRect m_lastRect;
    QString m_name;
};

// Starts the stopwatch, or starts it again.
void debugRestart();
// The stopwatch's milliseconds (grouped digits, 10 wide) and the tracer's
// name (at least 20 wide, never cut).
QString debugLine(const TDebugEventTracer &tracer);

#endif // DATA_DB_DEBUGEVENTTRACER_H
