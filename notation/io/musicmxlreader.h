#ifndef NOTATION_IO_MUSICMXLREADER_H
#define NOTATION_IO_MUSICMXLREADER_H

#include "theory/key.h"

#include <QCoreApplication>
#include <QString>

class QIODevice;
class TNotationScore;

// Reads a compressed MusicXML file (the zip container): finds the score
// entry through META-INF/container.xml and hands it to the score's
// MusicXML reading. Entries that unpack beyond a bound are refused.
class TMusicMxlReader
{
    Q_DECLARE_TR_FUNCTIONS(TMusicMxlReader)
    Q_DISABLE_COPY(TMusicMxlReader)

public:
    static constexpr qint64 maxEntrySize = 64 * 1024 * 1024;

    explicit TMusicMxlReader(QIODevice *device) : m_device(device) {}

    // Empty on success, else the first error.
    QString read(TNotationScore *score);

    TKey targetKey{TTonalityClass::tonNone, TKeySignature()};

private:
    QIODevice *m_device;
};

#endif // NOTATION_IO_MUSICMXLREADER_H
