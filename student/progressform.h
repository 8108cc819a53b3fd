#ifndef STUDENT_PROGRESSFORM_H
#define STUDENT_PROGRESSFORM_H

#include "core/korvelform.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The window that long work shows while it runs. It stays hidden until
// shown; a delayed show (timer_show) only takes effect while showing is
// allowed, which hideNow withdraws. Its Cancel button (shown unless
// noCancel) only signals: each task decides what a cancel means, and the
// button is reached only while the task lets user input through.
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
    bool userCancelled() const { return m_userCancelled; }
    int animationKind() const { return m_animationKind; }
    bool isShowAllowed() const { return m_showAllowed; }
    QString progressMessage() const;

    // Cancels a pending delayed show and hides the window at once.
    void hideNow();
    void allowShow();
    // Allows showing again and makes Cancel available after a cancel.
    void reset();
    // Stores the kind of the animation the window shows.
    void setAnimationKind(int kind) { m_animationKind = kind; }

    QProgressBar *progressBar() const { return m_progressBar; }

signals:
    void cancelled();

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
    void on_btnCancel_clicked();

private:
    QLabel *m_message = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_btnCancel = nullptr;
    int m_noCancel = 0;
    int m_animationKind = 0;
    bool m_showAllowed = true;
    bool m_userCancelled = false;
};

#endif // STUDENT_PROGRESSFORM_H
