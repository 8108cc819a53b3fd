#ifndef CORE_SKINNING_H
#define CORE_SKINNING_H

#include <QObject>
#include <QSize>
#include <QString>

// The device the interface is laid out for: a kind derived from the screen
// size, its scale and a skin name. The desktop program sets neither, so it
// runs with kind 0, scale 0.5 and no skin name.
class TSkinning : public QObject
{
    Q_OBJECT

public:
    static TSkinning *instance();

    int deviceKind() const { return m_deviceKind; }
    void setScreenSize(const QSize &size);
    QString deviceKindName() const;
    double deviceScale() const;

    const QString &skinName() const { return m_skinName; }
    void setSkinName(const QString &name);

signals:
    void skinChanged();

private:
    TSkinning() = default;

    int m_deviceKind = 0;
    QString m_skinName;
};

#endif // CORE_SKINNING_H
