#ifndef THEORY_CATALOGUES_CONCEPT_H
#define THEORY_CATALOGUES_CONCEPT_H

#include "data/db/datarecord.h"
#include "theory/catalogues/ratedanswers.h"

#include <QCoreApplication>
#include <QSqlDatabase>

// A question on a music theory idea with eight rated answers; built-in
// concepts show both question and answers in the interface language.
class TConcept : public TDataRecord, public TRatedAnswers
{
    Q_DECLARE_TR_FUNCTIONS(TConcept)

public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // The first failed rule as a message; empty when the concept is valid.
    QString check() const;

    static int questionLength(const QSqlDatabase &database);
    static int answerLength(const QSqlDatabase &database);

    QString question;
    QString untranslatedQuestion;
    int number = 0;
    int questionLanguage = 0;
    bool editable = false;
};

#endif // THEORY_CATALOGUES_CONCEPT_H
