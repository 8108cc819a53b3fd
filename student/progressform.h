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
    TProgressForm(QWidget *parent, const QString &message, int noCancel, int animationKind);

    int noCancel() const { return m_noCancel; }
    int animationKind() const { return m_animationKind; }
    bool isShowAllowed() const { return m_showAllowed; }
    QString progressMessage() const;

    // Cancels a pending delayed show and hides the window at once.
    void hideNow();
    void allowShow();

    QProgressBar *progressBar() const { return m_progressBar; }

public slots:
    // Shows the bar with the range 0 to maximum at value, repainted at once.
    void setProgressValueMaximum(int value, int maximum);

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
