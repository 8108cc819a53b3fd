/*
 * Works out how far an instrument picture must shrink for a screen, and loads and scales the
 * picture while keeping its device pixel ratio consistent.
 */
#include "drill/instruments/instrumentsizing.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

constexpr int kSizingNarrowScreenWidth = 1280;
constexpr int kSizingNarrowScreenMargin = 50;
constexpr double kSizingWideScreenShare = 0.75;
constexpr double kSizingHeightShare = 0.25;
constexpr double kSizingDoubleRatio = 2.0;

} // namespace

bool instrumentScreenOf(const QWidget *widget, double &ratio, QSize &screenSize)
{
    const QWindow *handle = widget ? widget->window()->windowHandle() : nullptr;
    if (!handle)
        return false;
    // Ratios in between count as 1, so 1.5 uses the plain picture. A window without a screen still
    // yields its ratio and true, with screenSize unchanged.
    ratio = handle->devicePixelRatio() >= kSizingDoubleRatio ? kSizingDoubleRatio : 1.0;
    if (const QScreen *screen = handle->screen())
        screenSize = screen->size();
    return true;
}

QImage loadInstrumentImage(const QString &pattern, double ratio)
{
    const bool doubled = ratio >= kSizingDoubleRatio;
    QImage image(pattern.arg(doubled ? QStringLiteral("@2x") : QString()));
    if (doubled)
        image.setDevicePixelRatio(kSizingDoubleRatio);
    return image;
}

double instrumentScale(const QSize &screenSize, int naturalWidth, int naturalHeight)
{
    const int width = screenSize.width();
    int target = 0;
    // A width of 1280 gives a target of 1230, and 1920 gives 1440. Below 1 the screen is unknown,
    // and the target ends up not positive.
    if (width <= kSizingNarrowScreenWidth)
        target = width < 1 ? width : width - kSizingNarrowScreenMargin;
    else
        target = int(width * kSizingWideScreenShare);
    const double quarterHeight = screenSize.height() * kSizingHeightShare;
    // The height limit multiplies the width target: on 1920 by 1080 a picture 2000 by 360 goes
    // from 1440 to 1440 * 270 / 360 = 1080, a scale of 0.54.
    if (naturalHeight > 0 && quarterHeight < naturalHeight)
        target = int(target * (quarterHeight / naturalHeight));
    if (target > 0 && target <= naturalWidth)
        return double(target) / naturalWidth;
    return 1.0;
}

QImage scaledInstrumentImage(const QImage &image, double scale)
{
    QImage scaled = image.scaled(int(std::lround(image.width() * scale)),
                                 int(std::lround(image.height() * scale)), Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    // The scaling above counts device pixels; with the ratio set, 2000 of them at ratio 2 show as
    // 1000 logical ones.
    scaled.setDevicePixelRatio(image.devicePixelRatio());
    return scaled;
}
