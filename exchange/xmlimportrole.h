#ifndef EXCHANGE_XMLIMPORTROLE_H
#define EXCHANGE_XMLIMPORTROLE_H

class TSqlQuery;
class TTaskResult;
class TXmlImport;
class TXmlImportKeys;
class TXmlRowWriter;

// What each role of an import shares: the importer that drives it (the
// file's version and root, progress and the teacher's questions) and the
// importer's query, result, keys and row writer.
class TXmlImportRole
{
public:
    TXmlImportRole(TXmlImport &importer, TSqlQuery &query, TTaskResult &result,
                   TXmlImportKeys &keys, TXmlRowWriter &rows)
        : m_importer(importer),
          m_query(query),
          m_result(result),
          m_keys(keys),
          m_rows(rows)
    {
    }

protected:
    TXmlImport &m_importer;
    TSqlQuery &m_query;
    TTaskResult &m_result;
    TXmlImportKeys &m_keys;
    TXmlRowWriter &m_rows;
};

#endif // EXCHANGE_XMLIMPORTROLE_H
