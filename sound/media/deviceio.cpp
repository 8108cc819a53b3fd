/*
 * Gives decoders C-style read, seek and tell access to a QIODevice, answering plain failure values
 * when there is no device.
 */
#include "sound/media/deviceio.h"

#include <QIODevice>

#include <cstdio>

qint64 deviceRead(QIODevice *device, void *buffer, qint64 size)
{
    if (!device || size <= 0)
        return 0;
    return std::max<qint64>(device->read(static_cast<char *>(buffer), size), 0);
}

int deviceSeek(QIODevice *device, qint64 offset, int whence)
{
    if (!device || device->isSequential())
        return -1;
    // SEEK_END with offset -10 on a device of 100 bytes gives 90. A target below zero fails
    // without a seek.
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += device->pos();
    else if (whence == SEEK_END)
        target += device->size();
    else if (whence != SEEK_SET)
        return -1;
    return target >= 0 && device->seek(target) ? 0 : -1;
}

qint64 deviceTell(QIODevice *device)
{
    return device ? device->pos() : -1;
}
