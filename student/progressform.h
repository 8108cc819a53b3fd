#ifndef STUDENT_PROGRESSFORM_H
#define STUDENT_PROGRESSFORM_H

#include "core/korvelform.h"

class QLabel;
class QProgressBar;

// The window that long work shows while it runs. It stays hidden until
// shown; a delayed show (timer_show) only takes effect while showing is
// allowed, which hideNow withdraws.
class TProgressForm : public TKorvelForm
{
    Q_OBJECT

public:
    // The animation kinds besides the hourglass (0).
    enum Animation : int { CloudAnimation = 1, NetworkAnimation = 2 };

    TProgressForm(QWidget *parent, const QString &message, int noCancel, int animationKind);

    // The animation of a database connection in the current mode.
    static int connectionAnimation(bool cloud) { return cloud ? CloudAnimation : NetworkAnimation; }

    int noCancel() const { return m_noCancel; }
    int animationKind() const { return m_animationKind; }
    bool isShowAllowed() const { return m_showAllowed; }
    QString progressMessage() const;

    // Cancels a pending delayed show and hides the window at once.
    void hideNow();
    void allowShow();
    // Stores the kind of the animation the window shows.
    void setAnimationKind(int kind) { m_animationKind = kind; }

    QProgressBar *progressBar() const { return m_progressBar; }

public slots:
    // Each ends with one pass of the event loop that leaves user input
    // waiting.
    void setProgressMessage(const QString &message);
    void hideProgressBar();
    // Shows the bar with the range 0 to maximum at value, repainted at once.
    void setProgressValueMaximum(int value, int maximum);
    // Shows the bar at the percentage, repainted at once.
    void setProgressPercent(int percent);

protected:
    void retranslate() override;

private slots:
    void timer_show();

private:
    QLabel *m_message = nullptr;
    QProgressBar *m_progressBar = nullptr;
    int m_noCancel = 0;
    int m_animationKind = 0;
    bool m_showAllowed = true;
};

#endif // STUDENT_PROGRESSFORM_H
