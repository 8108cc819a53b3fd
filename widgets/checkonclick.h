#ifndef WIDGETS_CHECKONCLICK_H
#define WIDGETS_CHECKONCLICK_H

class QAbstractItemView;
class QEvent;

// Click-to-check for the check-box list and table, run from their viewport
// event filter: the first click on an item makes it current and checks it,
// a further click on the current item toggles it, and a click on another
// item that is already checked only makes it current.
class TCheckOnClick
{
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Answers whether the viewport event was consumed.
    bool filter(QAbstractItemView *view, QEvent *event);

private:
    bool m_enabled = true;
    bool m_pressedOnCurrent = false;
};

#endif // WIDGETS_CHECKONCLICK_H
