/*
 * Keeps a device kind, worked out from the screen size, and a skin name. Both setters store the
 * new value before they emit skinChanged, so listeners read the new state, and an unchanged value
 * emits nothing.
 */
#include "core/skinning.h"

#include <algorithm>

namespace {

TSingleton<TSkinning> skinning;

} // namespace

TSkinning *TSkinning::instance()
{
    return skinning.instance();
}

QString TSkinning::deviceKindName() const
{
    switch (m_deviceKind) {
    case 0:
    case 1:
        return QStringLiteral("iphone");
    case 2:
        return QStringLiteral("iphoner");
    case 3:
        return QStringLiteral("ipad");
    case 4:
        return QStringLiteral("ipadr");
    default:
        return QStringLiteral("invalid");
    }
}

double TSkinning::deviceScale() const
{
    switch (m_deviceKind) {
    case 0:
    case 1:
        return 0.5;
    case 4:
        return 2.0;
    default:
        return 1.0;
    }
}

void TSkinning::setScreenSize(const QSize &size)
{
    // Taking the longer side gives the same kind in portrait and landscape: 1334 by 750 gives 2,
    // 2048 by 1536 gives 4, and a longer side of 949 gives 1.
    const int longerSide = std::max(size.width(), size.height());
    const int kind = longerSide < 950 ? 1 : (longerSide >= 2000 ? 4 : 2);
    if (kind == m_deviceKind)
        return;
    m_deviceKind = kind;
    emit skinChanged();
}

void TSkinning::setSkinName(const QString &name)
{
    if (name == m_skinName)
        return;
    m_skinName = name;
    emit skinChanged();
}
