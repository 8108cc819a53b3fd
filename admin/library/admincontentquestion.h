#ifndef ADMIN_LIBRARY_ADMINCONTENTQUESTION_H
#define ADMIN_LIBRARY_ADMINCONTENTQUESTION_H

#include "admin/adminform.h"
#include "core/base/busyflag.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TAppSession;
class TButtonGroup;
class TCheckBoxList;
class TComboBox;
class TContentExtractedWidget;
class TContentQuestion;
class TLineEdit;
class TSelectRhythmAccuracy;
class TTextEdit;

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
    QWidget *buildGeneralGroup();
    QWidget *buildAnswerGroup();
    QWidget *buildMultiPage();
    QWidget *buildTappingPage();
    QWidget *buildNotationPage();
    QWidget *buildPromptGroup();
    QWidget *buildAssessGroup();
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

    TButtonGroup *questionTypeButtons;
    TButtonGroup *notationModeButtons;
    TButtonGroup *choiceTypeButtons;
    TButtonGroup *tapTypeButtons;
    TButtonGroup *playTypeButtons;
    TButtonGroup *showTypeButtons;
    TButtonGroup *assessButtons;
    TButtonGroup *chordSymbolButtons;
    TButtonGroup *highlightButtons;

    QLabel *windowCaption;
    QLabel *labelLocked;
    QToolButton *btnRunDrill;
    QToolButton *btnHelp;
    QGroupBox *ratingsGroup;
    TCheckBoxList *ratings;
    QGroupBox *generalGroup;
    QLabel *labelName;
    TLineEdit *edtQuestionName;
    QLabel *labelInstructions;
    TTextEdit *instructions;
    QLabel *labelTags;
    TTextEdit *tags;
    QLabel *labelApplication;
    TComboBox *comboApplication;
    QLabel *labelType;
    QWidget *questionTypeGroup;
    QRadioButton *questionTypeMultipleChoice;
    QRadioButton *questionTypeText;
    QRadioButton *questionTypeTapping;
    QRadioButton *questionTypeNotation;
    QLabel *questionNumber;

    QGroupBox *answerGroup;
    QStackedWidget *inputPages;
    QWidget *pageInputMulti;
    QWidget *choiceTypeGroup;
    QRadioButton *choiceTypeRadio;
    QRadioButton *choiceTypeImage;
    QRadioButton *choiceTypeNotation;
    QRadioButton *choiceTypeAudio;
    QRadioButton *choiceTypeMidi;
    QLabel *choiceCounts;
    QPushButton *btnChoices;

    QWidget *pageInputTapping;
    TSelectRhythmAccuracy *tapAccuracy;
    QLabel *tapNote;
    QLabel *labelTapCountin;
    TComboBox *tapCountinBars;
    QWidget *grpTapCountin;
    QRadioButton *tapTypeDuringPlay;
    QRadioButton *tapTypeAfterPlay;
    QRadioButton *tapTypeNoPlay;

    QWidget *pageInputNotation;
    QWidget *notationEntryOptions;
    QCheckBox *showPlayAnswer;
    QCheckBox *displayFirstNote;
    QWidget *notationModeGroup;
    QRadioButton *questionNotationModeNotate;
    QRadioButton *questionNotationModeHighlight;
    QRadioButton *questionNotationModeChordSymbols;
    QStackedWidget *notationPages;
    QWidget *pageNotationEnter;
    QWidget *pageNotationUpdate;
    QWidget *pageNotationHighlight;
    QWidget *pageNotationEnterNotenames;
    QWidget *pageNotationChordSymbols;
    QWidget *pageNotationText;
    QGroupBox *grpHighlight;
    QRadioButton *highlightNotes;
    QRadioButton *highlightMeasures;
    QGroupBox *grpNotationChordSymbols;
    QRadioButton *chordSymbolJazz;
    QRadioButton *chordSymbolFiguredBass;

    QWidget *promptGroup;
    QGroupBox *drillPlayGroup;
    QWidget *playTypeGroup;
    QRadioButton *playNone;
    QRadioButton *playNotation;
    QRadioButton *playAudio;
    QRadioButton *playMidi;
    QPushButton *btnStartingPitch;
    QGroupBox *drillShowGroup;
    QWidget *showTypeGroup;
    QRadioButton *showNone;
    QRadioButton *showNotation;
    QRadioButton *showImage;

    QWidget *assessFeedbackGroup;
    QGroupBox *assessGroup;
    QLabel *assessLabel;
    QWidget *assessTypeGroup;
    QRadioButton *assessTypeAuto;
    QRadioButton *assessTypeTeacher;
    QRadioButton *assessTypeCompareNotation;
    QWidget *notationAssessOptions;
    QCheckBox *allowEnharmonicNotes;
    QCheckBox *allowDifferentOctaves;
    QGroupBox *feedbackGroup;
    TContentExtractedWidget *extractEnterNotation;
    TContentExtractedWidget *extractDrillPlay;
    TContentExtractedWidget *extractDrillShow;
    TContentExtractedWidget *extractCorrectNotation;
};

#endif // ADMIN_LIBRARY_ADMINCONTENTQUESTION_H
