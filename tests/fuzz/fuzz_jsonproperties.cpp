// JSON properties as stored settings and level records hold them, read
// into keys, key signatures, note entries and objects.

#include "fuzzinput.h"
#include "theory/jsonproperties.h"
#include "theory/key.h"
#include "theory/keysignature.h"
#include "theory/notes/midiplaynote.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QObject>

namespace {

// Every property of the type: the fuzzer may set any one the callers allow.
QStringList propertyNames(const QMetaObject &metaObject)
{
    // The count includes inherited properties, and starting at index 0 takes those in too, so a
    // derived type lists its base's names as well.
    QStringList names;
    for (int i = 0; i < metaObject.propertyCount(); ++i)
        names << QString::fromLatin1(metaObject.property(i).name());
    return names;
}

} // namespace

// Applies one JSON value to four targets in turn, each freshly made, so nothing set on one reaches
// the next. Each is then turned back into JSON and the result dropped: the run tests that any mix
// of values can be read and written, not what comes out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(TFuzzInput(data, size).bytes());
    // Bytes that don't parse give a null document, whose object() is empty, so the readers still
    // run, with nothing to set.
    const QJsonValue json = document.isArray() ? QJsonValue(document.array())
                                               : QJsonValue(document.object());
    TKey key;
    gadgetPropertiesFromJson(json, &key, TKey::staticMetaObject,
                             propertyNames(TKey::staticMetaObject));
    jsonFromGadgetProperties(&key, TKey::staticMetaObject, {});
    TKeySignature signature;
    gadgetPropertiesFromJson(json, &signature, TKeySignature::staticMetaObject,
                             propertyNames(TKeySignature::staticMetaObject));
    jsonFromGadgetProperties(&signature, TKeySignature::staticMetaObject, {});
    TMidiPlayNote note;
    gadgetPropertiesFromJson(json, &note, TMidiPlayNote::staticMetaObject,
                             propertyNames(TMidiPlayNote::staticMetaObject));
    // Called after the properties are set, so it works from whatever values the JSON put into the
    // note.
    note.exactTicks();
    jsonFromGadgetProperties(&note, TMidiPlayNote::staticMetaObject, {});
    QObject object;
    objectPropertiesFromJson(json, &object, propertyNames(QObject::staticMetaObject));
    jsonFromObjectProperties(&object, {});
    return 0;
}
