#ifndef THEORY_CATALOGUES_TERM_H
#define THEORY_CATALOGUES_TERM_H

#include "data/db/datarecord.h"
#include "theory/catalogues/ratedanswers.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>

// A term question (a tempo, dynamics or style word, in the language it
// comes from) with eight rated meanings. The term itself is never
// translated; the answers of built-in terms are.
class TTerm : public TDataRecord, public TRatedAnswers
{
    Q_DECLARE_TR_FUNCTIONS(TTerm)

public:
    // The German interface leaves out the terms that come from German.
    static constexpr int GermanLanguage = 7;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // The first failed rule as a message; empty when the term is valid.
    QString check() const;

    static int questionLength(const QSqlDatabase &database);
    static int answerLength(const QSqlDatabase &database);
    static QStringList categoryNames();
    static int excludedQuestionLanguage();

    QString question;
    int number = 0;
    int category = 0;
    int questionLanguage = 0;
    bool editable = false;
};

#endif // THEORY_CATALOGUES_TERM_H
