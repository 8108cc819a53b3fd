#ifndef STUDENT_PROGRESSFORM_H
#define STUDENT_PROGRESSFORM_H

#include "core/korvelform.h"

#include <memory>

class QMovie;
class QKeyEvent;
class QProgressBar;

namespace Ui {
class TProgressForm;
}

// The window that long work shows while it runs: a message beside an
// animation, an optional bar and an optional Cancel button. It stays hidden
// until shown; a delayed show (timer_show) only takes effect while showing
// is allowed, which hideNow withdraws. Cancel (shown unless noCancel) only
// signals: each task decides what a cancel means, and the button is reached
// only while the task lets user input through.
class TProgressForm : public TKorvelForm
{
    Q_OBJECT

public:
    // The animation kinds.
    enum Animation : int { HourglassAnimation = 0, CloudAnimation = 1, NetworkAnimation = 2 };

    TProgressForm(QWidget *parent, const QString &message, int noCancel, int animationKind);
    ~TProgressForm() override;

    // The animation of a database connection in the current mode.
    static int connectionAnimation(bool cloud) { return cloud ? CloudAnimation : NetworkAnimation; }

    int noCancel() const { return m_noCancel; }
    bool userCancelled() const { return m_userCancelled; }
    int animationKind() const { return m_animationKind; }
    bool isShowAllowed() const { return m_showAllowed; }
    QString progressMessage() const;
    QProgressBar *progressBar() const;

    // Shows Cancel exactly when the value is 0.
    void setNoCancel(int noCancel);
    // Reloads the animation when the kind changes.
    void setAnimationKind(int kind);
    // Loads and starts the animation of the current kind, at the window's
    // pixel density; any other kind keeps the file playing.
    void setAnimation();
    // Cancels a pending delayed show and hides the window at once.
    void hideNow();
    void allowShow();
    // Allows showing again and makes Cancel available after a cancel.
    void reset();

signals:
    void cancelled();

public slots:
    // Each ends with one pass of the event loop that leaves user input
    // waiting.
    void setProgressMessage(const QString &message);
    void hideProgressBar();
    // Shows the bar from first to last at first.
    void setProgressRange(int first, int last);
    // A hidden bar stays hidden.
    void setProgressValue(int value);
    // Shows the bar with the range 0 to maximum at value, repainted at once.
    void setProgressValueMaximum(int value, int maximum);
    // Shows the bar at the percentage, repainted at once.
    void setProgressPercent(int percent);

protected:
    // Escape is Cancel where Cancel is offered; it never hides the window
    // of work that goes on.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private slots:
    void timer_show();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::TProgressForm> ui;
    QMovie *m_movie;
    int m_noCancel = 0;
    int m_animationKind = 0;
    bool m_showAllowed = true;
    bool m_userCancelled = false;
};

#endif // STUDENT_PROGRESSFORM_H
