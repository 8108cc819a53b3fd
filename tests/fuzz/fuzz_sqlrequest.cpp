// The statements of a request document as any session may post them to the
// cloud service: the root of an "sql" request and the children of a
// "transaction". A statement that is read carries every bind of its
// element, each named, within the limit, and a value of its type unless it
// is null. The root's page window, as an "sqlpage" request carries it, is
// read within its bounds or refused.

#include "cloud/cloudprotocol.h"
#include "cloud/httpibasecodec.h"
#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "server/requestreader.h"
#include "server/sqlpageoperation.h"
#include "server/sqlrequest.h"

#include <QDomDocument>

namespace {

void readStatement(const QDomElement &element)
{
    TTaskResult result;
    TSqlRequest statement;
    const bool read = statement.read(result, element);
    fuzzCheck(read == result.isOk(), "a statement is read exactly when the result is ok");
    if (!read) {
        fuzzCheck(result.code() == TTaskResult::InvalidAnswerData, "a refusal has code 6");
        return;
    }
    fuzzCheck(statement.binds.size() == TSqlRequest::bindCount(element),
              "every bind element is read");
    fuzzCheck(statement.binds.size() <= TSqlRequest::bindLimit, "the binds stay in the limit");
    for (const TSqlRequest::Bind &bind : statement.binds) {
        fuzzCheck(bind.name.startsWith(QLatin1Char(':')) && bind.name.size() > 1,
                  "a bind is named");
        fuzzCheck(!bind.value.isValid() || !THttpIBase::typeName(bind.value.type()).isEmpty(),
                  "a bound value has a protocol type");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    QDomDocument document;
    if (!TRequestReader::read(document, input.bytes()))
        return 0;
    const QDomElement root = document.documentElement();
    readStatement(root);
    TTaskResult windowResult;
    TSqlPageOperation::Window window;
    const bool windowRead = TSqlPageOperation::readWindow(windowResult, root, window);
    fuzzCheck(windowRead == windowResult.isOk(), "a window is read exactly when the result is ok");
    if (windowRead)
        fuzzCheck(window.firstRow >= 0 && window.rowCount >= 1
                      && window.rowCount <= CloudProtocol::largestPageRows,
                  "a window read stays in its bounds");
    else
        fuzzCheck(windowResult.code() == TTaskResult::InvalidAnswerData, "a refusal has code 6");
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        readStatement(child);
    return 0;
}
