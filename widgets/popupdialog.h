#ifndef WIDGETS_POPUPDIALOG_H
#define WIDGETS_POPUPDIALOG_H

#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;

// An in-window pop-up: a child that covers its whole parent, darkens it (or
// leaves it clear) and shows a framed panel just below an anchor widget,
// with an arrow (the pointer) pointing up at the anchor. A press that
// reaches the pop-up outside the panel's controls closes it. Subclasses
// build the background and the panel and size them.
class TPopUpDialog : public QWidget
{
    Q_OBJECT

public:
    explicit TPopUpDialog(QWidget *parent);

    // Places everything below the anchor and shows the pop-up. A null area
    // leaves the whole pop-up clear; otherwise that area is darkened.
    void showPopup(QWidget *anchor, const QRect &area);
    void setPopupWidgets(QWidget *frame, QWidget *background);
    void placePointer(QWidget *anchor, int offset);

    QLabel *pointer() const { return m_pointer; }
    QWidget *frame() const { return m_frame; }
    QWidget *background() const { return m_background; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    virtual void adjustPopupSize() = 0;
    virtual void fitToSpace(const QSize &available) = 0;
    virtual void popupPlaced();

    // The extra width that lists get for the current device kind.
    static int listExtra();

private:
    QLabel *m_pointer = nullptr;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_background;
};

#endif // WIDGETS_POPUPDIALOG_H
