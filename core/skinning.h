#ifndef CORE_SKINNING_H
#define CORE_SKINNING_H

#include "core/base/singleton.h"

#include <QObject>
#include <QSize>
#include <QString>

// The device the interface is laid out for: a kind derived from the screen
// size, the scale that goes with it, and a skin name. The desktop program
// sets neither size nor skin, so it runs with kind 0, scale 0.5 and no skin.
class TSkinning : public QObject
{
    Q_OBJECT

public:
    static TSkinning *instance();

    int deviceKind() const { return m_deviceKind; }
    QString deviceKindName() const;
    double deviceScale() const;
    // Kind 1 below 950 pixels on the longer side, 4 from 2000, else 2.
    void setScreenSize(const QSize &size);

    const QString &skinName() const { return m_skinName; }
    void setSkinName(const QString &name);

signals:
    void skinChanged();

private:
    friend class TSingleton<TSkinning>;
    TSkinning() = default;

    int m_deviceKind = 0;
    QString m_skinName;
};

#endif // CORE_SKINNING_H
