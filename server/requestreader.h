#ifndef SERVER_REQUESTREADER_H
#define SERVER_REQUESTREADER_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>

class QXmlStreamReader;

// The service's reader of the XML it is sent. The tree is built one token
// at a time, never by recursion, so a deep document costs no stack; a
// document nested deeper than depthLimit, one with a document type
// declaration (which can define entities that expand without end), in
// whatever encoding, and one that is not well-formed are refused. Comments,
// processing instructions and white space between elements are left out,
// as the service reads none of them. An element of more than
// attributeLimit attributes is refused by a scan of the text before the
// stream reader sees it, since the reader checks each attribute's name
// against all the element's others before it hands the element over.
class TRequestReader
{
public:
    // The protocol's documents nest a few levels deep.
    static constexpr int depthLimit = 64;
    // Their elements carry at most about ten attributes.
    static constexpr int attributeLimit = 256;

    TRequestReader() = delete;

    // False, leaving document empty, for a refused document.
    static bool read(QDomDocument &document, const QByteArray &bytes);
    static bool read(QDomDocument &document, const QString &text);

private:
    static bool read(QDomDocument &document, QXmlStreamReader &reader);
};

#endif // SERVER_REQUESTREADER_H
