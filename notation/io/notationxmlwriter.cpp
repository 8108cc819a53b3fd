#include "notation/io/notationxmlwriter.h"

void TNotationXmlWriter::writeStartDocument(const QString &dtd, bool autoFormatting)
{
    m_stream.setAutoFormatting(autoFormatting);
    m_stream.writeStartDocument();
    if (!dtd.isEmpty())
        m_stream.writeDTD(dtd);
}

void TNotationXmlWriter::writeStartElement(const QString &name) { m_stream.writeStartElement(name); }

void TNotationXmlWriter::writeEmptyElement(const QString &name) { m_stream.writeEmptyElement(name); }

void TNotationXmlWriter::writeAttribute(const QString &name, const QString &value)
{
    m_stream.writeAttribute(name, value);
}

void TNotationXmlWriter::writeEndElement(bool) { m_stream.writeEndElement(); }

void TNotationXmlWriter::writeEndDocument() { m_stream.writeEndDocument(); }

void TNotationXmlWriter::writeTextElement(const QString &name, const QString &text)
{
    m_stream.writeTextElement(name, text);
}

void TNotationXmlWriter::writeCDATA(const QString &text) { m_stream.writeCDATA(text); }

void TNotationXmlWriter::writeCharacters(const QString &text) { m_stream.writeCharacters(text); }

void TNotationXmlWriter::writeBoolAttribute(const QString &name, bool value, bool defaultValue)
{
    if (value != defaultValue)
        writeAttribute(name, value ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TNotationXmlWriter::writeIntAttribute(const QString &name, int value, int defaultValue)
{
    if (value != defaultValue)
        writeAttribute(name, QString::number(value));
}

void TNotationXmlWriter::writeIntTextElement(const QString &name, int value, int defaultValue)
{
    if (value != defaultValue)
        writeTextElement(name, QString::number(value));
}
