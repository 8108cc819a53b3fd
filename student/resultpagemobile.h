#ifndef STUDENT_RESULTPAGEMOBILE_H
#define STUDENT_RESULTPAGEMOBILE_H

#include "student/resultonescorepage.h"
#include "student/resultplayback.h"
#include "student/resulttwoscorepage.h"
#include "theory/notes/midiplaynote.h"

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPixmap;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TContentExtract;
class TDrill;
class TGuitarTab;
class TKeySignature;
class TLabelWidget;
class TResultGuitarChordsPage;
class TResultImagesPage;
class TNotation;
class TNotationPart;
class TSMF;
class TTapItem;
class TTapTally;

// The page that shows the outcome of an answered question: a title row
// with a tick or cross and "Correct!", "Incorrect Answer" or "Teacher will
// evaluate", the stack of pages the topic fills (a message, one score, the
// correct answer above the student's, pictures, guitar chord boxes or a
// page of the topic's own), the buttons that play the question and the two
// answers, and a Continue button that ends the page with finished(1).
// Every topic's drill fills one process-wide page (TResultForm) for each
// question; the question runner then sets the Continue text and the
// feedback sound, presents the page and shows it in the result dialog
// (TResultDesktopForm).
//
// While answers are tapped on the space bar (spaceBarReserved) it keeps
// the Space key away from itself and every widget on it, so that a tap
// does not press Continue or another of its buttons.
class TResultPageMobile : public QFrame
{
    Q_OBJECT

public:
    explicit TResultPageMobile(QWidget *parent);

