#ifndef STUDENT_RESULTPAGEMOBILE_H
#define STUDENT_RESULTPAGEMOBILE_H

#include <QFrame>
#include <QSize>

class QStackedWidget;
class TNotation;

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

    // ---- Score pages ----
    // The one-score page, its score reset for a result: single-line
    // justification, centred systems, no minimum room above and below, and
    // the given time signature and beat and beam groupings.
    void showOneScorePage(int timeSig, int unused, const QString &beatGrouping,
                          const QString &beamGrouping);
    // The correct answer above the student's answer.
    void showTwoScorePage();
    TNotation *scoreOne();
    TNotation *scoreTwoTop();
    TNotation *scoreTwoBottom();
    // The size the result window takes when it is shown; (-1, -1) leaves
    // the window's own size.
    QSize requestedSize() const { return m_requestedSize; }
    void setRequestedSize(const QSize &size) { m_requestedSize = size; }

protected:
    bool event(QEvent *event) override;

private:
    bool m_spaceBarInput = false;

    // ---- Score pages ----
    // Builds the score pages on first use.
    QStackedWidget *scorePages();

    QStackedWidget *m_scorePages = nullptr;
    QWidget *m_pageOneScore = nullptr;
    QWidget *m_pageTwoScore = nullptr;
    TNotation *m_scoreOne = nullptr;
    TNotation *m_scoreTwoTop = nullptr;
    TNotation *m_scoreTwoBottom = nullptr;
    QSize m_requestedSize{-1, -1};
};

#endif // STUDENT_RESULTPAGEMOBILE_H
