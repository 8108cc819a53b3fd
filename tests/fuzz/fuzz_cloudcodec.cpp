// Values of cloud answers: a value element read as every type, its
// attributes as numbers and flags, and the text as a statement.

#include "cloud/httpibasecodec.h"
#include "fuzzinput.h"

#include <QDomDocument>

namespace {

// Types whose text form reads back exactly what was written.
bool roundTrips(QVariant::Type type)
{
    // Double, DateTime, Bool and Time are left out, so for them the caller checks only whether
    // reading succeeds.
    return type == QVariant::Int || type == QVariant::LongLong || type == QVariant::String
           || type == QVariant::ByteArray || type == QVariant::Date;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QString text = input.text();
    // Both calls come before the parse, so that input that is not XML reaches them too; their
    // results are not used.
    THttpIBase::isSelectStatement(text);
    THttpIBase::typeFromName(text);

    QDomDocument document;
    if (!document.setContent(input.bytes()))
        return 0;
    const QDomElement element = document.documentElement();
    THttpIBase::readIntAttribute(element, QStringLiteral("v"), 0);
    THttpIBase::readBoolAttribute(element, QStringLiteral("null"), false);
    for (QVariant::Type type : {QVariant::Int, QVariant::LongLong, QVariant::Double,
                                QVariant::String, QVariant::ByteArray, QVariant::Date,
                                QVariant::DateTime, QVariant::Bool, QVariant::Time}) {
        QVariant value;
        const bool named = THttpIBase::readValue(element, type, value);
        // Success depends on the type alone: for a named type it must be reported whatever the
        // element's text, so the value's validity is tested separately below.
        fuzzCheck(named == !THttpIBase::typeName(type).isEmpty(),
                  "reading succeeds for exactly the named types");
        if (!named || !value.isValid() || !roundTrips(type))
            continue;
        QDomDocument written;
        QDomElement copy = written.createElement(QStringLiteral("value"));
        // The copy is read back straight from the element tree and never turned into XML text, so
        // escaping plays no part.
        fuzzCheck(THttpIBase::writeValue(written, copy, type, value, 6),
                  "a value read is written");
        QVariant again;
        THttpIBase::readValue(copy, type, again);
        // The comparison is with the value first read, not with the input's text, so a different
        // spelling of the same value is no failure.
        fuzzCheck(again == value, "a value written reads back the same");
    }
    return 0;
}
