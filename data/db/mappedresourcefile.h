#ifndef DATA_DB_MAPPEDRESOURCEFILE_H
#define DATA_DB_MAPPEDRESOURCEFILE_H

#include <QFile>
#include <QString>

// A resource bundle file mapped into memory and registered in place, so its
// bytes are never copied; the lesson packs and the instruments pack use it.
class TMappedResourceFile
{
    Q_DISABLE_COPY(TMappedResourceFile)

public:
    TMappedResourceFile() = default;
    explicit TMappedResourceFile(const QString &path);
    ~TMappedResourceFile();

    // When a file is registered already, registers nothing and answers
    // whether it is the same path: unregister first to change the file.
    bool registerFile(const QString &path);
    // Stays registered when unregistering or unmapping fails.
    bool unregister();

    bool isRegistered() const { return m_registered; }
    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
    uchar *m_mappedData = nullptr;
    bool m_registered = false;
    QFile m_file;
};

#endif // DATA_DB_MAPPEDRESOURCEFILE_H
