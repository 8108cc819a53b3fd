// A media upload's body as any client may post it to the cloud service: the
// form reader must see the same parts however the body is cut into pieces,
// hand on no more bytes than it got, and the upload must end in one of its
// answers.

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "fuzzinput.h"
#include "server/mediaupload.h"
#include "server/multipartformreader.h"

#include <QStringList>

namespace {

// Runs the input through the form reader twice, whole and in pieces of 1 to 97 bytes, and compares
// what readForm recorded each time. The same bytes then go to an upload in steps of 13, whose two
// callbacks accept one token and expect one item. Every loop stops at the first refused read, and
// that refusal is passed on to the closing step.
const QByteArray fuzzBoundary = QByteArrayLiteral("FuzzBoundary");
const qint64 fuzzItemLimit = 4096;

struct FormOutcome
{
    bool finished = false;
    QStringList parts;
    qint64 handedOn = 0;
};

FormOutcome readForm(const QByteArray &body, int pieceSize)
{
    FormOutcome outcome;
    QByteArray data;
    QString current;
    TMultipartFormReader::Receiver receiver;
    receiver.partBegins = [&](const TMultipartFormReader::Part &part) {
        current = part.name + QLatin1Char('|') + part.fileName;
        // One buffer serves all parts, so without this a part would be recorded with the bytes of
        // those before it.
        data.clear();
        return true;
    };
    receiver.partData = [&](const char *bytes, qint64 size) {
        outcome.handedOn += size;
        data.append(bytes, int(size));
        return true;
    };
    receiver.partEnds = [&] {
        // Hex keeps arbitrary bytes comparable as text: the bytes 00 FF are recorded as "00ff".
        outcome.parts << current + QLatin1Char('|') + QString::fromLatin1(data.toHex());
        return true;
    };
    TMultipartFormReader reader(fuzzBoundary, receiver, TMultipartFormReader::defaultMaxParts);
    bool reading = true;
    for (int offset = 0; offset < body.size() && reading; offset += pieceSize)
        reading = reader.read(body.constData() + offset, qMin(pieceSize, body.size() - offset));
    // After a refused read finish is not called. An empty body makes no read at all and goes
    // straight to finish.
    outcome.finished = reading && reader.finish();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QByteArray &body = input.bytes();

    const FormOutcome whole = readForm(body, qMax(1, body.size()));
    // The remainder plus one is never zero, so the loop always advances; 200 bytes give pieces of
    // 7.
    const FormOutcome pieces = readForm(body, 1 + int(size % 97));
    fuzzCheck(whole.finished == pieces.finished, "the pieces do not change the outcome");
    // A form that was refused has its parts left uncompared, as the reading stopped midway.
    if (whole.finished)
        fuzzCheck(whole.parts == pieces.parts, "the pieces do not change the parts");
    fuzzCheck(whole.handedOn <= body.size() && pieces.handedOn <= body.size(),
              "no more bytes are handed on than were read");

    TMediaUpload upload(
        "multipart/form-data; boundary=" + fuzzBoundary, body.size(),
        [](const QByteArray &token, TMediaUploadTokens::Slot &slot) {
            slot.sizeLimitBytes = fuzzItemLimit;
            TTaskResult result;
            // The slot announces the hash of "item", the same four bytes the storing callback
            // checks for.
            slot.checksum = TContentFileStore::computeHash(QByteArray("item"), result);
            return token == "TOKEN";
        },
        [](const TMediaUploadTokens::Slot &, const QByteArray &bytes) {
            fuzzCheck(bytes == "item", "only the announced item is stored");
            return TMediaRequestHandler::Reply();
        });
    bool reading = true;
    for (int offset = 0; offset < body.size() && reading; offset += 13)
        reading = upload.read(body.constData() + offset, qMin(13, body.size() - offset));
    // The upload is told of failure if a read was refused or if a refusal is already noted.
    const int status = upload.finish(reading && upload.refusal() == 0).status;
    fuzzCheck(status == 200 || status == 400 || status == 403 || status == 413,
              "an upload ends in one of its answers");
    return 0;
}
