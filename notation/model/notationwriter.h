#ifndef NOTATION_MODEL_NOTATIONWRITER_H
#define NOTATION_MODEL_NOTATIONWRITER_H

#include <QString>

// What every notation class writes its own element through. Defaulted
// attributes are written only when the value differs from the default,
// booleans as "yes" or "no".
class INotationWriter
{
public:
    virtual ~INotationWriter() = default;

    virtual void writeStartDocument(const QString &dtd, bool autoFormatting) = 0;
    // An element that may have children or text.
    virtual void writeStartElement(const QString &name) = 0;
    // An element with attributes only.
    virtual void writeEmptyElement(const QString &name) = 0;
    virtual void writeAttribute(const QString &name, const QString &value) = 0;
    virtual void writeEndEmptyElement() = 0;
    virtual void writeEndElement(bool keepChildren) = 0;
    virtual void writeEndDocument() = 0;
    virtual void writeTextElement(const QString &name, const QString &text) = 0;
    virtual void writeCDATA(const QString &text) = 0;
    virtual void writeCharacters(const QString &text) = 0;
    virtual void writeBoolAttribute(const QString &name, bool value, bool defaultValue) = 0;
    virtual void writeIntAttribute(const QString &name, int value, int defaultValue) = 0;
    virtual void writeIntTextElement(const QString &name, int value, int defaultValue) = 0;
};

#endif // NOTATION_MODEL_NOTATIONWRITER_H
