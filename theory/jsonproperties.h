#ifndef THEORY_JSONPROPERTIES_H
#define THEORY_JSONPROPERTIES_H

#include <QJsonValue>
#include <QStringList>
#include <QVariant>

class QObject;
struct QMetaObject;

// Values, objects and gadgets (keys, key signatures ...) written to and read
// from JSON through their meta-object properties.
QJsonValue jsonFromVariant(const QVariant &value);
QJsonValue jsonFromObjectProperties(const QObject *object, const QStringList &excluded);
QJsonValue jsonFromGadgetProperties(const void *gadget, const QMetaObject &metaObject,
                                    const QStringList &excluded);
void objectPropertiesFromJson(const QJsonValue &json, QObject *object);
void gadgetPropertiesFromJson(const QJsonValue &json, void *gadget, const QMetaObject &metaObject);

#endif // THEORY_JSONPROPERTIES_H
