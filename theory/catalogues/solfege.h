#ifndef THEORY_CATALOGUES_SOLFEGE_H
#define THEORY_CATALOGUES_SOLFEGE_H

#include <QByteArray>
#include <QString>

class QSqlRecord;

// One syllable of the solfege catalogue: its number, its text, the scale
// degree it names and the picture of its hand sign.
class TSolfege
{
public:
    // The syllable in a C_SOLFEGE row; NULL gives 0, an empty text or no
    // picture.
    static TSolfege fromRecord(const QSqlRecord &record);

    int number = 0;
    QString name;
    int scaleDegree = 1;
    QByteArray picture;
};

#endif // THEORY_CATALOGUES_SOLFEGE_H
