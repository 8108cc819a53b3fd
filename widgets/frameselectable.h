#ifndef WIDGETS_FRAMESELECTABLE_H
#define WIDGETS_FRAMESELECTABLE_H

#include <QFrame>

// A clickable frame: a plain two-pixel border when selected, a sunken
// one-pixel border otherwise. While disabled it swallows pointer input.
class TFrameSelectable : public QFrame
{
    Q_OBJECT

public:
    explicit TFrameSelectable(QWidget *parent = nullptr);

    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_selected = false;
};

#endif // WIDGETS_FRAMESELECTABLE_H
