/*
 * Chooses which stored picture a question or answer shows and sizes it for the screen. The two
 * pickers select a blob and pass it through loadFitted, which decodes it and lets fitPicture
 * adjust it.
 */
#include "theory/catalogues/ornament.h"

#include "theory/catalogues/pictureblob.h"

#include <cmath>

namespace {

// Pictures are stored at twice the size they are shown at.
constexpr double kOrnamentStoredScale = 2.0;

QPixmap loadFitted(const QByteArray &bytes, double devicePixelRatio)
{
    const QPixmap pixmap = pixmapFromPictureBlob(bytes);
    // A blob that cannot be decoded comes back as a null pixmap, without being scaled.
    return pixmap.isNull() ? pixmap : TOrnament::fitPicture(pixmap, devicePixelRatio);
}

} // namespace

QStringList TOrnament::typeNames()
{
    return {tr("Trill"), tr("Turn"), tr("Inverted Turn"), tr("Appogiatura"), tr("Acciaccatura"),
            tr("Upper Mordent"), tr("Lower Mordent")};
}

QPixmap TOrnament::questionPicture(bool accidentalForm, double devicePixelRatio) const
{
    return loadFitted(accidentalForm && !questionAcc.isNull() ? questionAcc : question,
                      devicePixelRatio);
}

QPixmap TOrnament::answerPicture(bool accidentalForm, bool turnForm, double devicePixelRatio) const
{
    // The accidental form wins when both forms are asked for; if it is not stored, the turn form
    // is tried before the plain answer.
    if (accidentalForm && !answerAcc.isNull())
        return loadFitted(answerAcc, devicePixelRatio);
    if (turnForm && !answerTurn.isNull())
        return loadFitted(answerTurn, devicePixelRatio);
    return loadFitted(answer, devicePixelRatio);
}

QPixmap TOrnament::fitPicture(const QPixmap &picture, double devicePixelRatio)
{
    if (devicePixelRatio >= kOrnamentStoredScale) {
        // The pixels stay untouched; only the ratio of the copy changes, so a picture 200 pixels
        // wide takes up 100 logical pixels.
        QPixmap sharp(picture);
        sharp.setDevicePixelRatio(kOrnamentStoredScale);
        return sharp;
    }
    return picture.scaled(int(std::lround(picture.width() / kOrnamentStoredScale)),
                          int(std::lround(picture.height() / kOrnamentStoredScale)), Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}
