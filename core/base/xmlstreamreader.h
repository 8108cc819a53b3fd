#ifndef CORE_BASE_XMLSTREAMREADER_H
#define CORE_BASE_XMLSTREAMREADER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

class QIODevice;

// A layer over QXmlStreamReader for hand-written pull parsers: it keeps the
// names of the open elements (the context) that every end element must
// match, reads range-checked integers with readable messages and keeps the
// first error with its line, column and element path.
class TXmlStreamReader
{
    Q_DECLARE_TR_FUNCTIONS(TXmlStreamReader)
    Q_DISABLE_COPY(TXmlStreamReader)

public:
    TXmlStreamReader() = default;
    explicit TXmlStreamReader(QIODevice *device);
    explicit TXmlStreamReader(const QByteArray &data);
    explicit TXmlStreamReader(const QString &text);

    // Reads to the first start element; the public identifier of a DTD that
    // names rootName is kept in publicId. False without a start element.
    bool readToRootElement(const QString &rootName, QString &publicId);
    // The next child of the current element; false at its end, at the end
    // of the input and once an error stands.
    bool readNextStartElement();
    void skipCurrentElement();
    // The text of the current element, which it then leaves; a child
    // element is an error.
    QString readElementText();
    int elementInt(int min, int max);
    int elementInt(int min, int max, const QString &label);
    // Empty when the attribute is absent.
    QString attributeText(const QString &name) const;
    // A missing or non-numeric value raises an error and gives min; a value
    // outside min..max raises an error and is given as it is.
    int intAttribute(const QString &name, int min, int max);
    int intAttribute(const QString &name, int min, int max, const QString &label);

    // Only the first error counts; always false.
    bool raiseError(const QString &message);
    bool hasError() const { return stream.hasError(); }
    // The message with line, column and context; empty without an error.
    QString errorText() const;
    QString contextText() const;
    QXmlStreamReader::TokenType trackToken();
    void popContext();

    QStringList context;
    QXmlStreamReader stream;
};

#endif // CORE_BASE_XMLSTREAMREADER_H
