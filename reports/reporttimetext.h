#ifndef REPORTS_REPORTTIMETEXT_H
#define REPORTS_REPORTTIMETEXT_H

#include <QString>

// A time spent as the printed reports show it (their script's
// formatDuration): whole seconds, "m:ss" below an hour, "h:mm:ss" from
// one; nothing for none. 3649 gives "1:00:49", 385 "6:25".
QString reportTimeText(qint64 seconds);

#endif // REPORTS_REPORTTIMETEXT_H
