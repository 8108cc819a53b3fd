/*
 * Checks the content of one import file against its kind and settles which device its bytes are
 * uploaded from. Both ways in end in prepareImportDevice(), which keeps the source, lets
 * checkImportContent() fill the record and perhaps write to m_converted, and then points m_upload
 * at the one that holds the bytes to store. Errors travel in the TTaskResult, and m_upload stays
 * null unless the check succeeds.
 */
#include "admin/library/mediaimportfile.h"

#include "core/base/boundedimagereader.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "sound/audiosystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace {

// The import's messages, filed for translation under the Library page's
// context, where the import reports them.
struct TMediaImportTexts
{
    Q_DECLARE_TR_FUNCTIONS(TAdminContentFilePage)
};

bool failWithoutDetail(TTaskResult &result, const QString &message)
{
    return result.setError(message, TTaskResult::GeneralError, QString());
}

// START_POS and END_POS take the width and height in pixels: a picture of 800 by 600 gives 800 and
// 600. One that does not decode leaves the extract untouched.
bool checkImage(TTaskResult &result, TContentExtract *whole, QIODevice *source)
{
    TBoundedImageReader reader(source);
    const QImage image = reader.read();
    if (image.isNull())
        return result.setError(TMediaImportTexts::tr("Unable to read image."),
                               TTaskResult::GeneralError, reader.errorString());
    whole->START_POS = image.width();
    whole->END_POS = image.height();
    whole->modified = true;
    return true;
}

} // namespace

TMediaImportFile::TMediaImportFile(std::unique_ptr<TContentFile> file) : m_file(std::move(file))
{
}

// Defined here because the header merely declares TContentFile, and std::unique_ptr needs the
// complete type to delete it.
TMediaImportFile::~TMediaImportFile() = default;

// Hands the record to the caller; file() is null from then on, so preparing has to come first.
std::unique_ptr<TContentFile> TMediaImportFile::takeFile()
{
    return std::move(m_file);
}

bool TMediaImportFile::prepareImportFile(TTaskResult &result, const QString &path,
                                         QWidget *parent)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return result.setError(TMediaImportTexts::tr("Unable to open file for reading."),
                               TTaskResult::GeneralError, file->errorString());
    return prepareImportDevice(result, std::move(file), parent);
}

bool TMediaImportFile::prepareImportDevice(TTaskResult &result, std::unique_ptr<QIODevice> source,
                                           QWidget *parent)
{
    m_source = std::move(source);
    // Cleared before anything can fail, since it may still point into the source just replaced.
    m_upload = nullptr;
    // QBuffer ignores setData() while open, so it is closed before the bytes of an earlier
    // preparation are dropped.
    m_converted.close();
    m_converted.setData(QByteArray());
    if (!m_converted.open(QIODevice::WriteOnly))
        return failWithoutDetail(
            result, TMediaImportTexts::tr("Unable to open a buffer for the converted content."));
    if (!checkImportContent(result, m_file.get(), m_source.get(), &m_converted, parent)) {
        result.wrap(
            TMediaImportTexts::tr("There was a problem checking the contents of the file."));
        return false;
    }
    m_converted.close();
    // An empty buffer means that nothing was converted; the source itself is then uploaded.
    if (!m_converted.data().isEmpty()) {
        m_converted.open(QIODevice::ReadOnly);
        m_upload = &m_converted;
        return true;
    }
    // The check may have read the source to its end or closed it.
    if (m_source->isOpen())
        m_source->seek(0);
    else
        m_source->open(QIODevice::ReadOnly);
    m_upload = m_source.get();
    return true;
}

bool TMediaImportFile::checkImportContent(TTaskResult &result, TContentFile *file,
                                          QIODevice *source, QIODevice *converted,
                                          QWidget *parent)
{
    TContentExtract *whole = file->defaultExtract();
    if (!whole)
        return failWithoutDetail(
            result, TMediaImportTexts::tr("Internal error: file missing default extract."));
    switch (file->CONTENT_TYPE) {
    case TContentFile::KindUnknown:
        return failWithoutDetail(
            result,
            TMediaImportTexts::tr("The file '%1' is not in a supported file format.")
                .arg(file->FILE_NAME));
    case TContentFile::KindImage:
        return checkImage(result, whole, source);
    case TContentFile::KindAudio:
    case TContentFile::KindNotation:
    case TContentFile::KindMidi:
        return TAudioSystem::instance()->convertMedia(result, file, source, converted, parent,
                                                      false);
    default:
        return true;
    }
}
