/*
 * Turns typed values into the text of the protocol's XML and back. When writing, writeQueryResult
 * describes a query's columns under "fields", then hands each value that is not null to
 * writeValue, which lets formatValue choose the text and its place: the attribute "v" for numbers
 * and dates, the element's content for strings and bytes. readValue reverses this for one element,
 * given its type. The functions keep no state between calls, and both directions rest on the same
 * type names and date formats.
 */
#include "cloud/httpibasecodec.h"

#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

namespace THttpIBase {

namespace {

const QString valueAttribute = QStringLiteral("v");
const QString nullAttribute = QStringLiteral("null");
const QString trueText = QStringLiteral("true");
const QString dateFormat = QStringLiteral("yyyyMMdd");
const QString dateTimeFormat = QStringLiteral("yyyyMMdd hhmmsszzz");

struct TypeNamePair
{
    QVariant::Type type;
    const char *name;
};

// Searched in both directions, so types and names must stay unique. A type added here also needs
// its case in formatValue and readValue; without the first, writeQueryResult would announce the
// column and then fail at its first value that is not null.
const TypeNamePair typeNames[] = {
    {QVariant::Int, "int"},         {QVariant::LongLong, "longlong"},
    {QVariant::Double, "double"},   {QVariant::String, "string"},
    {QVariant::ByteArray, "bytes"}, {QVariant::Date, "date"},
    {QVariant::DateTime, "datetime"},
};

QString translate(const char *text)
{
    return QCoreApplication::translate("THttpIBase", text);
}

// The text of "v", or the element's text when "v" is absent or empty.
QString valueText(const QDomElement &element)
{
    const QString attribute = element.attribute(valueAttribute);
    return attribute.isEmpty() ? element.text() : attribute;
}

// The service writes dates and times at their full width; those are read
// digit by digit, since the general format parser costs several
// microseconds a value and a long answer holds thousands. Any other text
// goes to that parser, which decides as before.
constexpr int codecDateLength = 8;               // yyyyMMdd
constexpr int codecDateTimeLength = 18;          // yyyyMMdd hhmmsszzz

// The number written by the count digits at position, or -1.
int codecDigits(const QString &text, int position, int count)
{
    // There is no bounds check, so the caller must have tested the length. In "20240315", position
    // 4 and count 2 give 0, then 0 * 10 + 3 = 3.
    int number = 0;
    for (int i = position; i < position + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

// A full-width date; false when the text is not one.
bool codecFullWidthDate(const QString &text, QDate &date)
{
    if (text.size() < codecDateLength)
        return false;
    const int year = codecDigits(text, 0, 4);
    const int month = codecDigits(text, 4, 2);
    const int day = codecDigits(text, 6, 2);
    if (year < 0 || month < 0 || day < 0)
        return false;
    // True means eight digits, not a real day: "20240230" gives true with an invalid date, so the
    // general parser is not tried for it.
    date = QDate(year, month, day);
    return true;
}

QDate codecReadDate(const QString &text, const QString &format)
{
    QDate date;
    if (text.size() == codecDateLength && codecFullWidthDate(text, date))
        return date;
    return QDate::fromString(text, format);
}

QDateTime codecReadDateTime(const QString &text, const QString &format)
{
    QDate date;
    // The length is tested first, which keeps at() and the digit reads below inside the text. In
    // "20240315 143005250" they find 14, 30, 05 and 250.
    if (text.size() == codecDateTimeLength && text.at(codecDateLength) == QLatin1Char(' ')
        && codecFullWidthDate(text, date)) {
        const int hour = codecDigits(text, 9, 2);
        const int minute = codecDigits(text, 11, 2);
        const int second = codecDigits(text, 13, 2);
        const int millisecond = codecDigits(text, 15, 3);
        if (hour >= 0 && minute >= 0 && second >= 0 && millisecond >= 0) {
            const QTime time(hour, minute, second, millisecond);
            // QDateTime replaces an invalid time beside a valid date with midnight, so an hour of
            // 25 has to be stopped here to come out as invalid.
            if (!date.isValid() || !time.isValid())
                return QDateTime();
            return QDateTime(date, time);
        }
    }
    return QDateTime::fromString(text, format);
}

} // namespace

// Empty for a type outside the table, which writeQueryResult takes as the sign to give up.
QString typeName(QVariant::Type type)
{
    for (const TypeNamePair &pair : typeNames) {
        if (pair.type == type)
            return QLatin1String(pair.name);
    }
    return QString();
}

QVariant::Type typeFromName(const QString &name)
{
    for (const TypeNamePair &pair : typeNames) {
        if (name == QLatin1String(pair.name))
            return pair.type;
    }
    return QVariant::Invalid;
}

// Nulls must be sorted out before the call, since a null integer would be written as "0". For an
// unsupported type the result is false and text stays as it was.
bool formatValue(QVariant::Type type, const QVariant &value, int precision, QString &text,
               bool &inAttribute)
{
    inAttribute = true;
    switch (type) {
    case QVariant::Int:
        text = QString::number(value.toInt());
        return true;
    case QVariant::LongLong:
        text = QString::number(value.toLongLong());
        return true;
    case QVariant::Double: {
        // A precision of 0 is what the Firebird driver reports for floating
        // point columns: they keep every decimal they have.
        const int decimals = precision > 0 ? precision : int(QLocale::FloatingPointShortest);
        // With a precision of 2, 1.5 becomes "1.50"; with 0 it becomes "1.5".
        text = QString::number(value.toDouble(), 'f', decimals);
        return true;
    }
    case QVariant::Date:
        text = value.toDate().toString(dateFormat);
        return true;
    case QVariant::DateTime:
        text = value.toDateTime().toString(dateTimeFormat);
        return true;
    case QVariant::String:
        inAttribute = false;
        text = value.toString();
        return true;
    case QVariant::ByteArray:
        inAttribute = false;
        // Two hexadecimal digits a byte, so the bytes 10 and 255 become "0aff".
        text = QString::fromLatin1(value.toByteArray().toHex());
        return true;
    default:
        return false;
    }
}

// On false the element is unchanged. An empty string adds neither attribute nor text, and
// readValue turns such a bare element back into an empty string.
bool writeValue(QDomDocument &document, QDomElement &element, QVariant::Type type,
                const QVariant &value, int precision)
{
    QString text;
    bool inAttribute = false;
    if (!formatValue(type, value, precision, text, inAttribute))
        return false;
    if (inAttribute)
        element.setAttribute(valueAttribute, text);
    else if (!text.isEmpty())
        element.appendChild(document.createTextNode(text));
    return true;
}

// True means that the type is known, not that the text could be converted: "12x" as an integer
// leaves value as the caller passed it. The "null" attribute is not looked at, so the caller must
// test it first, or a null string would read as an empty one.
bool readValue(const QDomElement &element, QVariant::Type type, QVariant &value)
{
    const QString text = valueText(element);
    bool converted = false;
    switch (type) {
    case QVariant::Int: {
        const int number = text.toInt(&converted, 10);
        if (converted)
            value = number;
        return true;
    }
    case QVariant::LongLong: {
        const qlonglong number = text.toLongLong(&converted, 10);
        if (converted)
            value = number;
        return true;
    }
    case QVariant::Double: {
        const double number = text.toDouble(&converted);
        if (converted)
            value = number;
        return true;
    }
    case QVariant::Date: {
        const QDate date = codecReadDate(text, dateFormat);
        if (date.isValid())
            value = date;
        return true;
    }
    case QVariant::DateTime: {
        const QDateTime dateTime = codecReadDateTime(text, dateTimeFormat);
        if (dateTime.isValid())
            value = dateTime;
        return true;
    }
    case QVariant::String:
        // An empty text is an empty string, never a null one.
        value = text.isNull() ? QString(QLatin1String("")) : text;
        return true;
    case QVariant::ByteArray:
        value = QByteArray::fromHex(text.toLatin1());
        return true;
    default:
        value = text;
        return false;
    }
}

int readIntAttribute(const QDomElement &element, const QString &name, int defaultValue)
{
    bool converted = false;
    const int number = element.attribute(name).toInt(&converted, 10);
    // An absent attribute and one such as "12x" both give the default, while a written "0" counts
    // as 0.
    return converted ? number : defaultValue;
}

bool readBoolAttribute(const QDomElement &element, const QString &name, bool defaultValue)
{
    const QString text = element.attribute(name);
    return text.isEmpty() ? defaultValue : textToBool(text);
}

bool isSelectStatement(const QString &sql)
{
    // Only the start of the text is compared, after leading white space: " SELECT 1" counts, a
    // query that opens with "with" or a comment does not.
    return sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

// Expects an executed query standing before its first row. A return on an error leaves the
// elements added so far in parent, so the caller must not use parent as an answer then.
bool writeQueryResult(TTaskResult &result, QSqlQuery &query, QDomElement &parent)
{
    const QSqlRecord layout = query.record();
    if (layout.isEmpty())
        return result.setError(translate(QT_TRANSLATE_NOOP("THttpIBase",
                "query has not returned any fields")),
                               TTaskResult::InvalidAnswerData, QString());

    QDomDocument document = parent.ownerDocument();
    QDomElement fields = document.createElement(QStringLiteral("fields"));
    parent.appendChild(fields);
    for (int column = 0; column < layout.count(); ++column) {
        const QSqlField field = layout.field(column);
        QDomElement fieldElement = document.createElement(QStringLiteral("field"));
        fields.appendChild(fieldElement);
        fieldElement.setAttribute(QStringLiteral("name"), field.name());
        // Checked while the layout is written, so an unsupported column is refused before a row is
        // fetched.
        const QString type = typeName(field.type());
        if (type.isEmpty())
            return result.setError(translate(QT_TRANSLATE_NOOP("THttpIBase",
                    "field %1 unrecognised variant type %2"))
                                       .arg(field.name())
                                       .arg(int(field.type())),
                                   TTaskResult::InvalidAnswerData, QString());
        fieldElement.setAttribute(QStringLiteral("type"), type);
        fieldElement.setAttribute(QStringLiteral("len"), field.length());
        // Left out when 0, the value for which formatValue keeps all decimals.
        if (field.precision() != 0)
            fieldElement.setAttribute(QStringLiteral("prec"), field.precision());
    }

    int recordCount = 0;
    while (query.next()) {
        QDomElement record = document.createElement(QStringLiteral("record"));
        parent.appendChild(record);
        ++recordCount;
        for (int column = 0; column < layout.count(); ++column) {
            QDomElement value = document.createElement(QStringLiteral("value"));
            record.appendChild(value);
            // The mark tells a null from an empty string, whose element has no content either.
            if (query.isNull(column)) {
                value.setAttribute(nullAttribute, trueText);
                continue;
            }
            const QSqlField field = layout.field(column);
            // The type comes from the layout, not from the value itself, so the text agrees with
            // the type announced under "fields".
            if (!writeValue(document, value, field.type(), query.value(column),
                            field.precision()))
                return result.setError(translate(QT_TRANSLATE_NOOP("THttpIBase",
                        "field %1 unhandled variant type %2"))
                                           .arg(field.name())
                                           .arg(int(field.type())),
                                       TTaskResult::InvalidAnswerData, QString());
        }
    }
    // next() returns false both after the last row and when fetching fails; without this test a
    // broken read would pass for a complete, shorter answer.
    if (query.lastError().type() != QSqlError::NoError)
        return result.setDatabaseError(query.lastError().text(), QString());

    // Set last, since the number of rows is known only now. A select without rows still gets its
    // layout, with a "recordcount" of 0.
    parent.setAttribute(QStringLiteral("fieldcount"), layout.count());
    parent.setAttribute(QStringLiteral("recordcount"), recordCount);
    return true;
}

} // namespace THttpIBase
