#ifndef TESTS_SUPPORT_STARTUPLOG_H
#define TESTS_SUPPORT_STARTUPLOG_H

#include <QStringList>
#include <QtGlobal>

// Keeps the start-up's "Time:" lines (the debug messages of the logging
// category program_startup) while it lives; other messages go on to the
// handler that was in place. One at a time.
class StartupLog
{
    Q_DISABLE_COPY(StartupLog)

public:
    StartupLog();
    ~StartupLog();

    const QStringList &lines() const;
    // The step names of the lines, in order.
    QStringList steps() const;

private:
    QtMessageHandler m_previous;
};

#endif // TESTS_SUPPORT_STARTUPLOG_H
