#ifndef THEORY_CATALOGUES_INSTRUMENTQUESTION_H
#define THEORY_CATALOGUES_INSTRUMENTQUESTION_H

#include <QString>
#include <QStringList>

// One question about instruments with its answer texts, which the
// instruments' knowledge entries point into by position.
class TInstrumentQuestion
{
public:
    QString text;
    QString untranslatedText;
    QStringList answers;
    QStringList untranslatedAnswers;
};

#endif // THEORY_CATALOGUES_INSTRUMENTQUESTION_H
