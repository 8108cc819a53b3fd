// A saved result page, which whoever keeps or passes on a result gives back
// to be shown again: the bytes as the page's XML document. A document that
// reads is written again, and that document reads into a fresh page and
// writes the same bytes.

#include "core/base/taskresult.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "student/resultpagemobile.h"
#include "student/resultpagexml.h"

#include <memory>

namespace {

std::unique_ptr<TResultPageMobile> freshPage()
{
    auto page = std::make_unique<TResultPageMobile>(nullptr);
    page->reset(nullptr);
    return page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    std::unique_ptr<TResultPageMobile> page = freshPage();
    TTaskResult result;
    if (!TResultPageXml::read(result, page.get(), bytes)) {
        fuzzCheck(result.code() == TTaskResult::GeneralError && !result.message().isEmpty(),
                  "a failed read says why");
        return 0;
    }
    fuzzCheck(result.isOk(), "a read that succeeds leaves no error");
    QByteArray written;
    TResultPageXml::write(page.get(), written);
    std::unique_ptr<TResultPageMobile> again = freshPage();
    fuzzCheck(TResultPageXml::read(result, again.get(), written), "a written page reads back");
    QByteArray rewritten;
    TResultPageXml::write(again.get(), rewritten);
    fuzzCheck(rewritten == written, "a page read back writes the same document");
    return 0;
}
