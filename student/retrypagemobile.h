#ifndef STUDENT_RETRYPAGEMOBILE_H
#define STUDENT_RETRYPAGEMOBILE_H

#include <QDialog>

class QLabel;
class QPushButton;
class TDrill;

// The full-window form of the question after a wrong answer that may be
// tried again: "Do you wish to try again?" with Yes (accepted: try again)
// and No, on a black background. While answers are tapped on the space
// bar, Space is kept from the two buttons.
class TRetryPageMobile : public QDialog
{
    Q_OBJECT

public:
    TRetryPageMobile(TDrill *drill, bool spaceBarReserved, QWidget *parent);

    // Shown maximised and run modally; the dialog's result.
    int execMaximized();

    QPushButton *yesButton() const { return m_btnYes; }
    QPushButton *noButton() const { return m_btnNo; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();
    void on_showMessageForCorrect_clicked(bool checked);

private:
    void retranslate();

    TDrill *m_drill;
    bool m_spaceBarReserved;
    QLabel *m_correctText;
    QLabel *m_continueText;
    QPushButton *m_btnYes;
    QPushButton *m_btnNo;
};

#endif // STUDENT_RETRYPAGEMOBILE_H
