// Page answers of the cloud service: the answer's root read as the page
// that begins at a first row and holds at most a row count of rows, both
// taken from the input's first two bytes (a digit gives its value as the
// first row and one more as the row count).

#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"

#include <QDomDocument>
#include <QSqlRecord>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    constexpr int windowValues = 16;
    const int firstRow = data[0] % windowValues;
    const int rowCount = data[1] % windowValues + 1;
    const TFuzzInput input(data + 2, size - 2);
    QDomDocument document;
    if (!document.setContent(input.bytes()))
        return 0;

    auto *page = new THttpIBase::Result(nullptr);
    TSqlQuery query(page);
    page->setSelect(true);
    TTaskResult result;
    bool more = true;
    const bool ok = THttpIBase::readPageRecords(result, *page, document.documentElement(),
                                                firstRow, rowCount, more);
    fuzzCheck(ok == result.isOk(), "the reader's outcome is its result's");
    fuzzCheck(ok || !more, "a page that failed promises no more rows");
    page->setActive(true);
    int rows = 0;
    while (query.next())
        ++rows;
    if (ok) {
        fuzzCheck(rows <= rowCount, "a page holds at most the rows asked for");
        fuzzCheck(!more || rows == rowCount, "a page with rows after it is full");
    }
    return 0;
}
