#include "support/threadschedule.h"

#include "sound/midi/threadpriority.h"

#include <QFile>
#include <QList>

#include <climits>

namespace {

// The fields after the command name, which ends at the last ")": the
// state is field 3 of the line, the priority field 18.
constexpr int kPriorityAfterName = 18 - 3;

} // namespace

int effectiveThreadPriority()
{
    QFile stat(QStringLiteral("/proc/thread-self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return INT_MIN;
    const QByteArray line = stat.readAll();
    const int nameEnd = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    bool ok = false;
    const int priority =
        nameEnd < 0 ? 0 : fields.value(kPriorityAfterName).toInt(&ok);
    return ok ? priority : INT_MIN;
}

bool makeThreadRealtime()
{
    const TThreadPriority granted = raiseThreadPriority();
    return granted == TThreadPriority::RealtimeDirect
           || granted == TThreadPriority::RealtimeByService;
}
