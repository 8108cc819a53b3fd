#ifndef DRILL_INSTRUMENTS_CHARTSIGNAL_H
#define DRILL_INSTRUMENTS_CHARTSIGNAL_H

#include "data/content/waveenvelope.h"

#include <QColor>
#include <QHash>
#include <QPolygon>
#include <QRect>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

class QPixmap;

// The hash of a rectangle's x, y, width and height, for the chart's
// picture cache.
uint qHash(const QRect &rect, uint seed = 0);

// The waveform of a sound drawn from its peak envelope: the band between
// the lowest and highest value of each stretch of samples, a zero line, a
// selected range and a play cursor. Clicks are reported in samples and in
// milliseconds, the space bar on its own. Rendering a long sound is the
// costly step, so one picture per chart size is kept, a size met while
// resizing is rendered only after resizing has paused for a while, and the
// cursor repaints only the strip it crossed.
class TChartSignal : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int startPos READ startPos WRITE setStartPos)
    Q_PROPERTY(int endPos READ endPos WRITE setEndPos)

public:
    // The pause in resizing after which a new size is rendered.
    static constexpr int resizeDelayMs = 250;

    explicit TChartSignal(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TChartSignal() override;

    // An envelope without points is no data.
    void setEnvelope(const TWaveEnvelope &envelope);
    const TWaveEnvelope &envelope() const { return m_envelope; }
    bool hasData() const { return m_hasData; }
    void clear();

    int startPos() const { return m_startPos; }
    int endPos() const { return m_endPos; }
    void setStartPos(int samples);
    void setEndPos(int samples);
    // Emit the change also when the position stays.
    void setStartPosMs(int ms);
    void setEndPosMs(int ms);

    void setPositionMs(int ms);
    // No cursor; nothing is repainted.
    void clearPosition();
    // 0 while there is no cursor.
    int positionMs() const;
    int cursorPosition() const { return m_cursor; }

    // The next paint at a new size renders at once instead of waiting for
    // the pause in resizing.
    void invalidatePixmap();

    // The chart rectangle the picture shown was rendered for; null before
    // the first rendering.
    QRect pictureRect() const { return m_pictureRect; }
    QRect chartRect() const { return m_chartRect; }
    bool isResizePending() const { return m_resizeTimer.isActive(); }
    // The vertical range drawn, bottom and top value.
    float bottomValue() const { return m_bottom; }
    float topValue() const { return m_top; }

signals:
    void startPosChanged(int newStartPos);
    void endPosChanged(int newEndPos);
    void mouseClicked(int position, QMouseEvent *event);
    void mouseClickedMSec(int posMS, QMouseEvent *event);
    void spaceBarEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void doResize();

private:
    int xToPoint(int x) const;
    int pointToX(int point) const;
    int valueToY(float value) const;
    int points() const;

    void renderPixmap();
    void addEnvelopePoints(int from, int to, QPolygon &minima, QPolygon &maxima) const;
    void drawWave(QPainter &painter, const QPolygon &minima, const QPolygon &maxima) const;
    void dropPictures();

    QRect m_chartRect;
    float m_top = 1.0F;
    float m_bottom = -1.0F;
    float m_firstPoint = 0.0F;
    float m_lastPoint;

    QColor m_waveLineColour = Qt::gray;
    qreal m_waveLineWidth = 0.0;
    QColor m_bandColour = Qt::lightGray;
    QColor m_selectionEdgeColour = Qt::black;
    QColor m_cursorColour = Qt::black;
    QColor m_selectionFill;
    QColor m_topLineColour = Qt::lightGray;

    int m_startPos = 0;
    int m_endPos = 0;
    // In samples; -1 for none.
    int m_cursor = -1;

    TWaveEnvelope m_envelope;
    bool m_hasData = false;
    bool m_pictureValid = false;
    QRect m_pictureRect;
    QSharedPointer<QPixmap> m_picture;
    QHash<QRect, QSharedPointer<QPixmap>> m_pictures;
    QTimer m_resizeTimer;
};

#endif // DRILL_INSTRUMENTS_CHARTSIGNAL_H
