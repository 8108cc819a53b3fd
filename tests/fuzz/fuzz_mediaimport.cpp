// A file of the media import as the import checks it: the input's first
// line is the file name's suffix, the rest the file's bytes. A prepared
// file has an upload device at the start of bytes that are not empty and
// the details of its kind; a refused one says why under the import's
// message, with the reader's reason in the detail.

#include "admin/library/mediaimportfile.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "fuzzinput.h"

#include <QApplication>
#include <QBuffer>

#include <memory>

namespace {

// Made once and never destroyed: the conversions run on the thread pool,
// whose threads' storage the application's destruction at exit would
// clean up after the storage itself was gone.
QApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *instance = new QApplication(argc, argv);
    return *instance;
}

// A new library file of the suffix's kind with its default extract, kept
// out of the catalogue's index (extract number 0).
std::unique_ptr<TContentFile> newFile(const QString &suffix)
{
    auto file = std::make_unique<TContentFile>();
    file->CONTENT_TYPE = TContentFile::kindForExtension(suffix);
    file->FILE_NAME = QStringLiteral("import.") + suffix;
    auto *whole = new TContentExtract;
    whole->IS_DEFAULT = true;
    whole->file = file.get();
    file->extracts.append(whole);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    const QByteArray input = TFuzzInput(data, size).bytes();
    const int lineEnd = input.indexOf('\n');
    const QString suffix = QString::fromLatin1(input.left(qMax(0, lineEnd)));
    auto source = std::make_unique<QBuffer>();
    source->setData(input.mid(lineEnd + 1));
    source->open(QIODevice::ReadOnly);

    TMediaImportFile item(newFile(suffix));
    const int kind = item.file()->CONTENT_TYPE;
    TTaskResult result;
    if (!item.prepareImportDevice(result, std::move(source), nullptr)) {
        fuzzCheck(result.code() == TTaskResult::GeneralError, "a refusal is an error");
        fuzzCheck(result.message() == QLatin1String("There was a problem checking the contents "
                                                    "of the file."),
                  "a refusal carries the import's message");
        fuzzCheck(!result.detail().isEmpty(), "a refusal says why");
        fuzzCheck(item.uploadDevice() == nullptr, "a refused file has nothing to upload");
        return 0;
    }
    fuzzCheck(result.isOk(), "a prepared file leaves a good result");
    fuzzCheck(kind != TContentFile::KindUnknown, "only the import's kinds are prepared");
    QIODevice *upload = item.uploadDevice();
    fuzzCheck(upload != nullptr && upload->isReadable() && upload->pos() == 0,
              "the upload device stands at the start");
    fuzzCheck(upload->size() > 0, "a prepared file has bytes to upload");
    const TContentExtract *whole = item.file()->defaultExtract();
    if (kind == TContentFile::KindImage)
        fuzzCheck(whole->START_POS > 0 && whole->END_POS > 0, "an image has its size");
    else
        fuzzCheck(whole->END_POS >= 0, "a length is never negative");
    return 0;
}