    void setSpaceBarReserved(bool on) { m_spaceBarReserved = on; }
    bool spaceBarReserved() const { return m_spaceBarReserved; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Shows or hides the message page's text.
    virtual void setMessageVisible(bool visible);

    // ---- Message page ----
    // The text alone, aligned as given; no zoom buttons.
    void showMessagePage(const QString &text, Qt::Alignment alignment);
    QLabel *messageText() const { return m_messageText; }

    // ---- One-score page ----
    // The one-score page, its score reset for a result: single-line
    // justification, centred systems, no minimum room above and below, and
    // the given time signature and beat and beam groupings for the bars
    // added later. The drill's message is shown above the score. The
    // second number is not read.
    void showOneScorePage(int timeSig, int, const QString &beatGrouping,
                          const QString &beamGrouping);
    // A part of the given clef, key and staff lines appended to the score,
    // voice 0 filled from the notes (bars added as they fill), named with
    // the caption.
    void addScoreOnePart(const QString &caption, const QList<TMidiPlayNote> &notes, int clef,
                         const TKeySignature &key, int staffLines);
    // A copy of the part (its bars too, but editable nowhere) appended to
    // the score and named with the caption.
    void addScoreOnePartCopy(const QString &caption, const TNotationPart *part);
    void setScoreOneMessage(const QString &text);
    // Hidden while empty.
    void setScoreOneMessageBottom(const QString &text);
    // The taps on part 0 and the tally's legend beside the message.
    void setScoreOneTaps(const QList<TTapItem> &taps, const TTapTally &counts);
    void setScoreOneTapsTwoParts(const QList<TTapItem> &tapsPart1,
                                 const QList<TTapItem> &tapsPart0, const TTapTally &counts);
    bool isOneScorePageCurrent() const;
    TNotation *scoreOne() const { return m_oneScore->score(); }
    QLabel *scoreOneMessage() const { return m_oneScore->message(); }
    QLabel *scoreOneMessageBottom() const { return m_oneScore->messageBottom(); }
    QLabel *scoreOneTapCounts() const { return m_oneScore->tapCounts(); }

    // ---- Two-score page ----
    // The correct answer above the student's answer, both scores emptied.
    void showTwoScorePage();
    TNotation *scoreTwoTop() const { return m_twoScore->top(); }
    TNotation *scoreTwoBottom() const { return m_twoScore->bottom(); }
    // The upper caption, and the lower one (hidden when empty).
    void setScoreTwoCaptions(const QString &top, const QString &bottom);
    void setScoreTwoCaptionsVisible(bool visible);
    // Small captions and icons.
    void setScoreTwoCaptionsSmall(bool small);
    // The lower score with its caption and icon.
    void setScoreTwoBottomVisible(bool visible);
    // The tick and cross beside the two scores.
    void setScoreTwoIconsVisible(bool visible);
    // Hidden while empty.
    void setScoreTwoMessageBottom(const QString &text);
    // How the two scores share the page's height: 1 the upper score twice
    // the lower one, 2 the other way round, anything else as they need.
    void setScoreTwoStretch(int kind);
    // One part in each of the two scores, voice 0 of one bar filled from
    // the notes; clef ctNone picks treble or bass for each list's notes.
    void fillTwoScores(const QList<TMidiPlayNote> &topNotes,
                       const QList<TMidiPlayNote> &bottomNotes, const TKeySignature &key,
                       int clef, int timeSig);
    // A further part in the upper (top) or lower score; ctNone picks treble
    // or bass for the notes, percussion draws one staff line.
    void addTwoScorePart(bool top, const QList<TMidiPlayNote> &notes, int clef,
                         const TKeySignature &key);
    // The upper (upper true) or the lower score made one part of one staff
    // whose first bar's voice 0 holds all the notes, with the key signature
    // and no time signature; clef ctNone chooses the treble or the bass
    // clef, whichever keeps the notes nearer the staff, other clefs are
    // taken as given.
    void setTwoScoreNotes(bool upper, const QList<TMidiPlayNote> &notes, int clef,
                          const TKeySignature &key);
    // A treble and a bass part in each score.
    void fillTwoScoresTwoParts(const QList<TMidiPlayNote> &topPart0,
                               const QList<TMidiPlayNote> &topPart1,
                               const QList<TMidiPlayNote> &bottomPart0,
                               const QList<TMidiPlayNote> &bottomPart1, const TKeySignature &key,
                               int timeSig);
    // The drill's message above the two scores; hidden when empty.
    void setDrillMessage(const QString &text);
    QLabel *drillMessageLabel() const { return m_twoScore->message(); }
    QLabel *scoreTwoMessageBottom() const { return m_twoScore->messageBottom(); }
    QLabel *scoreTwoTopCaption() const { return m_twoScore->topCaption(); }
    QLabel *scoreTwoBottomCaption() const { return m_twoScore->bottomCaption(); }
    TLabelWidget *scoreTwoTopIcon() const { return m_twoScore->topIcon(); }
    TLabelWidget *scoreTwoBottomIcon() const { return m_twoScore->bottomIcon(); }

    // ---- Guitar symbols page ----
    // The correct chord box under its caption; the student's below it only
    // after a wrong answer. Frets: one code per string, high E first.
    void showGuitarSymbolsPage(const QString &correctCaption, const QStringList &correctFrets,
                               const QString &answerCaption, const QStringList &answerFrets);
    TGuitarTab *guitabCorrect() const;
    TGuitarTab *guitabYourAnswer() const;

    // ---- Images page ----
    // The pictures page, emptied.
    void showImagesPage();
    // An empty row or column of pictures in place of what the page held.
    void setImagesLayoutHorizontal();
    void setImagesLayoutVertical();
    // An empty text adds nothing.
    void addImageText(const QString &text, Qt::Alignment alignment);
    // The picture at its own size, under the caption when there is one.
    void addImage(const QPixmap &pixmap, const QString &caption);
    void addImagesSpacerVertical();
    void addImagesSpacerHorizontal();
    QFrame *imagesFrame() const;

    // ---- Custom pages ----
    // A page of the topic's own, made current, under the caption; with an
    // empty caption after a wrong answer the drill's message (unless plain
    // "Incorrect.") is the caption. The page replaces an earlier one.
    void showCustomPage(QWidget *page, const QString &caption);
    // Takes the custom page out and deletes it later.
    void removeCustomPage();
    QWidget *customPage() const { return m_customPage; }
    // The height the form needs around a page: 200 times the form scale.
    static int frameExtraHeight();
    // Makes a page of the stack current as it is, its content untouched,
    // with the zoom row of the score pages.
    void showStackedPage(QWidget *page);

    // ---- Playback ----
    // What the play-question, play-correct-answer and play-my-answer
    // buttons and a click on a bound notation play. A role's button shows
    // once the role is given something to play. In order of preference:
    // the extract (the question's for both the question and the correct
    // answer), the MIDI file, the sound data (likewise the question's for
    // both), the note list, the bound notation.
    // The notation (and part; -1 all parts) a role plays; clicking it plays.
    void setQuestionNotation(TNotation *notation, int part);
    void setUserAnswerNotation(TNotation *notation, int part);
    void setCorrectAnswerNotation(TNotation *notation, int part);
    // The notation and one bar of it that a role plays; the bound part is
    // kept.
    void setQuestionNotationBar(TNotation *notation, int bar);
    void setUserAnswerNotationBar(TNotation *notation, int bar);
    void setCorrectAnswerNotationBar(TNotation *notation, int bar);
    // A notation made ready to play on a click as a bound one is, bound to
    // no role.
    void prepareNotation(TNotation *notation, int part);
    void prepareNotationBar(TNotation *notation, int bar);
    // The length of the score's bars before the bar; 0 for bar 0 or less.
    static int barsStartOffset(const TNotation *notation, int bar);
    // Null for none; fileTempo lets the player take the files' tempo and
    // metre.
    void setPlaySmfs(const TSMF *userAnswer, const TSMF *question, const TSMF *correctAnswer,
                     bool fileTempo);
    // A null list keeps that role's current one.
    void setPlayEventLists(const QList<TMidiPlayNote> *userAnswer,
                           const QList<TMidiPlayNote> *question,
                           const QList<TMidiPlayNote> *correctAnswer);
    void setPlayMusicStrings(const QString &userAnswer, const QString &question,
                             const QString &correctAnswer);
    // Whole MIDI or audio files; the question's also plays as the correct
    // answer. The metronome box goes.
    void setPlaySoundData(const QByteArray &userAnswer, const QByteArray &question);
    // The extracts behind the student's answer and the question (and the
    // correct answer); not owned.
    void setUserAnswerExtract(const TContentExtract *extract);
    void setQuestionExtract(const TContentExtract *extract);
    void setPlayButtonsVisible(bool userAnswer, bool question, bool correctAnswer);
    void setPlayButtonTexts(const QString &userAnswer, const QString &question,
                            const QString &correctAnswer);
    void setReplayQuestionVisible(bool visible);
    void setReplayAnswerVisible(bool visible);
    // The button that replays the student's recorded singing.
    void setReplaySingingVisible(bool visible);
    // Shown and checked, or hidden and unchecked: whether MIDI files play
    // with their clicks.
    void setPlayMetronomeVisible(bool visible);
    QPushButton *playQuestionButton() const { return m_playQuestion; }
    QPushButton *playCorrectAnswerButton() const { return m_playCorrectAnswer; }
    QPushButton *playUserAnswerButton() const { return m_playUserAnswer; }
    QPushButton *replaySingingButton() const { return m_replaySinging; }

    // What the question runner and the result forms use of the page.

    // Starts the page afresh for a question of the drill (null for none):
    // no media, no preferred size, the feedback sound on, the default
    // captions.
    void reset(TDrill *drill);
    // Out of line: the drill's class is only declared here.
    TDrill *drill() const;
    void setContinueText(const QString &text);
    bool playFeedbackSound() const { return m_playFeedbackSound; }
    void setPlayFeedbackSound(bool play) { m_playFeedbackSound = play; }
    // Shows the drill's outcome in the title row, plays the right or wrong
    // answer sound when asked (not for an answer the teacher evaluates),
    // sizes the score pages and gives Continue the focus; then emits
    // active. Needs a drill.
    void present();
    // The size the result dialog takes; (-1, -1) for none.
    QSize preferredDialogSize() const { return m_preferredDialogSize; }
    void setPreferredDialogSize(const QSize &size) { m_preferredDialogSize = size; }
    // The default texts again, as after a language change.
    void retranslateUi();
    QLabel *correctText() const { return m_correctText; }
    TLabelWidget *imageTickCross() const { return m_imageTickCross; }
    QPushButton *continueButton() const { return m_continue; }
    QStackedWidget *pages() const { return m_pages; }
    QWidget *bottomWidget() const { return m_bottomWidget; }

signals:
    void active();
    void finished(int result);

public slots:
    // A click on a notation bound to a role plays that role.
    void notation_clicked();
    // The question stops only the MIDI player; the answers stop all sound.
    void playQuestion_clicked();
    void playCorrectAnswer_clicked();
    void playUserAnswer_clicked();
    void on_btnReplayAnswer_clicked();
    void on_btnReplayQuestion_clicked();
    void on_btnReplaySinging_clicked();
    void on_btnPlayQuestion_clicked();
    void on_btnPlayCorrectAnswer_clicked();
    void on_btnPlayUserAnswer_clicked();
    // Stops all sound and ends the page with 1.
    void btnYes_clicked();
    void on_showMessageForCorrect_clicked(bool checked);
    // One zoom step on the current score page's notations.
    void on_btnZoomInNotation_clicked();
    void on_btnZoomOutNotation_clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    // Shift+Ctrl+F12: the drill's information, behind its password.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The texts of the page's own buttons and boxes in the language now.
    void retranslateButtons();
    void buildTitle(QVBoxLayout *frameLayout);
    void buildMessagePage();
    void buildButtonRows(QVBoxLayout *frameLayout);
    void makeCurrent(QWidget *page, bool zoomable);
    // The notations of the current page that the zoom buttons reach.
    QList<TNotation *> zoomedNotations() const;

    bool m_spaceBarReserved = false;
    QPointer<TDrill> m_drill;
    bool m_playFeedbackSound = true;
    int m_correctTextMinWidth = 0;
    QSize m_preferredDialogSize{-1, -1};
    bool m_scoreTwoCaptionsSmall = false;

    QLabel *m_correctText = nullptr;
    TLabelWidget *m_imageTickCross = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_continue = nullptr;

    QWidget *m_pageMessage = nullptr;
    QLabel *m_messageText = nullptr;

    TResultOneScorePage *m_oneScore = nullptr;

    TResultTwoScorePage *m_twoScore = nullptr;

    TResultImagesPage *m_images = nullptr;
    TResultGuitarChordsPage *m_guitarChords = nullptr;

    QPushButton *m_replayQuestion = nullptr;
    QPushButton *m_replayAnswer = nullptr;
    QPushButton *m_replaySinging = nullptr;
    QWidget *m_bottomWidget = nullptr;
    QCheckBox *m_showMessageForCorrect = nullptr;
    QCheckBox *m_playMetronome = nullptr;
    QToolButton *m_zoomIn = nullptr;
    QToolButton *m_zoomOut = nullptr;

    // ---- Playback ----
    using Role = TResultPlayback::Role;
    void bindNotation(Role role, TNotation *notation, int part);
    void bindNotationBar(Role role, TNotation *notation, int bar);
    void play(Role role);
    // Shows the buttons of the roles that have something to play.
    void showPlayableButtons();
    void tryPlayBound(const TNotation *clicked, int clickedPart, int clickedBar);

    TResultPlayback m_playback;
    QPushButton *m_playQuestion = nullptr;
    QPushButton *m_playCorrectAnswer = nullptr;
    QPushButton *m_playUserAnswer = nullptr;
    QPointer<QWidget> m_customPage;
};

#endif // STUDENT_RESULTPAGEMOBILE_H
