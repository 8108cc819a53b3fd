#ifndef EXCHANGE_XMLIMPORT_H
#define EXCHANGE_XMLIMPORT_H

#include <QDomDocument>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

// Reads an exchange file of this or another installation into the
// database. One importer serves one import; its steps throw EXmlError.
class TXmlImport : public QObject
{
    Q_OBJECT

public:
    TXmlImport(const QSqlDatabase &database, QObject *parent);

    // The version of the connected database; 0 or less when unreadable.
    int connectedVersion() const { return m_connectedVersion; }

    // Fills the document from a file in the scrambled form every export
    // writes, in either letter case and broken into lines or not, or from
    // plain XML.
    void LoadFile(const QString &fileName);
    const QDomDocument &document() const { return m_document; }

private:
    QDomDocument m_document;
    int m_connectedVersion;
};

#endif // EXCHANGE_XMLIMPORT_H
