#ifndef THEORY_CATALOGUES_RHYTHMSTYLEFILE_H
#define THEORY_CATALOGUES_RHYTHMSTYLEFILE_H

#include <QByteArray>
#include <QString>

// One recording of a rhythm style, a MIDI file.
class TRhythmStyleFile
{
public:
    QString midiFileName;
    int style = 0;
    QByteArray midiData;
};

#endif // THEORY_CATALOGUES_RHYTHMSTYLEFILE_H
