/*
 * Builds a JSON tree from calls shaped like those of an XML stream writer. Each open element is an
 * object and a separate child array on two parallel stacks; ending it joins the two and appends
 * the result to the parent's array. The top element stays on its stack for rootObject.
 */
#include "notation/io/notationjsonwriter.h"

void TNotationJsonWriter::writeStartElement(const QString &name)
{
    QJsonObject element;
    element.insert(NotationJsonMember::name, name);
    m_elements.append(element);
    m_children.append(QJsonArray());
}

// Opened like any other element so that attributes can still follow.
void TNotationJsonWriter::writeEmptyElement(const QString &name) { writeStartElement(name); }

void TNotationJsonWriter::setMember(const QString &name, const QJsonValue &value)
{
    // QJsonObject is a value: once copied into its parent's array, an element no longer receives
    // members set here.
    if (!m_elements.isEmpty())
        m_elements.last().insert(name, value);
}

void TNotationJsonWriter::writeAttribute(const QString &name, const QString &value)
{
    setMember(name, value);
}

void TNotationJsonWriter::writeEndEmptyElement() { writeEndElement(false); }

void TNotationJsonWriter::writeEndElement(bool keepChildren)
{
    if (m_children.isEmpty())
        return;
    if (m_elements.size() == 1) {
        // The top element keeps its place for rootObject.
        m_elements.first().insert(NotationJsonMember::children, m_children.first());
        m_children.clear();
        return;
    }
    QJsonObject element = m_elements.takeLast();
    const QJsonArray children = m_children.takeLast();
    // An empty array is written only on request; the top element above gets its array in any case.
    if (keepChildren || !children.isEmpty())
        element.insert(NotationJsonMember::children, children);
    m_children.last().append(element);
}

void TNotationJsonWriter::writeTextElement(const QString &name, const QString &text)
{
    if (m_children.isEmpty())
        return;
    QJsonObject element;
    element.insert(NotationJsonMember::name, name);
    element.insert(NotationJsonMember::characters, text);
    m_children.last().append(element);
}

void TNotationJsonWriter::writeCDATA(const QString &text)
{
    setMember(NotationJsonMember::cdata, text);
}

void TNotationJsonWriter::writeCharacters(const QString &text)
{
    setMember(NotationJsonMember::characters, text);
}

void TNotationJsonWriter::writeBoolAttribute(const QString &name, bool value, bool defaultValue)
{
    if (value != defaultValue)
        setMember(name, value);
}

void TNotationJsonWriter::writeIntAttribute(const QString &name, int value, int defaultValue)
{
    if (value != defaultValue)
        setMember(name, value);
}

void TNotationJsonWriter::writeIntTextElement(const QString &name, int value, int defaultValue)
{
    // Stored as a string because the reader takes text with toString, which yields nothing for a
    // JSON number.
    if (value != defaultValue)
        writeTextElement(name, QString::number(value));
}

QJsonObject TNotationJsonWriter::rootObject() const
{
    // Holds the children only after the top element has been ended.
    return m_elements.isEmpty() ? QJsonObject() : m_elements.first();
}
