#ifndef THEORY_CATALOGUES_INSTRUMENTDATA_H
#define THEORY_CATALOGUES_INSTRUMENTDATA_H

#include "core/base/inttextlist.h"
#include "theory/catalogues/instrument.h"
#include "theory/catalogues/instrumentgroup.h"
#include "theory/catalogues/instrumentlist.h"
#include "theory/catalogues/instrumentquestion.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>

class TSqlQuery;
class TTaskResult;

// The instrument catalogue: instruments with their key ranges, the
// instrument groups and the instrument questions, read from the database
// by the start-up data load and never written back.
class TInstrumentData
{
    Q_DECLARE_TR_FUNCTIONS(TInstrumentData)
    Q_DISABLE_COPY(TInstrumentData)

public:
    TInstrumentData();
    ~TInstrumentData();

    // Empties and refills the catalogue; false with the error when a
    // statement fails, keeping what was read until then.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    void retranslate();

    // Never null: a number without a range gives defaultKeyRange.
    const TInstrumentKeyRange *keyRange(int number) const;
    bool instrumentForMidi(int channel, int program, int &instrument, int &keyRange) const;
    bool instrumentForName(const QString &name, int &instrument, int &keyRange, int &channel,
                           int &program) const;
    void instrumentsByNumbers(TInstrumentList &out, const QList<int> &numbers) const;
    TIntTextList keyRangeChoices(bool withNone) const;
    TIntTextList unpitchedChoices() const;

    TInstrumentKeyRange defaultKeyRange;
    QHash<int, TInstrumentKeyRange *> keyRangesByNumber;
    int rowCount = 0;
    TInstrumentList instruments;
    QList<TInstrumentGroup *> groups;
    QList<TInstrumentQuestion *> questions;

private:
    void clear();
    // Questions are numbered 1..9; rows of other numbers, and answer and
    // knowledge rows of a question that has no row, are skipped and logged.
    bool readQuestions(TTaskResult &result, TSqlQuery &query, QSet<int> &loaded);
    bool readAnswers(TTaskResult &result, TSqlQuery &query, const QSet<int> &loaded);
    bool readGroups(TTaskResult &result, TSqlQuery &query);
    bool readInstruments(TTaskResult &result, TSqlQuery &query);
    bool readKeyRanges(TTaskResult &result, TSqlQuery &query);
    bool readKnowledge(TTaskResult &result, TSqlQuery &query, const QSet<int> &loaded);
};

// The process-wide catalogue; empty until the start-up data load fills it.
TInstrumentData &instrumentData();

#endif // THEORY_CATALOGUES_INSTRUMENTDATA_H
