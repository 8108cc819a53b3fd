#ifndef ADMIN_LIBRARY_ADMINCONTENTQUESTION_H
#define ADMIN_LIBRARY_ADMINCONTENTQUESTION_H

#include "admin/adminform.h"
#include "core/base/busyflag.h"

class QGroupBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class TAppSession;
class TCheckBoxList;
class TContentExtractedWidget;
class TContentQuestion;
class TQuestionAssessPanel;
class TQuestionChoicePanel;
class TQuestionGeneralPanel;
class TQuestionNotationPanel;
class TQuestionPromptPanel;
class TQuestionTappingPanel;

// The window in which a teacher sets up one library question: its name,
// texts, application and levels, its kind with that kind's panel, what the
// drill plays and shows and what the answer is compared with. It edits the
// very record of the process-wide question list; saveQuestion writes it
// with its choices and media links. A question that has course or test
// results, or is built in, is shown locked and closes without a save.
class TAdminContentQuestion : public TAdminForm
{
    Q_OBJECT

public:
    TAdminContentQuestion(int adminKey, QObject *owner, QWidget *parent, int questionNum);

    // Writes the question when it has unsaved changes; false (after the
    // error box) when the save or the commit failed.
    bool saveQuestion();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();
    void on_btnChoices_clicked();
    void on_btnRunDrill_clicked();
    void on_btnStartingPitch_clicked();
    void on_comboApplication_currentIndexChanged(int index);
    void on_edtQuestionName_textEdited(const QString &text);
    void on_extractCorrectNotation_extractSelected();
    void on_extractDrillPlay_extractSelected();
    void on_extractDrillShow_extractSelected();
    void on_extractEnterNotation_extractSelected();
    void assessType_clicked();
    void choiceType_clicked();
    void detailsChanged();
    void enterChordType_clicked();
    void enterHighlightType_clicked();
    void playType_clicked();
    void notationMode_clicked();
    void questionType_clicked();
    void showType_clicked();
    void tapType_clicked();
    void showPracticeNotice();

private:
    TAppSession *session() const;
    void buildControls();
    QWidget *buildAnswerGroup(QWidget *parent);
    // The columns ask for their whole size as far as the screen's work area
    // has room, and scroll beyond it.
    void fitColumnsToScreen();
    void connectGroups();

    void loadQuestion();
    void storeDetails();
    QString lockText() const;
    // The id of questionTypeButtons, or of notationModeButtons for Notation.
    int effectiveQuestionType() const;

    // The type panels.
    void applyApplication(int appNum);
    void updatePromptGroups();
    void updateAssessment();
    void updateNotationPanel();
    void updateChoiceCounts();
    void checkPlaybackFollows();
    void checkAnswerFollows();
    void adoptExtractMusic();
    void syncTappingExtracts();
    // Binds the panel to the question's own link of the usage; 0 switches
    // it off.
    void bindPanel(TContentExtractedWidget *panel, int usage);

    TContentQuestion *m_question = nullptr;
    bool editable = false;
    TBusyFlag busy;
    bool practiceNoticePending = true;
    bool playbackFollowsQuestion = false;
    bool answerFollowsQuestion = false;

    QLabel *windowCaption;
    QLabel *labelLocked;
    QToolButton *btnRunDrill;
    QToolButton *btnHelp;
    QScrollArea *columnsScroll;
    QWidget *columnsPanel;
    QGroupBox *ratingsGroup;
    TCheckBoxList *ratings;
    TQuestionGeneralPanel *generalGroup;

    QGroupBox *answerGroup;
    QStackedWidget *inputPages;
    // The pages of the question kinds, what the drill plays and shows, and
    // the assessment.
    TQuestionChoicePanel *pageInputMulti;
    TQuestionTappingPanel *pageInputTapping;
    TQuestionNotationPanel *pageInputNotation;
    TQuestionPromptPanel *promptGroup;
    TQuestionAssessPanel *assessFeedbackGroup;
};

#endif // ADMIN_LIBRARY_ADMINCONTENTQUESTION_H
