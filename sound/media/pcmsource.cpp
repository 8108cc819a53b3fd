#include "sound/media/pcmsource.h"

namespace {

QStringList ownExtensions()
{
    return {QStringLiteral("wav"), QStringLiteral("ogg"), QStringLiteral("opus")};
}

// The extensions of the platform's decoders; this platform has none yet.
QStringList decoderExtensions()
{
    return {};
}

} // namespace

TPcmSource *TPcmSource::create(QIODevice *device, QObject *parent, bool anyFormat)
{
    Q_UNUSED(device)
    Q_UNUSED(parent)
    Q_UNUSED(anyFormat)
    return nullptr;
}

QStringList TPcmSource::fileExtensions(bool withWildcard)
{
    static const QStringList plain = ownExtensions() + decoderExtensions();
    static const QStringList wildcard = [] {
        QStringList patterns;
        for (const QString &extension : plain)
            patterns.append(QStringLiteral("*.") + extension);
        return patterns;
    }();
    return withWildcard ? wildcard : plain;
}
