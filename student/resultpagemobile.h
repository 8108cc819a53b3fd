#ifndef STUDENT_RESULTPAGEMOBILE_H
#define STUDENT_RESULTPAGEMOBILE_H

#include <QFrame>
#include <QPointer>
#include <QSize>

class QLabel;
class QPushButton;
class QStackedWidget;
class TDrill;
class TNotation;

// The page that shows the outcome of an answered question: a title row
// with "Correct!", "Incorrect Answer" or "Teacher will evaluate", the
// stack of pages the topic fills, and a Continue button that ends the page
// with finished(1). Every topic's drill fills one process-wide page
// (TResultForm) for each question; the question runner then sets the
// Continue text and the feedback sound, presents the page and shows it in
// the result dialog (TResultDesktopForm).
//
// While answers are tapped on the space bar it keeps the Space key away
// from itself and every widget on it, so that a tap does not press one of
// its buttons.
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

    // What the question runner and the result forms use of the page.

    // Starts the page afresh for a question of the drill (null for none):
    // no preferred size, the feedback sound on, the default texts.
    void reset(TDrill *drill);
    // Out of line: the drill's class is only declared here.
    TDrill *drill() const;
    void setContinueText(const QString &text);
    bool playFeedbackSound() const { return m_playFeedbackSound; }
    void setPlayFeedbackSound(bool play) { m_playFeedbackSound = play; }
    // Shows the drill's outcome in the title row, plays the right or wrong
    // answer sound when asked (not for an answer the teacher evaluates) and
    // gives Continue the focus; then emits active. Needs a drill.
    void present();
    // The size the result dialog takes; (-1, -1) for none.
    QSize preferredDialogSize() const { return m_preferredDialogSize; }
    void setPreferredDialogSize(const QSize &size) { m_preferredDialogSize = size; }
    // The default texts again, as after a language change.
    void retranslateUi();
    QLabel *correctText() const { return m_correctText; }
    QPushButton *continueButton() const { return m_continue; }
    QStackedWidget *pages() const { return m_pages; }

signals:
    void active();
    void finished(int result);

public slots:
    // Stops all sound and ends the page with 1.
    void btnYes_clicked();

protected:
    bool event(QEvent *event) override;

private:
    bool m_spaceBarInput = false;

    // The least page's parts.
    QPointer<TDrill> m_drill;
    bool m_playFeedbackSound = true;
    int m_correctTextMinWidth = 0;
    QSize m_preferredDialogSize{-1, -1};
    QLabel *m_correctText;
    QStackedWidget *m_pages;
    QPushButton *m_continue;

    // ---- Score pages ----
    // Adds the score pages to the stack on first use.
    void addScorePages();

    QWidget *m_pageOneScore = nullptr;
    QWidget *m_pageTwoScore = nullptr;
    TNotation *m_scoreOne = nullptr;
    TNotation *m_scoreTwoTop = nullptr;
    TNotation *m_scoreTwoBottom = nullptr;
};

#endif // STUDENT_RESULTPAGEMOBILE_H
