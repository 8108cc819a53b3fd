#ifndef SERVER_ANSWERWRITER_H
#define SERVER_ANSWERWRITER_H

#include "server/cloudanswer.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// An answer document written straight into its bytes as it grows, for
// answers of many rows: no tree of them is held. The bytes are those of
// the answer's document tree saved at the service's indentation, escapes
// included (a carriage return stays a reference, so it reads back), with
// the attributes in the order written. An element's attributes may still
// be added after its children, as counts are once the rows are read.
// Element and attribute names are the caller's, in UTF-8, and need no
// escape.
class TAnswerWriter
{
public:
    // The answer of the operation: its response element with the protocol
    // version is open. The limit bounds the bytes; see isFull.
    TAnswerWriter(const QString &operation, qint64 limit);

    // A child of the innermost open element.
    void startElement(const QByteArray &name);
    // An attribute of the innermost open element, also after its children.
    void writeAttribute(const QByteArray &name, const QString &value);
    // The text of the innermost open element, which holds no elements; an
    // empty text is none.
    void writeText(const QString &text);
    void endElement();

    // Whether the bytes written have passed the limit: the writer of rows
    // stops there.
    bool isFull() const { return m_bytes.size() > m_limit; }
    qint64 limit() const { return m_limit; }
    // Closes the open elements; the answer holds the document.
    TCloudAnswer finish();

private:
    struct OpenElement
    {
        QByteArray name;
        // Where the start tag's attributes end.
        int attributesEnd = 0;
        bool hasText = false;
        bool hasElements = false;
    };

public:
    // A point of the answer to come back to, with the elements open there.
    class Mark
    {
        friend class TAnswerWriter;
        int m_size = 0;
        QVector<OpenElement> m_open;
    };
    Mark mark() const;
    // Drops everything written after the mark, as if it had never been.
    void rewind(const Mark &mark);

private:

    // Ends the start tag before the element's first child.
    void closeStartTag(OpenElement &element);
    void writeIndentation();
    // The text in UTF-8 with the escapes of a saved tree.
    static void appendEscaped(QByteArray &bytes, const QString &text, bool inAttribute);

    QByteArray m_bytes;
    QVector<OpenElement> m_open;
    qint64 m_limit;
};

#endif // SERVER_ANSWERWRITER_H
