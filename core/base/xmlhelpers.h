#ifndef CORE_BASE_XMLHELPERS_H
#define CORE_BASE_XMLHELPERS_H

#include <QByteArray>
#include <QString>

class QIODevice;

// The local name of an XML document's root element, read to recognise the
// kind of a document before reading it.
QString xmlRootName(QIODevice *device, bool *ok);
QString xmlRootName(const QByteArray &data, bool *ok);
QString xmlFileRootName(const QString &fileName, bool *ok);

#endif // CORE_BASE_XMLHELPERS_H
