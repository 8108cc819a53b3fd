/*
 * Sizes the piano for its screen: updateLayout() loads the key images for the pixel ratio, scales
 * them and fixes the widget's size from the result. It runs on each show and, before the first
 * one, when the key range changes.
 */
#include "drill/instruments/pianowidgetdesktop.h"

#include "drill/instruments/instrumentsizing.h"

#include <QShowEvent>

namespace {

// In the order of KeyImage, which indexes this array.
const char *const kDesktopPianoKeyImageFiles[] = {":/images/pianoblack_touch%1.png", ":/images/pianoblack%1.png",
                                      ":/images/pianowhite_touch%1.png", ":/images/pianowhite%1.png"};
constexpr double kDesktopPianoLabelSizeAtScale1 = 20.0;

} // namespace

TPianoWidgetDesktop::TPianoWidgetDesktop(QWidget *parent, Qt::WindowFlags flags)
    : TPianoWidget(parent, flags)
{
    setKeyGap(1);
}

void TPianoWidgetDesktop::setOneOctave(bool oneOctave)
{
    if (oneOctave == isOneOctave())
        return;
    setKeyRange(oneOctave);
    if (!m_wasShown)
        updateLayout(true);
    update();
}

void TPianoWidgetDesktop::updateLayout(bool force)
{
    // These values stand for a piano that is not a window or has no parent.
    double ratio = 2.0;
    QSize screenSize(-1, -1);
    if ((windowFlags() & Qt::Window) && parentWidget())
        instrumentScreenOf(parentWidget(), ratio, screenSize);

    if (m_sources[BlackPressed].isNull() || m_sources[BlackPressed].devicePixelRatio() != ratio) {
        for (int i = 0; i < KeyImageCount; ++i)
            m_sources[i] = loadInstrumentImage(QString::fromLatin1(kDesktopPianoKeyImageFiles[i]), ratio);
    }
    // A changed key range needs force, because screen and ratio can be the same as before.
    if (screenSize == m_screenSize && ratio == m_imageRatio && !force)
        return;
    m_screenSize = screenSize;
    m_imageRatio = ratio;

    const QImage &white = m_sources[White];
    const int naturalPitch = keyGap() + int(white.width() / white.devicePixelRatio());
    const int naturalHeight = int(white.height() / white.devicePixelRatio());
    const int whiteKeys = whiteKeyCount();
    const double scale = instrumentScale(screenSize, naturalPitch * whiteKeys, naturalHeight);

    QImage shown[KeyImageCount];
    // Scaling starts from the unscaled sources each time, so repeated changes do not add up
    // losses.
    for (int i = 0; i < KeyImageCount; ++i)
        shown[i] = scaledInstrumentImage(m_sources[i], scale);
    setKeyImages(shown);
    // Must follow setKeyImages(), which updates both sizes read here.
    setFixedSize(whiteKeys * whiteKeyPitch(), whiteKeyHeight());
    setLabelPixelSize(int(scale * kDesktopPianoLabelSizeAtScale1));
}

void TPianoWidgetDesktop::showEvent(QShowEvent *event)
{
    m_wasShown = true;
    // The size has to be final before the window is placed by it. Spontaneous shows, such as
    // restoring a minimised window, leave the position alone.
    updateLayout(false);
    if (!event->spontaneous() && windowType() != Qt::Widget)
        placeAtScreenBottom(this);
    TPianoWidget::showEvent(event);
}
