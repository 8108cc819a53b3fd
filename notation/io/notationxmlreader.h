#ifndef NOTATION_IO_NOTATIONXMLREADER_H
#define NOTATION_IO_NOTATIONXMLREADER_H

#include "notation/model/notationreader.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

// The XML form of the notation reader, on a device that the caller owns and
// has opened for reading. A document that stops being well formed ends the
// walk early: no further child is found, and streamError tells why.
class TNotationXmlReader : public INotationReader, private QXmlStreamReader
{
    Q_DECLARE_TR_FUNCTIONS(TNotationXmlReader)

public:
    explicit TNotationXmlReader(QIODevice *device) : QXmlStreamReader(device) {}

    int attributeCount() override;
    void attribute(int index, QString &name, QString &value) override;
    QString readEndElement(const QString &name) override;
    QString readCDATA() override;
    QString readCharacters() override;
    bool readNextStartElement(QString &name) override;
    QString readTopElement(const QString &name) override;
    void skipCurrentElement() override;

    // The stream's error with its line and column (a truncated or damaged
    // document ends the walk early); empty when the document read cleanly.
    QString streamError() const;

private:
    // The next token that is not whitespace only.
    TokenType readNextSignificant();
    QString currentName() const;
};

#endif // NOTATION_IO_NOTATIONXMLREADER_H
