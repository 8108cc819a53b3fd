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
// Only the properties named in allowed are written (exact names): the JSON
// may come from outside the program, and every object has properties, such
// as its name or a widget's style sheet and geometry, that no file may set.
void objectPropertiesFromJson(const QJsonValue &json, QObject *object, const QStringList &allowed);
void gadgetPropertiesFromJson(const QJsonValue &json, void *gadget, const QMetaObject &metaObject,
                              const QStringList &allowed);

#endif // THEORY_JSONPROPERTIES_H
