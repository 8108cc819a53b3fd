// The agreement and privacy pages as the maker's support server sends them
// to the viewer: any bytes, read as UTF-8 up to the first zero byte and
// shown as the text to read.

#include "admin/licenseviewer.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    // A kind without a page of its own asks no server and waits for none.
    static TLicenseViewer viewer(2, nullptr);
    const TFuzzInput input(data, size);
    viewer.showPage(input.bytes());
    // The viewer looks at the laid-out text once the events run.
    QCoreApplication::processEvents();

    const QString text = TLicenseViewer::pageText(input.bytes());
    fuzzCheck(!text.contains(QChar(0)), "the page text ends at the first zero byte");
    const int zero = input.bytes().indexOf('\0');
    if (zero >= 0)
        fuzzCheck(text == QString::fromUtf8(input.bytes().left(zero)),
                  "the page text is the bytes before the first zero");
    return 0;
}
