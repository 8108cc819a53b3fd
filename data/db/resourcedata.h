#ifndef DATA_DB_RESOURCEDATA_H
#define DATA_DB_RESOURCEDATA_H

#include <QtGlobal>

class QByteArray;

// A resource image held in memory by the caller (a downloaded content
// update), registered for as long as the holder lives. The bytes must stay
// alive and unchanged while registered.
class TResourceData
{
    Q_DISABLE_COPY(TResourceData)

public:
    explicit TResourceData(QByteArray *data);
    ~TResourceData();

    bool unregister();

    QByteArray *data = nullptr;
    bool registered = false;
};

#endif // DATA_DB_RESOURCEDATA_H
