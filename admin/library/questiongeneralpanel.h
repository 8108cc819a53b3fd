#ifndef ADMIN_LIBRARY_QUESTIONGENERALPANEL_H
#define ADMIN_LIBRARY_QUESTIONGENERALPANEL_H

#include <QGroupBox>

class QLabel;
class QRadioButton;
class TButtonGroup;
class TComboBox;
class TContentQuestion;
class TLineEdit;
class TTextEdit;

// The general group of the question editor: the question's name,
// instructions, search tags, application and kind, with its number.
class TQuestionGeneralPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit TQuestionGeneralPanel(QWidget *parent);

    void retranslate();
    // Shows the question's texts and number, its name ready for typing
    // when it can be edited.
    void showQuestion(const TContentQuestion &question, bool editable);
    void storeQuestion(TContentQuestion &question) const;

    // Filled and read by the question editor.
    QLabel *labelName = nullptr;
    TLineEdit *edtQuestionName = nullptr;
    QLabel *labelInstructions = nullptr;
    TTextEdit *instructions = nullptr;
    QLabel *labelTags = nullptr;
    TTextEdit *tags = nullptr;
    QLabel *labelApplication = nullptr;
    TComboBox *comboApplication = nullptr;
    QLabel *labelType = nullptr;
    QWidget *questionTypeGroup = nullptr;
    TButtonGroup *questionTypeButtons = nullptr;
    QRadioButton *questionTypeMultipleChoice = nullptr;
    QRadioButton *questionTypeText = nullptr;
    QRadioButton *questionTypeTapping = nullptr;
    QRadioButton *questionTypeNotation = nullptr;
    QLabel *questionNumber = nullptr;
};

#endif // ADMIN_LIBRARY_QUESTIONGENERALPANEL_H
