#ifndef APP_OSSESSION_H
#define APP_OSSESSION_H

#include <QObject>

// The operating system's session as the application sees it: it tells the
// application that the session is being suspended.
class TOSSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void suspended();
};

#endif // APP_OSSESSION_H
