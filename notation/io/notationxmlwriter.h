#ifndef NOTATION_IO_NOTATIONXMLWRITER_H
#define NOTATION_IO_NOTATIONXMLWRITER_H

#include "notation/model/notationwriter.h"

#include <QXmlStreamWriter>

class QIODevice;

// The XML form of the notation writer, on a device that the caller owns and
// has opened for writing.
class TNotationXmlWriter : public INotationWriter
{
public:
    explicit TNotationXmlWriter(QIODevice *device) : m_stream(device) {}

    void writeStartDocument(const QString &dtd, bool autoFormatting) override;
    void writeStartElement(const QString &name) override;
    void writeEmptyElement(const QString &name) override;
    void writeAttribute(const QString &name, const QString &value) override;
    // The empty element closed itself.
    void writeEndEmptyElement() override {}
    void writeEndElement(bool keepChildren) override;
    void writeEndDocument() override;
    void writeTextElement(const QString &name, const QString &text) override;
    void writeCDATA(const QString &text) override;
    void writeCharacters(const QString &text) override;
    void writeBoolAttribute(const QString &name, bool value, bool defaultValue) override;
    void writeIntAttribute(const QString &name, int value, int defaultValue) override;
    void writeIntTextElement(const QString &name, int value, int defaultValue) override;

    // The device refused data: the document is incomplete.
    bool hasError() const { return m_stream.hasError(); }

private:
    QXmlStreamWriter m_stream;
};

#endif // NOTATION_IO_NOTATIONXMLWRITER_H
