#ifndef NOTATION_IO_MUSICXMLWRITER_H
#define NOTATION_IO_MUSICXMLWRITER_H

#include "notation/io/notationxmlwriter.h"

#include <QHash>
#include <QSet>

class QIODevice;
class TNotationEvent;
class TNotationMeasure;
class TNotationScore;

// Writes a notation score as a MusicXML 2.0 partwise document, every
// duration in the model's ticks (divisions 2400 to the quarter).
class TMusicXmlWriter : public TNotationXmlWriter
{
public:
    explicit TMusicXmlWriter(QIODevice *device) : TNotationXmlWriter(device) {}
    ~TMusicXmlWriter() override = default;

    void write(TNotationScore *target);

private:
    void writeScorePart(int i);
    void writePart(int i);
    void writeMeasure(int partIndex, int m, const TNotationMeasure &measure,
                      const TNotationMeasure *previous);
    // The tuplet's ratio of an event inside one.
    void writeTimeModification(const TNotationEvent &event);
    void writeEvent(int partIndex, const TNotationMeasure &measure, const TNotationEvent &event,
                    int voiceNumber);

    TNotationScore *m_score = nullptr;
    // Pitches (MIDI numbers by spelling) each voice of the current part
    // ties into its next event.
    QHash<int, QSet<int>> m_openTies;
};

#endif // NOTATION_IO_MUSICXMLWRITER_H
