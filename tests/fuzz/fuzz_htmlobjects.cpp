// The object elements of a lesson page cut out of its text: every record
// gets its marker once, in page order, and a text without "<object " stays
// as it was.

#include "fuzzinput.h"
#include "student/htmlobject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QString html = input.text();
    HtmlObjectList records;
    const QString text = HtmlObject::replaceElements(html, records);
    if (!html.contains(QLatin1String("<object ")))
        fuzzCheck(text == html && records.empty(), "a text without objects stays as it was");
    int from = 0;
    for (size_t index = 0; index < records.size(); ++index) {
        const int at = text.indexOf(HtmlObject::markerText(int(index)), from);
        fuzzCheck(at >= from, "every record's marker follows the one before");
        from = at + 1;
        fuzzCheck(records[index]->names.size() == records[index]->values.size(),
                  "every property name has its value");
    }
    return 0;
}
