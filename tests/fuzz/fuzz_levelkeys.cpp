// The keys of a level as a cloud answer brings them: the L_KEY rows of a
// topic-levels answer, read for the level of the first row.

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/levelkeys.h"
#include "fuzzinput.h"
#include "theory/keylist.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    const QDomElement firstValue = document.documentElement()
                                       .firstChildElement(QStringLiteral("L_KEY"))
                                       .firstChildElement(QStringLiteral("record"))
                                       .firstChildElement(QStringLiteral("value"));
    const int level = firstValue.attribute(QStringLiteral("v")).toInt();

    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);
    QList<TKey> keys{TKey::cMajor()};
    TTaskResult result;
    const bool ok = TLevelKeys::read(keys, result, batch, level);
    fuzzCheck(ok == result.isOk(), "the reader's outcome is its result's");
    if (!ok)
        fuzzCheck(keys.isEmpty(), "a failed read leaves no keys");
    for (const TKey &key : keys)
        fuzzCheck(key.isValid(), "every key read is a key");
    QList<TKey> sorted = keys;
    sortKeys(sorted);
    fuzzCheck(sorted == keys, "the keys come sorted");
    return 0;
}
