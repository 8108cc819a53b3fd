#ifndef THEORY_CATALOGUES_SONGFORM_H
#define THEORY_CATALOGUES_SONGFORM_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// One recording of a song form, a MIDI file; copied as a value.
class TSongFormFile
{
public:
    int formNumber = 0;
    int timeSig = 0;
    QString midiName;
    QByteArray midiData;
};

// One form, standard or jazz, with its recordings.
class TSongForm
{
    Q_DECLARE_TR_FUNCTIONS(TSongForm)

public:
    static constexpr int AnyTimeSig = 0;

    // Copies a random recording of that time signature (AnyTimeSig: of
    // any) into out; out stays as it was when there is none.
    void randomFile(TSongFormFile &out, int timeSig) const;
    QString name() const { return nameOf(formNumber, jazz); }
    // Empty for a number outside the standard or jazz forms.
    static QString nameOf(int formNumber, bool jazz);

    QList<TSongFormFile> files;
    int formNumber = 0;
    bool jazz = false;
};

#endif // THEORY_CATALOGUES_SONGFORM_H
