#ifndef DATA_DB_FBSERVICEANSWER_H
#define DATA_DB_FBSERVICEANSWER_H

#include <QByteArray>
#include <QString>

// One answer of the engine's service manager to a query, as a server sends
// it: the text of a report line or of a streamed backup, whether more of it
// follows (truncated) or none is ready yet, and how many bytes of a
// restore's input the service asks for. An answer that runs past its
// buffer or holds an item that was not asked for is thrown as TFbError.
class TFbServiceAnswer
{
public:
    TFbServiceAnswer(const QString &operation, const char *buffer, int size);

    QByteArray text;
    bool hasText = false;
    bool truncated = false;
    bool notReady = false;
    qint64 inputWanted = 0;
};

#endif // DATA_DB_FBSERVICEANSWER_H
