// The meta information of a content extract, an XML document stored in the
// database (META_INFO) and read back at every start.

#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    TContentExtract extract;
    TTaskResult result;
    if (!extract.setMetaInfo(result, input.text())) {
        fuzzCheck(result.code() == TTaskResult::GeneralError && !result.detail().isEmpty(),
                  "a refused document is reported with its position");
        return 0;
    }
    const QMap<int, QString> items = extract.metaItems;
    extract.writeMetaInfo();
    TContentExtract reread;
    TTaskResult rereadResult;
    fuzzCheck(reread.setMetaInfo(rereadResult, extract.metaInfo),
              "a written document is read again");
    fuzzCheck(reread.metaItems.keys() == items.keys(), "the items keep their types");
    return 0;
}
