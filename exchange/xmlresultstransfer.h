#ifndef EXCHANGE_XMLRESULTSTRANSFER_H
#define EXCHANGE_XMLRESULTSTRANSFER_H

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class TSqlQuery;
class TTaskResult;
class TXmlImportKeys;

// Copies the results of a release 3.5 database after its transfer document
// was imported: the keys of that import translate the old rows. It writes
// in the importer's transaction; its steps throw EXmlError.
class TXmlResultsTransfer
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    using TProgress = std::function<void(const QString &)>;

    // The query, result and keys are the importer's; progress shows a step.
    TXmlResultsTransfer(TSqlQuery &query, TTaskResult &result, TXmlImportKeys &keys,
                        TProgress progress);

    void TransferTestResults35(const QSqlDatabase &oldDatabase);
    void TransferPracticeResults35(const QSqlDatabase &oldDatabase);

private:
    TSqlQuery &m_query;
    TTaskResult &m_result;
    TXmlImportKeys &m_keys;
    TProgress m_progress;
};

#endif // EXCHANGE_XMLRESULTSTRANSFER_H
