#ifndef WIDGETS_LEDWIDGET_H
#define WIDGETS_LEDWIDGET_H

#include <QColor>
#include <QWidget>

// A round signal lamp, lit (green unless changed) or dark (red unless
// changed), drawn with its light spot up and to the left. A disabled lamp is
// grey whatever its state.
class TLedWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor colorOff READ colorOff WRITE setColorOff)
    Q_PROPERTY(QColor colorOn READ colorOn WRITE setColorOn)
    Q_PROPERTY(bool value READ value WRITE setValue)

public:
    explicit TLedWidget(QWidget *parent = nullptr);

    QColor colorOff() const { return m_colorOff; }
    QColor colorOn() const { return m_colorOn; }
    bool value() const { return m_value; }

public slots:
    void setColorOff(const QColor &colour);
    void setColorOn(const QColor &colour);
    void setValue(bool value);
    void toggleValue();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_value = false;
    QColor m_colorOn = Qt::green;
    QColor m_colorOff = Qt::red;
};

#endif // WIDGETS_LEDWIDGET_H
