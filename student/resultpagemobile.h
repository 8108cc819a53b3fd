#ifndef STUDENT_RESULTPAGEMOBILE_H
#define STUDENT_RESULTPAGEMOBILE_H

#include "theory/notes/midiplaynote.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSize>

class QLabel;
class QPushButton;
class QStackedWidget;
class TContentExtract;
class TDrill;
class TKeySignature;
class TNotation;
class TSMF;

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
    // The upper caption, and the lower one (hidden when empty).
    void setScoreTwoCaptions(const QString &top, const QString &bottom);
    // The lower score with its caption and icon.
    void setScoreTwoBottomVisible(bool visible);
    // The tick and cross beside the two scores.
    void setScoreTwoIconsVisible(bool visible);
    // One part in each of the two scores, voice 0 of one bar filled from
    // the notes; clef ctNone picks treble or bass for each list's notes.
    void fillTwoScores(const QList<TMidiPlayNote> &topNotes,
                       const QList<TMidiPlayNote> &bottomNotes, const TKeySignature &key,
                       int clef, int timeSig);
    // The drill's message above the two scores; hidden when empty.
    void setDrillMessage(const QString &text);

    // ---- Custom pages ----
    // A page of the topic's own, made current, under the caption; with an
    // empty caption after a wrong answer the drill's message (unless plain
    // "Incorrect.") is the caption. The page replaces an earlier one.
    void showCustomPage(QWidget *page, const QString &caption);
    // Takes the custom page out and deletes it later.
    void removeCustomPage();
    QWidget *customPage() const { return m_customPage; }

    // ---- Playback ----
    // What the play-question, play-correct-answer and play-my-answer
    // buttons and a click on a bound notation play. A button shows once its
    // role has something to play. In order of preference: the extract (the
    // question's for both the question and the correct answer), the MIDI
    // file, the note list, the bound notation.
    // The notation (and part; -1 all parts) a role plays; clicking it plays.
    void setQuestionNotation(TNotation *notation, int part);
    void setUserAnswerNotation(TNotation *notation, int part);
    void setCorrectAnswerNotation(TNotation *notation, int part);
    // Null for none; fileTempo lets the player take the files' tempo.
    void setPlaySmfs(const TSMF *userAnswer, const TSMF *question, const TSMF *correctAnswer,
                     bool fileTempo);
    // A null list keeps that role's current one.
    void setPlayEventLists(const QList<TMidiPlayNote> *userAnswer,
                           const QList<TMidiPlayNote> *question,
                           const QList<TMidiPlayNote> *correctAnswer);
    // The extract behind the question (and the correct answer); not owned.
    void setQuestionExtract(const TContentExtract *extract);
    // The button that replays the student's recorded singing.
    void setReplaySingingVisible(bool visible);
    void setPlayQuestionVisible(bool visible);
    QPushButton *playQuestionButton() const { return m_playQuestion; }
    QPushButton *playCorrectAnswerButton() const { return m_playCorrectAnswer; }
    QPushButton *playUserAnswerButton() const { return m_playUserAnswer; }
    QPushButton *replaySingingButton() const { return m_replaySinging; }
    QLabel *drillMessageLabel();
    QLabel *scoreTwoTopCaption();
    QLabel *scoreTwoBottomCaption();
    QWidget *scoreTwoTopIcon();
    QWidget *scoreTwoBottomIcon();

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
    // The question stops only the MIDI player; the answers stop all sound.
    void playQuestion_clicked();
    void playCorrectAnswer_clicked();
    void playUserAnswer_clicked();
    void on_btnReplaySinging_clicked();
    // A click on a notation bound to a role plays that role.
    void notation_clicked();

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

    // ---- Playback ----
    enum Role { UserAnswerRole, QuestionRole, CorrectAnswerRole, RoleCount };
    struct PlayRole
    {
        QList<TMidiPlayNote> notes;
        const TSMF *smf = nullptr;
        QPointer<TNotation> notation;
        int part = -1;
    };
    void clearPlayback();
    void bindNotation(Role role, TNotation *notation, int part);
    void play(Role role);
    bool hasSomethingToPlay(Role role) const;
    void updatePlayButtons();

    PlayRole m_roles[RoleCount];
    const TContentExtract *m_questionExtract = nullptr;
    bool m_smfFileTempo = false;
    bool m_questionPlayEnabled = false;
    QPushButton *m_playQuestion;
    QPushButton *m_playCorrectAnswer;
    QPushButton *m_playUserAnswer;
    QPushButton *m_replaySinging;
    QPointer<QWidget> m_customPage;

    // ---- Score pages ----
    // Adds the score pages to the stack on first use.
    void addScorePages();

    QWidget *m_pageOneScore = nullptr;
    QWidget *m_pageTwoScore = nullptr;
    TNotation *m_scoreOne = nullptr;
    TNotation *m_scoreTwoTop = nullptr;
    TNotation *m_scoreTwoBottom = nullptr;
    QLabel *m_drillMessage = nullptr;
    QLabel *m_scoreTwoTopCaption = nullptr;
    QLabel *m_scoreTwoBottomCaption = nullptr;
    QLabel *m_scoreTwoTopIcon = nullptr;
    QLabel *m_scoreTwoBottomIcon = nullptr;
};

#endif // STUDENT_RESULTPAGEMOBILE_H
