#ifndef APP_OSSESSIONNULL_H
#define APP_OSSESSIONNULL_H

#include "app/ossession.h"

// The session of a desktop system that never suspends the application on
// its own: it never announces a suspension.
class TOSSessionNull : public TOSSession
{
    Q_OBJECT

public:
    explicit TOSSessionNull(QObject *parent = nullptr);

    // The one session of the process, made on first use and kept until the
    // process ends.
    static TOSSessionNull *instance();
};

#endif // APP_OSSESSIONNULL_H
