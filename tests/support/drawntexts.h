#ifndef TESTS_SUPPORT_DRAWNTEXTS_H
#define TESTS_SUPPORT_DRAWNTEXTS_H

#include <QByteArray>
#include <QStringList>

class QPicture;

// The texts a picture draws, in the order drawn, as its painter hands them
// to a paint engine: the picture is played onto a device that keeps only
// the texts. A text laid out in several lines or scripts comes as its runs.
QStringList drawnTexts(const QPicture &picture);
// The same of a picture saved as a file's bytes (QPicture::save); empty
// when they hold no picture.
QStringList drawnTexts(const QByteArray &pictureFile);

#endif // TESTS_SUPPORT_DRAWNTEXTS_H
