#ifndef NOTATION_NOTATIONSOURCE_H
#define NOTATION_NOTATIONSOURCE_H

#include "sound/midi/midisource.h"

#include <QByteArray>
#include <QString>

// Notation (the compressed blob, compressed MusicXML, notation XML or
// MusicXML) played as MIDI: opening loads the document into a score of its
// own, which lives only while it opens, and turns the parts into the
// tracks of the source's MIDI file; from then on it is a MIDI source. It
// may be opened on a worker thread once the music font is loaded.
class TNotationSource : public TMidiSource
{
    Q_OBJECT

public:
    using TMidiSource::TMidiSource;

    // The number of bars of the score (not a time), the pickup not counted.
    int durationMs() const override { return barCount; }
    bool open(TTaskResult &result) override;
    // The MIDI file's answer, else the text of kinds 6 to 8 when not empty.
    bool textInfo(int item, QString &text) const override;
    // Writes the document as a compressed blob.
    bool encode(QIODevice *out, TTaskResult &result) override;

    // Texts of the information kinds 6 to 8 (InfoTitle to InfoCopyright).
    static constexpr int infoTextCount = 3;
    QString infoTexts[infoTextCount];
    int barCount = 0;
    // The document in its compressed form.
    QByteArray blob;
};

#endif // NOTATION_NOTATIONSOURCE_H
