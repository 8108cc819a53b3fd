#ifndef THEORY_CATALOGUES_SCALE_H
#define THEORY_CATALOGUES_SCALE_H

#include "data/db/datarecord.h"
#include "theory/key.h"
#include "theory/keysignature.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"
#include "theory/tonality.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// A scale of the catalogue: one C_SCALE row. The name and description of a
// built-in scale are held as stored and as shown in the user's language.
class TScale : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TScale)

public:
    enum NameKind { ShownName = 0, StoredName = 1, UserName = 2 };
    enum Direction { Ascending = 0, Descending = 1, UpAndDown = 2 };

    // The melodic minor: it goes up by its stored notes and comes down by
    // those of the natural minor.
    static constexpr int MelodicMinorNumber = 3;

    TScale();

    // The first broken rule as a message, empty when the scale may be saved.
    QString check(const QSqlDatabase &database) const;
    static int nameMaxLength(const QSqlDatabase &database);
    static int descriptionMaxLength(const QSqlDatabase &database);

    QString nameOfKind(int kind) const;
    void setNameOfKind(int kind, const QString &text);
    // The school's name when it has given one, else the shown name.
    QString displayName() const;
    // Replaces out with the scale's notes played in the direction (a
    // Direction; other values play it ascending), each a quarter note. The
    // melodic minor goes up and down in every direction but ascending.
    void noteList(QList<TMidiPlayNote> &out, int direction) const;
    // The degree that holds "do" in movable solfege.
    TScaDeg solfegeDegree() const;
    // The scale is written under the signature of a key that holds all its
    // notes: its own major or minor key, else that of the scale it is a
    // mode of (a major, harmonic or melodic minor scale; a minor key's
    // signature is its relative major's). False for a scale that no such
    // key holds (blues, whole-tone, chromatic...): it is written without a
    // signature, with accidentals.
    bool hasOwnSignature() const;
    // Replaces out as noteList does and moves the notes so that the first
    // is start: with freeSpelling on the spelling of start's pitch that
    // reads most easily (easiestStartSpelling), and on another one where a
    // scale with a signature of its own finds none on the first. The answer
    // is the signature of the key the notes are spelt in; for a scale
    // without one of its own the major key on the first note, C major's
    // when no key of up to seven sharps or flats serves.
    TKeySignature placeAt(QList<TMidiPlayNote> &out, int direction, const TPitch &start,
                          bool freeSpelling) const;
    // The signature to show the placed scale under: the placed one, or none
    // for a scale without a signature of its own.
    TKeySignature shownSignature(const TKeySignature &placed) const;
    // The key of the scale's tonality on its first note, from which movable
    // solfege counts the solfege degree: for a scale of a major tonality
    // the major key on that note, whatever signature the scale is written
    // under; C major when no key of up to seven sharps or flats has it.
    TKey solfegeKeyOn(TNoteName first) const;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    QString name;
    QString untranslatedName;
    QString userName;
    int SCALE_NUM = 0;
    QString NOTES_MP;
    QString description;
    QString untranslatedDescription;
    bool EDITABLE = true;
    bool ENHARMONIC_NOTE_ENTRY = false;
    int SOLFEGE_BASE_DEGREE = 1;
    int TONALITY = TTonalityClass::tonMajor;
};

#endif // THEORY_CATALOGUES_SCALE_H
