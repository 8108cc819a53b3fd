// Stored notation (catalogue blobs, lesson scores): MusicXML, plain and
// compressed; the program's own documents are fuzz_notationdocument's. The
// bytes are also read as the one score of an archive, so that the
// compressed form's score reader is reached from any input.

#include "fuzzinput.h"
#include "notation/model/notationscore.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>

namespace {

QByteArray asArchivedScore(const QByteArray &xml)
{
    QByteArray archive;
    QBuffer buffer(&archive);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    QuaZipFile file(&zip);
    if (file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("score.musicxml"))))
        file.write(xml);
    file.close();
    zip.close();
    return archive;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    TNotationScore score;
    QString topElement;
    const QString error = score.loadFromData(bytes, &topElement);
    // A notation document keeps what was read before its first problem.
    if (topElement == QLatin1String("notation"))
        return 0;
    fuzzCheck(error.isEmpty() || score.partCount() == 0, "a refused score is empty");
    fuzzCheck(score.partCount() >= 0, "parts are counted from zero");
    const int parts = score.partCount();

    const QByteArray archive = asArchivedScore(bytes);
    if (archive.isEmpty())
        return 0;
    TNotationScore archived;
    const QString archivedError = archived.loadFromData(archive);
    fuzzCheck(!error.isEmpty() || bytes.startsWith("PK") || archivedError.isEmpty(),
              "a plain score reads the same from an archive");
    fuzzCheck(!error.isEmpty() || bytes.startsWith("PK") || archived.partCount() == parts,
              "an archive holds the parts of its score");
    return 0;
}
