#include "sound/media/pcmsource.h"

TPcmSource *TPcmSource::create(QIODevice *device, QObject *parent, bool anyFormat)
{
    Q_UNUSED(device)
    Q_UNUSED(parent)
    Q_UNUSED(anyFormat)
    return nullptr;
}
