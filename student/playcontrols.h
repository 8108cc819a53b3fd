#ifndef STUDENT_PLAYCONTROLS_H
#define STUDENT_PLAYCONTROLS_H

#include <QFrame>

class QPushButton;
class TContentExtract;
class TNotationScore;

// The row of play buttons placed wherever something can be listened to.
// The owner hands it one thing to play; the frame is disabled while it has
// nothing.
class TPlayControls : public QFrame
{
    Q_OBJECT

public:
    explicit TPlayControls(QWidget *parent = nullptr);

    // Null disables the controls; the extract is not owned.
    void setExtract(TContentExtract *extract);
    // Null disables the controls; the score is not owned.
    void setScore(TNotationScore *score);

    TContentExtract *extract() const { return m_extract; }
    TNotationScore *score() const { return m_score; }
    QPushButton *playButton() const { return m_btnPlay; }

private slots:
    void on_btnPlay_clicked();

private:
    TContentExtract *m_extract = nullptr;
    TNotationScore *m_score = nullptr;
    QPushButton *m_btnPlay;
    QPushButton *m_btnStop;
    QPushButton *m_btnSkipBack;
    QPushButton *m_btnSkipForward;
};

#endif // STUDENT_PLAYCONTROLS_H
