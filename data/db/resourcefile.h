#ifndef DATA_DB_RESOURCEFILE_H
#define DATA_DB_RESOURCEFILE_H

#include <QString>

// A resource bundle file (.rcc) registered with the toolkit's resource
// system for as long as the holder lives; its files appear under ":/" as
// stored in the bundle. The path may carry a search-path prefix such as
// "database:".
class TResourceFile
{
    Q_DISABLE_COPY(TResourceFile)

public:
    explicit TResourceFile(const QString &path);
    ~TResourceFile();

    bool isRegistered() const { return !m_fileName.isEmpty(); }
    // The registered path; empty when registering failed or after unregister.
    const QString &fileName() const { return m_fileName; }
    bool unregister();

private:
    QString m_fileName;
};

#endif // DATA_DB_RESOURCEFILE_H
