#ifndef SOUND_AUDIOACTIVATIONCHARM_H
#define SOUND_AUDIOACTIVATIONCHARM_H

#include "core/base/busyflag.h"

#include <QObject>

// Suspends the sound devices while the application is in the background
// and restores them when it comes back. It filters the application
// object's events from its construction on, passing every event on; while a
// suspend or a restore runs (its boxes may be open), further activation
// events do nothing. The main window makes one, as its child.
class TAudioActivationCharm : public QObject
{
public:
    explicit TAudioActivationCharm(QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TBusyFlag m_busy;
};

#endif // SOUND_AUDIOACTIVATIONCHARM_H
