#ifndef THEORY_CATALOGUES_DRUMFILE_H
#define THEORY_CATALOGUES_DRUMFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// One drum groove recording: a MIDI file of a drum style featuring one
// drum part.
class TDrumFile
{
    Q_DECLARE_TR_FUNCTIONS(TDrumFile)

public:
    static constexpr int StyleCount = 14;
    static constexpr int PartCount = 10;

    // The General MIDI drum note of the file's part.
    int gmNote() const;
    QString partName() const;
    QString styleName() const { return styleNameOf(style); }
    // Empty outside the styles.
    static QString styleNameOf(int style);

    QString midiFile;
    int style = 0;
    int part = 0;
    QByteArray midiData;
};

#endif // THEORY_CATALOGUES_DRUMFILE_H
