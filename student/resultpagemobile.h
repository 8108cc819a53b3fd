#ifndef STUDENT_RESULTPAGEMOBILE_H
#define STUDENT_RESULTPAGEMOBILE_H

#include <QFrame>

// The page that shows the outcome of an answered question. While answers
// are tapped on the space bar it keeps the Space key away from itself and
// every widget on it, so that a tap does not press one of its buttons.
class TResultPageMobile : public QFrame
{
    Q_OBJECT

public:
    explicit TResultPageMobile(QWidget *parent);

    void setSpaceBarInput(bool on) { m_spaceBarInput = on; }
    bool spaceBarInput() const { return m_spaceBarInput; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    bool m_spaceBarInput = false;
};

#endif // STUDENT_RESULTPAGEMOBILE_H
