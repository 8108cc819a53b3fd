#ifndef THEORY_CATALOGUES_CHORDVOICING_H
#define THEORY_CATALOGUES_CHORDVOICING_H

#include <QSqlDatabase>
#include <QString>

// One way of playing a chord: a lower and an upper part as music strings,
// the upper part continuing from where the lower part left off. Its chord
// supplies the chord number when saving.
class TChordVoicing
{
public:
    static int nameLength(const QSqlDatabase &database);

    // The name as shown: a built-in voicing's in the program's language, a
    // school's own as written. VOICING_NAME stays the stored text.
    QString shownName() const;

    int VOICING_NUM = 0;
    QString VOICING_NAME;
    QString NOTES_MP_T;
    QString NOTES_MP_B;
    bool EDITABLE = true;
    bool ENABLED = true;
};

#endif // THEORY_CATALOGUES_CHORDVOICING_H
