#ifndef TESTS_SUPPORT_RECORDINGCANVAS_H
#define TESTS_SUPPORT_RECORDINGCANVAS_H

#include "notation/geometry/canvas.h"

#include <QList>
#include <QString>
#include <QVector>

// A canvas that draws nothing and records every call, so that layout and
// drawing can be checked without pixels.
//
//     TRecordingCanvas canvas;
//     event.draw(&canvas, 0, 0);
//     QCOMPARE(canvas.callsOf("drawGlyph").size(), 1);
//     QCOMPARE(canvas.callsOf("drawGlyph").first().ints, (QVector<int>{5, 29, 24}));
class TRecordingCanvas final : public TCanvas
{
public:
    struct Call
    {
        QString operation;
        // The int arguments in order (for drawGlyph x, y, glyph).
        QVector<int> ints;
        QColor colour;
        QString text;
        bool flag = false;
    };

    QList<Call> calls;

    QList<Call> callsOf(const QString &operation) const;
    void clear() { calls.clear(); }

    void drawGlyph(int x, int y, int glyph, const QColor &colour) override;
    void drawDocument(int x, int y, QTextDocument *document) override;
    void drawRect(int x, int y, int w, int h, int penWidth, const QColor &pen,
                  const QColor &brush) override;
    void drawLine(int x1, int y1, int x2, int y2, int width, const QColor &colour) override;
    void drawPoint(int x, int y) override;
    void drawBox(int x, int y, int w, int h, int penWidth, const QColor &pen,
                 const QColor &brush) override;
    void drawTriangle(int x, int y, int height, int halfWidth, const QColor &colour) override;
    void drawText(int x, int y, const QString &text) override;
    void drawTextInRect(int x, int y, int w, int h, int flags, const QString &text) override;
    // ints: x, y, item x, item y, textDx, textDy, style.
    void drawLabel(int x, int y, const TNotationText &item, const QColor &colour) override;
    void drawSlur(int x1, int y1, int x2, int y2, bool above, const QColor &colour) override;
    void fillRect(int x, int y, int w, int h, const QColor &colour) override;
    void save() override;
    void restore() override;
    void setAntialiasing(bool on) override;
    // ints: the pixel size (-1 when the font has a point size).
    void setFont(const QFont &font) override;
    void setPenColour(const QColor &colour) override;
    void scale(double sx, double sy) override;
    void translate(double dx, double dy) override;
    double verticalScale() override { return 1.0; }

private:
    void record(const QString &operation, const QVector<int> &ints, const QColor &colour = {},
                const QString &text = {}, bool flag = false);
};

#endif // TESTS_SUPPORT_RECORDINGCANVAS_H
