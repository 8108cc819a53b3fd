/*
 * Copies Qt properties to JSON objects and back by walking the meta-object, so a class needs no
 * JSON code of its own. Writing out goes through propertiesObject, which gets a reader callback
 * because QObjects and gadgets are read by different calls, and jsonFromVariant converts each
 * value. Reading in visits the JSON members, drops names that are not allowed or not properties,
 * and lets valueForProperty convert the rest to the property's type.
 */
#include "theory/jsonproperties.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QObject>

#include <functional>

namespace {

// Types listed here take the direct route in jsonFromVariant. Any other type needs a registered
// conversion to QJsonValue, or it ends up as null.
bool convertsThroughQJsonValue(int type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QDateTime:
    case QMetaType::QUuid:
        return true;
    default:
        return false;
    }
}

// The member converted to the property's type: the plain value first, then
// the member wrapped as a JSON value (for types with a JSON converter).
bool valueForProperty(const QMetaProperty &property, const QJsonValue &member, QVariant &value)
{
    const int type = property.userType();
    value = member.toVariant();
    if (value.convert(type))
        return true;
    // A failed convert does not preserve the variant's content, so the second attempt starts again
    // from the member.
    value = QVariant::fromValue(member);
    return value.convert(type);
}

QJsonObject propertiesObject(const QMetaObject &metaObject, const QStringList &excluded,
                             const std::function<QVariant(const QMetaProperty &)> &read)
{
    QJsonObject result;
    // The count includes inherited properties, so a QObject's objectName is written too unless it
    // is excluded.
    for (int i = 0; i < metaObject.propertyCount(); ++i) {
        const QMetaProperty property = metaObject.property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!property.isReadable() || excluded.contains(name))
            continue;
        // Null results leave no member at all. This also drops properties whose type has no route
        // to JSON.
        const QJsonValue value = jsonFromVariant(read(property));
        if (!value.isNull())
            result.insert(name, value);
    }
    return result;
}

} // namespace

QJsonValue jsonFromVariant(const QVariant &value)
{
    const int type = value.userType();
    // JSON objects and arrays are already in their final form and are passed on before the type
    // list is consulted.
    if (type == QMetaType::QJsonObject)
        return QJsonValue(value.toJsonObject());
    if (type == QMetaType::QJsonArray)
        return QJsonValue(value.toJsonArray());
    if (convertsThroughQJsonValue(type))
        return QJsonValue::fromVariant(value);
    if (value.canConvert<QJsonValue>())
        return value.value<QJsonValue>();
    return QJsonValue();
}

QJsonValue jsonFromObjectProperties(const QObject *object, const QStringList &excluded)
{
    if (!object)
        return QJsonValue();
    // metaObject() is virtual, so the properties of the object's actual class are written, not
    // just those of QObject.
    return propertiesObject(*object->metaObject(), excluded,
                            [object](const QMetaProperty &property) { return property.read(object); });
}

QJsonValue jsonFromGadgetProperties(const void *gadget, const QMetaObject &metaObject,
                                    const QStringList &excluded)
{
    if (!gadget)
        return QJsonValue();
    // A gadget pointer carries no type information, so metaObject must describe the very type that
    // gadget points to.
    return propertiesObject(metaObject, excluded, [gadget](const QMetaProperty &property) {
        return property.readOnGadget(gadget);
    });
}

void objectPropertiesFromJson(const QJsonValue &json, QObject *object, const QStringList &allowed)
{
    if (!object)
        return;
    const QMetaObject *metaObject = object->metaObject();
    // JSON that is not an object yields an empty one here, and nothing is written.
    const QJsonObject members = json.toObject();
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        if (!allowed.contains(it.key()))
            continue;
        const int index = metaObject->indexOfProperty(it.key().toLatin1().constData());
        QVariant value;
        // A member that cannot be converted leaves its property unchanged, and the loop goes on
        // with the next one.
        if (index >= 0 && valueForProperty(metaObject->property(index), it.value(), value))
            metaObject->property(index).write(object, value);
    }
}

void gadgetPropertiesFromJson(const QJsonValue &json, void *gadget, const QMetaObject &metaObject,
                              const QStringList &allowed)
{
    if (!gadget)
        return;
    const QJsonObject members = json.toObject();
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        if (!allowed.contains(it.key()))
            continue;
        const int index = metaObject.indexOfProperty(it.key().toLatin1().constData());
        // Read-only properties are passed over before any conversion is tried.
        if (index < 0 || !metaObject.property(index).isWritable())
            continue;
        QVariant value;
        if (valueForProperty(metaObject.property(index), it.value(), value))
            metaObject.property(index).writeOnGadget(gadget, value);
    }
}
