// The answer of a read batch as the driver keeps it: the document checked
// as the transport checks every answer, split into one answer per
// statement, and each answer given out once, its rows read as a select's.
// The batch asks three statements, the first and the last alike, so that
// two answers are kept for one text.

#include "cloud/answercheck.h"
#include "cloud/cloudprotocol.h"
#include "cloud/httpibaseresult.h"
#include "cloud/readahead.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"

#include <QDomDocument>
#include <QSqlRecord>

// The body passes the transport's checks in turn, and the first that fails ends the run quietly.
// What passes is split by the read-ahead, which must either refuse it whole or hand its answers
// back as the statements ask for them. An answer with rows is then read into a result and walked
// through a query, while an error answer only has its code checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QByteArray plain = THttpIBase::AnswerCheck::plainBody(input.bytes());
    TTaskResult checked;
    QDomDocument answer;
    const TTaskResult watched;
    if (!THttpIBase::AnswerCheck::checkBody(checked, plain, QString())
        || !THttpIBase::AnswerCheck::parse(checked, plain, answer, watched, QEventLoop::AllEvents)
        || !THttpIBase::AnswerCheck::checkRoot(checked, answer, CloudProtocol::readBatchOperation))
        return 0;

    const QStringList statements{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")};
    THttpIBase::ReadAhead readAhead;
    TTaskResult result;
    const bool kept = readAhead.take(result, answer, statements);
    fuzzCheck(kept == result.isOk(), "the outcome is the result's");
    // Counted from the document itself, apart from the read-ahead, so that the number given out
    // below can be compared with it. Text and comments between the elements do not count.
    int children = 0;
    for (QDomElement child = answer.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++children;
    if (!kept) {
        fuzzCheck(result.code() == TTaskResult::MalformedCloudAnswer, "a refusal is code 7");
        fuzzCheck(readAhead.isEmpty(), "a refused answer keeps nothing");
        return 0;
    }
    // Fewer are allowed: with two answers to the three statements, one request below comes back
    // null and the number given stays 2.
    fuzzCheck(children <= statements.size(), "no more answers than statements");

    int given = 0;
    for (const QString &statement : statements) {
        const QDomElement entry = readAhead.takeAnswer(statement);
        if (entry.isNull())
            continue;
        ++given;
        fuzzCheck(entry.tagName() == CloudProtocol::readBatchRowsElement
                      || entry.tagName() == CloudProtocol::errorRoot,
                  "an answer is rows or an error");
        if (entry.tagName() == CloudProtocol::errorRoot) {
            const int code = THttpIBase::AnswerCheck::errorCode(entry);
            // Both ends are excluded: an error element may not carry the code for success, nor one
            // at or past the count of types.
            fuzzCheck(code > TTaskResult::NoError
                          && code < THttpIBase::AnswerCheck::errorTypeCount,
                      "an error answer fails with an error type");
            continue;
        }
        // The query wraps the same result the reader fills, so the rows read below are the ones it
        // steps through.
        auto *rows = new THttpIBase::Result(nullptr);
        TSqlQuery query(rows);
        // No statement is executed here, so the select and active states are set by hand. Without
        // both, next() returns false at once and the loop would check no row.
        rows->setSelect(true);
        TTaskResult read;
        const bool ok = THttpIBase::readRecords(read, *rows, entry, -1, QVariant());
        fuzzCheck(ok == read.isOk(), "the reader's outcome is its result's");
        rows->setActive(true);
        // Taken before the first row, so it is the layout's own count that the rows are held to.
        // The loop also runs after a failed read, over whatever rows were stored.
        const int fields = query.record().count();
        while (query.next())
            fuzzCheck(query.record().count() == fields, "every row has the layout's fields");
    }
    fuzzCheck(given == children, "every kept answer is given out once");
    fuzzCheck(readAhead.isEmpty(), "nothing is left once every statement ran");
    return 0;
}
