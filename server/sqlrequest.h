#ifndef SERVER_SQLREQUEST_H
#define SERVER_SQLREQUEST_H

#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariant>

class QSqlQuery;
class TTaskResult;

// One statement of a request as its "sql" element carries it: the text of
// "query" and the "bind" children, each named ":NAME" or, by position,
// ":0", ":1" ... Values are read with the protocol's codec; a bind of an
// unknown type or with a value that is not one of its type is refused.
class TSqlRequest
{
public:
    static constexpr int bindLimit = 10000;
    static constexpr int statementLimit = 5000;

    struct Bind
    {
        QString name;
        QVariant value;
    };

    // Reads the element; false with code 6 in the result when it is not a
    // statement the service can run.
    bool read(TTaskResult &result, const QDomElement &element);
    // Prepares the statement and binds the values; false with the engine's
    // text (code 19) in the result.
    bool prepare(TTaskResult &result, QSqlQuery &statement) const;

    // The number of "bind" elements among the element's children.
    static int bindCount(const QDomElement &element);

    QString query;
    QList<Bind> binds;

private:
    static bool readBind(TTaskResult &result, const QDomElement &element, Bind &bind);
};

#endif // SERVER_SQLREQUEST_H
