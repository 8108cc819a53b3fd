#include "support/drawntexts.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>

#include <climits>

namespace {

// A page larger than any report's, in the picture's drawing units.
constexpr int deviceSide = 100000;
constexpr int deviceDpi = 72;

// Takes every feature, so that the painter hands it text as text instead
// of emulating it in paths.
class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    // The other shapes come down to these two.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &, const QTextItem &textItem) override
    {
        texts << textItem.text();
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

class TextRecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QStringList &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return deviceSide;
        case PdmWidthMM:
        case PdmHeightMM:
            return deviceSide * 254 / (deviceDpi * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return deviceDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable TextRecordingEngine m_engine;
};

} // namespace

QStringList drawnTexts(const QPicture &picture)
{
    TextRecordingDevice device;
    QPainter painter(&device);
    // Played as stored: the texts are the same at any scale. Playing wants
    // a picture of its own.
    QPicture played = picture;
    played.play(&painter);
    painter.end();
    return device.texts();
}

QStringList drawnTexts(const QByteArray &pictureFile)
{
    QByteArray bytes = pictureFile;
    QBuffer buffer(&bytes);
    QPicture picture;
    if (!buffer.open(QIODevice::ReadOnly) || !picture.load(&buffer))
        return {};
    return drawnTexts(picture);
}
