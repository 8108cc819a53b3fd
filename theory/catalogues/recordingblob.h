#ifndef THEORY_CATALOGUES_RECORDINGBLOB_H
#define THEORY_CATALOGUES_RECORDINGBLOB_H

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// One stored recording that a lesson page names by its source and its file
// name or code, read straight from its recording table when it is played.
// The name is bound as a value, never pasted into the statement, so any
// name (one with a quote too) finds its row or none.
class TRecordingBlob
{
public:
    enum Source {
        rsNone,
        // Notation: MusicXML in its written key, with the piano flag.
        rsCadence,
        rsDrumming,
        // Named without the ".mid" the table keeps.
        rsForm,
        rsJazzProgression,
        // A code whose fourth character is the modulation number and whose
        // next three are the file number ("mod2015": modulation 2, file 15).
        rsModulation,
        rsRhythmStyle
    };

    // The source a page's type names, compared exactly: "cadence",
    // "drumming", "form", "jazchopro", "modulation", "rhythmstyle"; rsNone
    // for any other.
    static Source sourceOf(const QString &type);

    // Reads the recording's bytes (a standard MIDI file, or MusicXML for a
    // cadence, with isPiano from its row). False when the source is none,
    // a modulation code is not two numbers, no row matches, or the
    // statement fails (the error then in result).
    static bool read(const QSqlDatabase &database, Source source, const QString &name,
                     QByteArray &data, bool &isPiano, TTaskResult &result);
};

#endif // THEORY_CATALOGUES_RECORDINGBLOB_H
