#ifndef ADMIN_LIBRARY_ADMINCONTENTCHOICE_H
#define ADMIN_LIBRARY_ADMINCONTENTCHOICE_H

#include "core/korvelform.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TAdminContentQuestion;
class TAppSession;
class TButtonGroup;
class TContentExtractedWidget;
class TContentQuestion;
class TLineEdit;
class TQuestionChoice;
class TTableWidget;

// The dialog in which a teacher edits the answer choices of a library
// question: a table of the choices over the details of the current one, and
// the drill options that belong to the choices. Leaving a choice checks it
// and saves the question through the question editor; deleting and moving
// choices are written to the database at once.
class TAdminContentChoice : public TKorvelForm
{
    Q_OBJECT

public:
    // parent is the question editor, which saves the question.
    TAdminContentChoice(TContentQuestion *question, int choiceType, TAppSession *session,
                        QWidget *parent);

    int currentChoice() const { return m_currentChoice; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();
    void on_btnDelete_clicked();
    void on_btnNew_clicked();
    void on_btnCopy_clicked();
    void on_btnDown_clicked();
    void on_btnUp_clicked();
    void on_choicesTable_currentItemChanged();
    void refresh();
    void refreshRow();
    void reselect();
    void enableShowLabels();
    void playType_clicked(int id);
    void showType_clicked(int id);

private:
    enum Column { TextColumn = 0, CorrectColumn = 1, ResourceColumn = 2 };

    void buildControls();
    void loadQuestion();
    void loadChoice();
    void storeChoice();
    bool commitChoice();
    bool saveQuestion();
    bool isEditable() const;
    bool isMediaChoice() const;
    TQuestionChoice *choiceNumbered(int number) const;
    QString resourceName(const TQuestionChoice *choice) const;
    void fillRow(int row, const QString &text, bool correct, const QString &resource);
    void moveChoice(int offset);
    void focusChoiceText();

    TContentQuestion *m_question;
    int m_choiceType;
    TAppSession *m_session;
    TAdminContentQuestion *m_questionEditor;
    int m_currentChoice = 0;
    bool m_busy = false;

    TButtonGroup *notationOptionButtons;
    TButtonGroup *labelPositionButtons;
    TButtonGroup *resultPlayButtons;
    TButtonGroup *resultShowButtons;

    QLabel *windowCaption;
    QToolButton *btnHelp;
    QToolButton *btnNew;
    QToolButton *btnDelete;
    QToolButton *btnCopy;
    QToolButton *btnUp;
    QToolButton *btnDown;
    TTableWidget *choicesTable;
    QLabel *labelChoiceDetails;
    QFrame *choiceGroup;
    QGroupBox *choiceExtractGroup;
    QWidget *choiceDetailsGroup;
    QLabel *choiceTextLabel;
    TLineEdit *choiceText;
    QCheckBox *choiceIsCorrect;
    QWidget *choiceResultGroup;
    QGroupBox *playGroup;
    QWidget *typeGroupResultPlay;
    QGroupBox *displayGroup;
    QWidget *typeGroupResultDisplay;
    QLabel *labelDrillOptions;
    QFrame *frameDrillOptions;
    QCheckBox *choicePositionRandom;
    QSpinBox *columns;
    QLabel *labelColumns;
    QGroupBox *notationOptionGroup;
    QCheckBox *notationShowPartNames;
    QGroupBox *groupBox;
    QCheckBox *drillShowLabels;
    QWidget *drillLabelPositionGroup;
    QCheckBox *resultShowLabels;
    TContentExtractedWidget *extractDrillChoice;
    TContentExtractedWidget *extractResultPlay;
    TContentExtractedWidget *extractResultShow;
};

#endif // ADMIN_LIBRARY_ADMINCONTENTCHOICE_H
