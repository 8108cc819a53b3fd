#ifndef STUDENT_PLAYCONTROLS_H
#define STUDENT_PLAYCONTROLS_H

#include <QByteArray>
#include <QFrame>
#include <QPointer>
#include <QString>

class QPushButton;
class TContentExtract;
class TMediaSource;
class TNotationScore;

// The row of play buttons placed wherever something can be listened to:
// Play, which turns into Stop while the sound lasts, and skip back and
// forward, hidden unless the owner shows them. The owner hands it one thing
// to play (a score, a library extract, sound data or a media source); none
// of them is owned. Play first silences all sound and every row follows
// the audio system's stop signals, so at most one row shows Stop.
class TPlayControls : public QFrame
{
    Q_OBJECT

public:
    explicit TPlayControls(QWidget *parent = nullptr);

    // Each setter replaces what the others set (a media source stays behind
    // a score, an extract or sound data, which play before it) and enables
    // the frame when it has something to play.
    void setScore(TNotationScore *score);
    void setExtract(TContentExtract *extract);
    void setSoundData(const QByteArray &data);
    // Kept by a guarded pointer: a source destroyed is no longer played.
    void setMediaSource(TMediaSource *source);

    // The frame's tool tip while it is not playing.
    void setDefaultToolTip(const QString &text);
    void setSkipBackVisible(bool visible);
    void setSkipForwardVisible(bool visible);

    // Play when not playing, else Stop.
    void togglePlay();
    // Stops everything and plays afresh.
    void restart();

    bool isPlaying() const { return m_playing; }
    TContentExtract *extract() const { return m_extract; }
    TNotationScore *score() const { return m_score; }
    QPushButton *playButton() const { return m_btnPlay; }
    QPushButton *stopButton() const { return m_btnStop; }
    QPushButton *skipBackButton() const { return m_btnSkipBack; }
    QPushButton *skipForwardButton() const { return m_btnSkipForward; }

signals:
    // Before anything plays; a receiver connected directly may set what to
    // play now.
    void playClicked();
    void stopClicked();
    void backClicked();
    void forwardClicked();

private slots:
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnSkipBack_clicked();
    void on_btnSkipForward_clicked();
    void playFinished();

private:
    void setPlaying(bool playing);
    // Silences all sound and leaves the playing state.
    void stopAll();

    TNotationScore *m_score = nullptr;
    TContentExtract *m_extract = nullptr;
    QByteArray m_soundData;
    QPointer<TMediaSource> m_mediaSource;
    QString m_defaultToolTip;
    bool m_playing = false;
    QPushButton *m_btnPlay;
    QPushButton *m_btnStop;
    QPushButton *m_btnSkipBack;
    QPushButton *m_btnSkipForward;
};

#endif // STUDENT_PLAYCONTROLS_H
