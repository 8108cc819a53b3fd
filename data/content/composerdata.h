#ifndef DATA_CONTENT_COMPOSERDATA_H
#define DATA_CONTENT_COMPOSERDATA_H

#include "core/base/inttextlist.h"
#include "data/content/composeritem.h"
#include "data/db/datarecordlist.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The composers of the content library, sorted by name.
class TComposerData : public TDataRecordList<TComposerItem>
{
    Q_DECLARE_TR_FUNCTIONS(TComposerData)

public:
    TComposerData() = default;

    void clear() override;

    bool load(TTaskResult &result, const QSqlDatabase &database);
    // The select load runs, for a connection to read it ahead with others.
    static QString loadStatement();
    void retranslate();
    // By last or first name, the other name next; equal names put the
    // higher number first.
    void sort(bool byLastName);
    using TDataRecordList<TComposerItem>::sort;
    TComposerItem *findComposer(int number) const;
    // Empty for 0 and for an unknown number.
    QString composerName(int number, bool lastFirst) const;
    TIntTextList composerChoices(bool lastFirst, bool withNotApplicable) const;
    static int newComposerNumber(TTaskResult &result, const QSqlDatabase &database);
    // Writes the changes from the last composer to the first. A deleted
    // composer leaves the catalogue when its deletion stands: at once
    // outside a transaction guard, at the guard's commit inside one.
    bool save(TTaskResult &result, TSqlQuery &query);

protected:
    void transactionEnded(bool committed) override;

private:
    QList<TComposerItem *> m_deletedAwaitingCommit;
};

// The process-wide catalogue; empty until the start-up data load reads it.
TComposerData &composers();

#endif // DATA_CONTENT_COMPOSERDATA_H
