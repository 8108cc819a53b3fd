#ifndef TESTS_SUPPORT_LABELLEDTRACK_H
#define TESTS_SUPPORT_LABELLEDTRACK_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// One held note of a labelled track, times in seconds.
struct LabelledNote
{
    double onset = 0.0;
    double offset = 0.0;
    int midi = 0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoPhase = 0.0;

    // The exact pitch (fractional MIDI) at a time inside the note.
    double pitchAt(double seconds) const;
};

// A WAV file made by tools/makelabelledaudio with its labels: the notes or
// claps it holds, in mono float samples.
class LabelledTrack
{
public:
    // The build's folder of labelled audio.
    static QString folder();
    // The names of its tracks whose names start with the prefix, sorted.
    static QStringList names(const QString &prefix = QString());
    // Reads <name>.wav and <name>.labels of the folder; empty on success,
    // else the error text.
    QString load(const QString &name);
    // Reads the label text; false for a line it does not know.
    bool parseLabels(const QByteArray &text);

    QString name;
    QString kind;
    int rate = 0;
    QVector<float> samples;
    QVector<LabelledNote> notes;
    QVector<double> claps;
    // The peak level of each clap, full scale 1.
    QVector<double> clapLevels;
};

// The samples of any WAV file in mono (the channels' mean) and its rate;
// empty on success, else the error text.
QString readWavMono(const QString &path, QVector<float> &samples, int &rate);

#endif // TESTS_SUPPORT_LABELLEDTRACK_H
