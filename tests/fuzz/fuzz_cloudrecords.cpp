// Result sets of cloud answers: a table element read whole and filtered on
// its first column, and an answer document given to the topic-level batch.

#include "cloud/httpibaseresult.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"

#include <QDomDocument>
#include <QSqlField>
#include <QSqlRecord>

namespace {

// Steps through the rows kept; each has the layout's fields.
int countRows(TSqlQuery &query)
{
    int rows = 0;
    const int fields = query.record().count();
    while (query.next()) {
        const QSqlRecord row = query.record();
        fuzzCheck(row.count() == fields, "every row has the layout's fields");
        // A value that did not read as its field's type fails the reading,
        // so every kept value is null or of its field's type.
        for (int field = 0; field < fields; ++field)
            fuzzCheck(row.isNull(field) || row.value(field).type() == row.field(field).type(),
                      "a kept value has its field's type");
        ++rows;
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    QDomDocument document;
    if (!document.setContent(input.bytes()))
        return 0;
    const QDomElement root = document.documentElement();

    auto *whole = new THttpIBase::Result(nullptr);
    TSqlQuery wholeQuery(whole);
    whole->setSelect(true);
    TTaskResult result;
    const bool ok = THttpIBase::readRecords(result, *whole, root, -1, QVariant());
    fuzzCheck(ok == result.isOk(), "the reader's outcome is its result's");
    whole->setActive(true);
    const int rows = countRows(wholeQuery);
    if (ok)
        fuzzCheck(rows == root.attribute(QStringLiteral("recordcount")).toInt(),
                  "a complete answer holds the rows it counts");

    // The first table of the answer, read for the level of its first row.
    const QDomElement table = root.firstChildElement();
    const QDomElement firstValue =
        table.firstChildElement(QStringLiteral("record")).firstChildElement(QStringLiteral("value"));
    const int level = firstValue.attribute(QStringLiteral("v")).toInt();
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);
    TSqlQuery levelQuery;
    TTaskResult levelResult;
    if (batch.selectTableRows(levelResult, levelQuery, level, table.tagName()))
        countRows(levelQuery);
    return 0;
}
