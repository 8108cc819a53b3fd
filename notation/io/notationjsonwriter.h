#ifndef NOTATION_IO_NOTATIONJSONWRITER_H
#define NOTATION_IO_NOTATIONJSONWRITER_H

#include "notation/model/notationwriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QVector>

// The members of an element object that are not attributes.
namespace NotationJsonMember {
inline const QLatin1String name("$");
inline const QLatin1String children("zzz");
inline const QLatin1String characters("characters");
inline const QLatin1String cdata("CDATA");
} // namespace NotationJsonMember

// The JSON form of the notation writer: every element becomes an object
// whose "$" member is its name, whose other members are its attributes
// (booleans and integers as JSON values), whose "zzz" array lists its
// children and whose "characters" and "CDATA" members hold its text. A text
// element becomes a child holding "characters", as an XML reader meets it.
class TNotationJsonWriter : public INotationWriter
{
public:
    void writeStartDocument(const QString &, bool) override {}
    void writeStartElement(const QString &name) override;
    void writeEmptyElement(const QString &name) override;
    void writeAttribute(const QString &name, const QString &value) override;
    void writeEndEmptyElement() override;
    void writeEndElement(bool keepChildren) override;
    void writeEndDocument() override {}
    void writeTextElement(const QString &name, const QString &text) override;
    void writeCDATA(const QString &text) override;
    void writeCharacters(const QString &text) override;
    void writeBoolAttribute(const QString &name, bool value, bool defaultValue) override;
    void writeIntAttribute(const QString &name, int value, int defaultValue) override;
    void writeIntTextElement(const QString &name, int value, int defaultValue) override;

    // The top element once the document is complete; empty before.
    QJsonObject rootObject() const;

private:
    void setMember(const QString &name, const QJsonValue &value);

    QVector<QJsonObject> m_elements;
    QVector<QJsonArray> m_children;
};

#endif // NOTATION_IO_NOTATIONJSONWRITER_H
