#ifndef WIDGETS_LABELWIDGET_H
#define WIDGETS_LABELWIDGET_H

#include <QLabel>

// A label that reports a click, also with a number its owner gave it.
class TLabelWidget : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int intValue READ intValue WRITE setIntValue)

public:
    explicit TLabelWidget(QWidget *parent = nullptr);

    int intValue() const { return m_intValue; }
    void setIntValue(int value) { m_intValue = value; }

signals:
    void clicked();
    void clickedValue(int value);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_intValue = 0;
};

#endif // WIDGETS_LABELWIDGET_H
