// The notation document as the score's load meets it: XML, a "KSML" blob
// or a JSON tree read through the JSON reader. A document that loads is
// laid out and drawn, and what the score then saves must load again and save to the
// same bytes, as XML and as a blob. Every input is also packed into a blob,
// which must load as the input itself does; the seeds stay text.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "notation/io/notationdocument.h"
#include "notation/io/notationjsonreader.h"
#include "notation/io/notationtree.h"
#include "notation/model/notationscore.h"
#include "notation/paint/notationscorepainter.h"
#include "notation/view/canvasqt.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>

namespace {

QByteArray xmlOf(const TNotationScore &score)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    fuzzCheck(TNotationDocument::saveToDevice(score, &buffer).isEmpty(),
              "a buffer takes the whole document");
    return buffer.data();
}

// A view showing a document works in the mouse mode it stored, which the
// next save writes.
void show(TNotationScore &score) { score.mouseMode = score.storedMouseMode; }

// The picture a view of this size holds.
constexpr int pictureWidth = 800;
constexpr int pictureHeight = 600;

// Draws the whole laid-out score as a view does, into a picture of a
// view's size (what lies outside it is clipped, not skipped), so that the
// painters meet every system, label and chord the document holds.
void draw(TNotationScore &score)
{
    score.viewportWidth = pictureWidth;
    score.relayout();
    QImage picture(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    TCanvasQt canvas(&painter);
    TNotationScorePainter(score, &canvas)
        .draw(0, qMax(score.scaledContentHeight(), pictureHeight), 0,
              qMax(score.scaledContentWidth(), pictureWidth));
}

void checkSavesAreStable(TNotationScore &score)
{
    show(score);
    draw(score);
    const QByteArray saved = xmlOf(score);
    TNotationScore again;
    fuzzCheck(TNotationDocument::loadFromData(again, saved).isEmpty(), "a saved document loads");
    show(again);
    fuzzCheck(xmlOf(again) == saved, "a saved document saves to the same bytes");

    const QByteArray blob = TNotationDocument::toBlob(again);
    fuzzCheck(!blob.isEmpty(), "a laid-out score saves to a blob");
    TNotationScore fromBlob;
    fuzzCheck(TNotationDocument::loadFromData(fromBlob, blob).isEmpty(), "a saved blob loads");
    show(fromBlob);
    fuzzCheck(xmlOf(fromBlob) == saved, "a saved blob holds the same document");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    const QByteArray bytes = TFuzzInput(data, size).bytes();

    TNotationScore score;
    QString topElement;
    const QString error = TNotationDocument::loadFromData(score, bytes, &topElement);
    if (error.isEmpty() && topElement == QLatin1String("notation"))
        checkSavesAreStable(score);

    if (!TNotationDocument::isCompressedData(bytes)) {
        TNotationScore packed;
        const QByteArray blob = QByteArrayLiteral("KSML") + qCompress(bytes);
        fuzzCheck(TNotationDocument::loadFromData(packed, blob) == error,
                  "a blob loads as the document it holds");
    }

    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    if (json.isObject()) {
        TNotationScore fromJson;
        TNotationJsonReader reader(json.object());
        if (TNotationTree::read(fromJson, &reader).isEmpty())
            checkSavesAreStable(fromJson);
    }
    return 0;
}
