#ifndef CLOUD_HTTPIBASECODEC_H
#define CLOUD_HTTPIBASECODEC_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVariant>

class QSqlQuery;
class TTaskResult;

// The text form of the values and result sets that cross the cloud
// protocol. A value travels as one element: int, longlong, double, date and
// datetime in the attribute "v", string and bytes (hexadecimal) as the
// element's text, and a null value as the attribute null="true" alone.
namespace THttpIBase {

// The protocol's name of a value type, empty for a type it cannot carry.
QString typeName(QVariant::Type type);
// The value type of a protocol name (exact case), Invalid for an unknown one.
QVariant::Type typeFromName(const QString &name);

// The text of the value converted to type, as writeValue writes it, and
// whether it travels in "v" (else it is the element's text, none when
// empty); doubles as there. False for a type without a protocol name.
bool formatValue(QVariant::Type type, const QVariant &value, int precision, QString &text,
                 bool &inAttribute);
// Writes the value, converted to type, into element; doubles get precision
// decimals, or at a precision of 0 the fewest that read back as the same
// number. False, writing nothing, for a type without a protocol name.
bool writeValue(QDomDocument &document, QDomElement &element, QVariant::Type type,
                const QVariant &value, int precision);
// Reads the element's value as type from "v", or from the text when "v" is
// absent or empty. A text that does not convert leaves value as it was.
// For a type without a protocol name value becomes the text and the result
// is false. The null marker is the caller's to test.
bool readValue(const QDomElement &element, QVariant::Type type, QVariant &value);

// The attribute as a decimal integer; the default when absent or not one.
int readIntAttribute(const QDomElement &element, const QString &name, int defaultValue);
// The attribute as a boolean; the default when absent or empty.
bool readBoolAttribute(const QDomElement &element, const QString &name, bool defaultValue);

// True when the statement, blanks aside, begins with "select" in any case.
bool isSelectStatement(const QString &sql);

// Writes an executed, unread query into parent as a result set: "fields",
// then one "record" per row, and the counts "fieldcount" and "recordcount"
// on parent. On failure what was written stays in parent.
bool writeQueryResult(TTaskResult &result, QSqlQuery &query, QDomElement &parent);

} // namespace THttpIBase

#endif // CLOUD_HTTPIBASECODEC_H
