#ifndef SOUND_MEDIA_DEVICEIO_H
#define SOUND_MEDIA_DEVICEIO_H

#include <QtGlobal>

class QIODevice;

// The byte access that the decoding libraries make to a source's device
// through their callbacks; device may be null (it has gone).

// Reads up to size bytes; the number read, 0 at the end or on failure.
qint64 deviceRead(QIODevice *device, void *buffer, qint64 size);
// Seeks as fseek does (SEEK_SET, SEEK_CUR, SEEK_END); 0 on success, -1 on
// failure and on a device that cannot seek.
int deviceSeek(QIODevice *device, qint64 offset, int whence);
// The device's position, -1 without one.
qint64 deviceTell(QIODevice *device);

#endif // SOUND_MEDIA_DEVICEIO_H
