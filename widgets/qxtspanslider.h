#ifndef WIDGETS_QXTSPANSLIDER_H
#define WIDGETS_QXTSPANSLIDER_H

#include <QSlider>
#include <QStyle>

class QStyleOptionSlider;
class QStylePainter;

// A slider with two handles that selects a span, a lower and an upper
// value, inside its range. The selected span is drawn as a bar between the
// handles; the groove and tick marks only when asked. The movement mode says
// whether the handles may pass each other (they then change roles), stop at
// each other, or stop one unit short of each other.
//
// Without tracking, a dragged handle only moves its position (reported by
// the position signals) until the release commits it as the value. Keyboard
// moves are committed at once.
class QxtSpanSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(int upperValue READ upperValue WRITE setUpperValue)
    Q_PROPERTY(int lowerValue READ lowerValue WRITE setLowerValue)
    Q_PROPERTY(int upperPosition READ upperPosition WRITE setUpperPosition)
    Q_PROPERTY(int lowerPosition READ lowerPosition WRITE setLowerPosition)
    // The property's name has always been spelt this way; its setter not.
    Q_PROPERTY(bool drawGoove READ drawGroove WRITE setDrawGroove)
    Q_PROPERTY(bool drawTickMarks READ drawTickMarks WRITE setDrawTickMarks)
    Q_PROPERTY(HandleMovementMode handleMovementMode READ handleMovementMode
                   WRITE setHandleMovementMode)

public:
    enum HandleMovementMode { FreeMovement = 0, NoCrossing = 1, NoOverlapping = 2 };
    Q_ENUM(HandleMovementMode)

    explicit QxtSpanSlider(QWidget *parent = nullptr);

    int lowerValue() const;
    int upperValue() const;
    int lowerPosition() const { return m_lowerPosition; }
    int upperPosition() const { return m_upperPosition; }
    bool drawGroove() const { return m_drawGroove; }
    bool drawTickMarks() const { return m_drawTickMarks; }
    HandleMovementMode handleMovementMode() const { return m_movementMode; }
    void setHandleMovementMode(HandleMovementMode mode) { m_movementMode = mode; }

    // The value under a pixel along the slider's axis.
    int valueAtPixel(int pixel) const;

public slots:
    void setLowerValue(int lower);
    void setUpperValue(int upper);
    void setSpan(int lower, int upper);
    void setLowerPosition(int lower);
    void setUpperPosition(int upper);
    void setDrawGroove(bool draw) { m_drawGroove = draw; }
    void setDrawTickMarks(bool draw) { m_drawTickMarks = draw; }

signals:
    void spanChanged(int lower, int upper);
    void lowerValueChanged(int lower);
    void upperValueChanged(int upper);
    void lowerPositionChanged(int lower);
    void upperPositionChanged(int upper);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void updateRange(int minimum, int maximum);
    void movePressedHandle();

private:
    enum Handle { NoHandle = 0, LowerHandle = 1, UpperHandle = 2 };

    QStyleOptionSlider handleOption(Handle handle) const;
    int pick(const QPoint &point) const;
    void pressHandle(const QPoint &point, Handle handle);
    void exchangeHandles();
    void commitPositions();
    void moveHandleByKey(Handle handle, int target);
    void drawSpan(QStylePainter &painter) const;
    void drawHandle(QStylePainter &painter, Handle handle) const;

    int m_lowerValue = 0;
    int m_upperValue = 0;
    int m_lowerPosition = 0;
    int m_upperPosition = 0;
    int m_pressOffset = 0;
    int m_pressValue = 0;
    bool m_drawGroove = true;
    bool m_drawTickMarks = true;
    Handle m_lastPressed = NoHandle;
    Handle m_mainHandle = LowerHandle;
    QStyle::SubControl m_lowerPressed = QStyle::SC_None;
    QStyle::SubControl m_upperPressed = QStyle::SC_None;
    HandleMovementMode m_movementMode = FreeMovement;
    bool m_firstMovement = false;
    bool m_blockTracking = false;
};

#endif // WIDGETS_QXTSPANSLIDER_H
